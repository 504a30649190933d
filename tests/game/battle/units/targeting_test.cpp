/*
 * Sets up small parties of heroes and foes and checks who gets aimed at, which entries stay on the
 * target list, and what state an attack is in. A test creates its characters, sets the turn where
 * it needs one, calls the targeting handler or the attack manager, and compares the resulting list
 * or target with the expected units. Both objects belong to the battle manager and keep their
 * target, lock and active character between calls, so the order of steps inside a test matters.
 */
#include "battle_world.h"

namespace units_test {
namespace {

using Attribute = StatusEnums::TargetCharacterAttribute;
using State = TurnManager::TurnManagerState;

class Targeting : public BattleWorld {
protected:
    // Turns the handler's references into plain pointers, keeping order and duplicates, so that a
    // whole list can be compared with one expected vector.
    std::vector<CharacterInstance*> Listed()
    {
        std::vector<CharacterInstance*> units;
        for (const auto& unit : Aim().targetingCharacters())
            units.push_back(unit.Get());
        return units;
    }
};

TEST_F(Targeting, BestTargetTakesTheLargestPreviewWithRandomTies)
{
    CharacterInstance& hero = Hero("RedHero", 100, 20);
    CharacterInstance& weak = Foe("RedFoe", 1000, 1);
    CharacterInstance& second = Foe("RedFoe", 1000, 1);
    CharacterInstance& third = Foe("RedFoe", 1000, 1);
    // The three foes have equal life; the defense lowers the hero's preview against this one and
    // leaves the other two tied.
    weak.stats().SetActiveEffectValue(Attribute::Defense, 50);
    SetTurn(State::EnemyTurn);
    std::map<CharacterInstance*, int> picks;
    // If the tie is split evenly, each of the two gets about 100 of 200 picks with a spread of
    // about 7. The bound of 70 is some four spreads away, so chance hardly ever breaks it, while a
    // fixed choice fails at once.
    for (int i = 0; i < 200; ++i) {
        Aim().SetTarget_Optimized_Contextual_AsEnemy(&hero, true);
        ASSERT_EQ(Listed().size(), 1u);
        ++picks[Listed().front()];
    }
    // Indexing the map adds a zero for a unit that was never picked, so this also works without an
    // entry.
    EXPECT_EQ(picks[&weak], 0);
    EXPECT_GT(picks[&second], 70);
    EXPECT_GT(picks[&third], 70);

    // A kill outranks any amount of damage.
    for (CharacterInstance* sturdy : {&weak, &second, &third})
        sturdy->stats().SetCurrentLife(10000000);
    CharacterInstance& striker = Hero("BlueHero", 100, 1000000);
    CharacterInstance& frail = Foe("RedFoe", 10, 1);
    // With 10 life and the same defense as the weak foe, this one promises little damage; it can
    // only win because the hit kills it.
    frail.stats().SetActiveEffectValue(Attribute::Defense, 50);
    for (int i = 0; i < 20; ++i) {
        Aim().SetTarget_Optimized_Contextual_AsEnemy(&striker, true);
        EXPECT_EQ(Listed(), std::vector<CharacterInstance*>{&frail});
    }

    // A friendly best choice is a random living ally.
    Aim().SetTarget_Optimized_Contextual_AsEnemy(&frail, false);
    ASSERT_EQ(Listed().size(), 1u);
    EXPECT_TRUE(manager->enemyParty().partyDisplay->Contains(Listed().front()));
}

TEST_F(Targeting, ListKeepsDuplicatesAndDropsTheLivingAfterDamage)
{
    CharacterInstance& hero = Hero("RedHero", 100, 20);
    CharacterInstance& a = Foe("RedFoe", 100, 1);
    CharacterInstance& b = Foe("RedFoe", 100, 1);
    CharacterInstance& c = Foe("RedFoe", 100, 1);
    TargetingHandler& targeting = Aim();
    // Passing true adds the unit although it is already listed, and the null call leaves the two
    // entries as they are instead of clearing them.
    targeting.SetTargetCharacter(&a, false);
    targeting.SetTargetCharacter(&a, true);
    targeting.SetTargetCharacter(nullptr, false);
    EXPECT_EQ(Listed(), (std::vector<CharacterInstance*>{&a, &a}));
    // The unit still has full life, yet both entries go. ValidateTargets further down works the
    // other way round and removes the dead.
    targeting.CheckTargetCondition();
    EXPECT_TRUE(Listed().empty());

    // Two dead units next to each other both go; a dead explicit target is dropped.
    targeting.SetExplicitTargetCharacter(&a);
    targeting.SetTargetCharacters({&b, &c, &hero});
    b.stats().SetCurrentLife(0);
    // Life below zero has to count as dead just like exactly zero. Being neighbours matters too: a
    // removal loop that steps on after erasing would skip this one.
    c.stats().SetCurrentLife(-3);
    a.stats().SetCurrentLife(0);
    targeting.ValidateTargets();
    EXPECT_EQ(Listed(), std::vector<CharacterInstance*>{&hero});
    EXPECT_EQ(targeting.explicitTarget(), nullptr);
    // One entry is left, and both sides' targets read it.
    EXPECT_EQ(targeting.playerTarget(), &hero);
    EXPECT_EQ(targeting.enemyTarget(), &hero);
}

TEST_F(Targeting, ValidityAndVerification)
{
    CharacterInstance& hero = Hero("RedHero", 100, 20);
    CharacterInstance& ally = Hero("BlueHero", 100, 20);
    CharacterInstance& foe = Foe("RedFoe", 100, 1);
    CharacterInstance& foe2 = Foe("BlueFoe", 100, 1);
    TargetingHandler& targeting = Aim();
    // The last argument marks the effect as hostile. A hostile one needs a unit of the other
    // party, a friendly one a unit of the caster's own party, whichever side casts.
    EXPECT_TRUE(targeting.IsTargetValid(&hero, &foe, true));
    EXPECT_FALSE(targeting.IsTargetValid(&hero, &ally, true));
    EXPECT_TRUE(targeting.IsTargetValid(&hero, &ally, false));
    EXPECT_FALSE(targeting.IsTargetValid(&foe, &hero, false));

    // A hostile effect whose current target is an ally of the caster falls back to the best target.
    SetTurn(State::EnemyTurn);
    targeting.SetTargetCharacter(&foe2, false);
    targeting.VerifyTarget(&foe, true);
    // Stops here on null, since the next line looks the target up. Which hero was picked is left
    // open; it only has to be one.
    ASSERT_NE(targeting.enemyTarget(), nullptr);
    EXPECT_TRUE(manager->playerParty().partyDisplay->Contains(targeting.enemyTarget()));
    // A valid one stays.
    targeting.Clear();
    // Setting a particular hero by hand shows that verification keeps this one and does not choose
    // again.
    targeting.SetTargetCharacter(&ally, false);
    targeting.VerifyTarget(&foe, true);
    EXPECT_EQ(Listed(), std::vector<CharacterInstance*>{&ally});
}

TEST_F(Targeting, TappedEnemyWinsForHostileChoicesOnly)
{
    CharacterInstance& hero = Hero("RedHero", 100, 20);
    // A second hero gives the friendly choice another ally to land on, so that ending on the
    // caster means something.
    Hero("BlueHero", 100, 20);
    CharacterInstance& tapped = Foe("RedFoe", 1000, 1);
    // Life and attack equal those of the tapped foe, so the preference for this one comes from its
    // template.
    CharacterInstance& juicy = Foe("GreenFoe", 1000, 1);
    TargetingHandler& targeting = Aim();
    SetTurn(State::PlayerTurn);
    targeting.SetExplicitTargetCharacter(&tapped);

    // The attack goes to the tapped enemy though the other would take more.
    AttackManager& attacks = manager->AttackManager();
    // TryOptimizeTarget takes no argument and works for the active character, so that has to be
    // set first.
    attacks.SetActiveCharacter(&hero);
    attacks.TryOptimizeTarget();
    EXPECT_EQ(attacks.target(), &tapped);
    EXPECT_TRUE(attacks.CanAttackResolve());

    // A friendly choice lands on the caster, and the lock holds for the next hostile one.
    targeting.ForceOptimalTarget(&hero, false);
    targeting.VerifyTarget(&hero, false);
    EXPECT_EQ(targeting.playerTarget(), &hero);
    EXPECT_EQ(targeting.explicitTarget(), &tapped);
    targeting.ForceOptimalTarget(&hero, true);
    EXPECT_EQ(targeting.playerTarget(), &tapped);

    // Without a lock the hero's attack takes the best enemy.
    targeting.SetExplicitTargetCharacter(nullptr);
    attacks.TryOptimizeTarget();
    EXPECT_EQ(attacks.target(), &juicy);
    // Choosing the best enemy must not leave a lock behind.
    EXPECT_EQ(targeting.explicitTarget(), nullptr);
}

TEST_F(Targeting, AttackStatesAndPreviews)
{
    CharacterInstance& hero = Hero("RedHero", 100, 20);
    EnemyCharacterInstance& foe = Foe("RedFoe", 15, 5);
    AttackManager& attacks = manager->AttackManager();
    AttackEvaluator& evaluator = attacks.attackEvaluator();
    using S = AttackManager::AttackManagerState;
    EXPECT_EQ(attacks.attackManagerState(), S::MissingAttacker);

    evaluator.SetAttacker(&hero);
    EXPECT_EQ(attacks.attackManagerState(), S::MissingTarget);
    // Without a target there is no preview at all, and the damage reads as zero.
    EXPECT_FALSE(evaluator.GetAttackValue());
    EXPECT_EQ(evaluator.totalDamage(), 0);
    evaluator.SetTarget(&foe);
    SetTurn(State::EnemyTurn);
    ASSERT_TRUE(evaluator.GetAttackValue());
    // An attack of 20 against 15 life kills, so the preview holds the lethal marker instead of 20.
    // With life raised to 50 the same pair gives the plain 20, so the preview follows the current
    // life.
    EXPECT_EQ(evaluator.GetAttackValue()->_value, AttackValue::LethalValue);
    foe.stats().SetCurrentLife(50);
    EXPECT_EQ(evaluator.GetAttackValue()->_value, 20);
    EXPECT_EQ(attacks.attackManagerState(), S::Normal);
    hero.stats()._canAttack = false;
    EXPECT_EQ(attacks.attackManagerState(), S::StatusPreventsAttack);
    // The flag is restored so that the next state can come from the attacker's death alone.
    hero.stats()._canAttack = true;
    hero.stats().SetCurrentLife(0);
    EXPECT_EQ(attacks.attackManagerState(), S::AttackerIsDead);

    // With no living hero an enemy finds no target.
    attacks.SetActiveCharacter(&foe);
    attacks.TryOptimizeTarget();
    EXPECT_EQ(attacks.target(), nullptr);
    EXPECT_EQ(attacks.attackManagerState(), S::MissingTarget);
}

} // namespace
} // namespace units_test
