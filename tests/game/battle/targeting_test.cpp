/*
 * Takes one battle through target selection in a fixed order, where each step relies on the state
 * the last one left: automatic choice, explicit lock, friendly choice, then the death of the
 * locked enemy.
 */
#include "battle_fixture.h"

namespace battle_test {
namespace {

TEST_F(BattleFixture, AHeroTakesTheTappedEnemyOrElseTheBestOneAndAFriendlyChoiceKeepsTheLock)
{
    StartBattle("TwoWaves");
    CharacterInstance* knight = Heroes()[0];
    CharacterInstance* first = Enemies()[0];
    CharacterInstance* second = Enemies()[1];
    TargetingHandler& targeting = manager->TargetingHandler();
    AttackManager& attacks = manager->AttackManager();

    first->stats().SetCurrentLife(5);
    attacks.SetActiveCharacter(knight);
    attacks.TryOptimizeTarget();
    EXPECT_EQ(attacks.target(), first) << "a hit that kills outranks any other";

    targeting.SetExplicitTargetCharacter(second);
    attacks.TryOptimizeTarget();
    EXPECT_EQ(attacks.target(), second) << "the tapped enemy wins for an attack";

    // After this call enemyTarget() holds the caster itself, so its readers must not assume an
    // opponent. The lock is kept apart from it.
    targeting.SetTarget_Optimized_Contextual_AsPlayer(knight, false);
    EXPECT_EQ(targeting.enemyTarget(), knight) << "a friendly choice lands on the caster, not on the locked enemy";
    EXPECT_EQ(targeting.explicitTarget(), second) << "and the lock stays";

    Kill({second});
    EXPECT_EQ(targeting.explicitTarget(), nullptr) << "a dead lock is dropped";
}

} // namespace
} // namespace battle_test
