#include "../../battle/battle_fixture.h"
#include "game/battle_view/units/chaaracter_instance_event_linkage.h"

namespace battle_test {
namespace {

int PartyLife(const std::vector<CharacterInstance*>& units)
{
    int life = 0;
    for (const CharacterInstance* unit : units)
        life += unit->stats().currentHP();
    return life;
}

/// Plays the first wave's player turn with one swipe and waits until an enemy starts its attack.
class AttackLinkageTest : public BattleFixture {
protected:
    ChaaracterInstanceEventLinkage& EnemyAttackStarted()
    {
        StartBattle("OneWave");
        presentation->Curtain(WaveTransitionEvent::OpenDone);
        EXPECT_TRUE(PlayUntil([&] { return turns->isCurrentTurn_Player() && manager->isMatchInputAllowed; }, 5));
        Swipe(Element::Green);
        // Heroes' attacks play out; the enemy's waits for its clip events.
        for (float t = 0; t < 10 && !(presentation->attacker && !presentation->attackIsPlayer); t += frame) {
            while (presentation->FinishEnemyBanner() ||
                   (presentation->attacker && presentation->attackIsPlayer && presentation->FinishAttack())) {
            }
            world.Tick(frame);
        }
        EXPECT_TRUE(presentation->attacker && !presentation->attackIsPlayer) << "no enemy attack started";
        auto& linkage = world.CreateNode("Clip").Add<ChaaracterInstanceEventLinkage>();
        linkage.Set_CharacterInstance(presentation->attacker->characterInstance());
        presentation->attacker.Reset();
        linkage.BeginAttack();
        return linkage;
    }
};

TEST_F(AttackLinkageTest, AConnectKeyedTwiceHitsOnceAndTheFinishEndsTheAttackOnce)
{
    ChaaracterInstanceEventLinkage& linkage = EnemyAttackStarted();
    const int before = PartyLife(Heroes());
    linkage.Event_OnAttackConnect();
    const int afterHit = PartyLife(Heroes());
    linkage.Event_OnAttackConnect();
    EXPECT_LT(afterHit, before);
    EXPECT_EQ(PartyLife(Heroes()), afterHit) << "one hit an attack";
    linkage.Event_OnAttackFinished();
    linkage.Event_OnAttackFinished();
    EXPECT_FALSE(linkage.isAttackPending());
    EXPECT_TRUE(PlayUntil([&] { return turns->isCurrentTurn_Player() && manager->isMatchInputAllowed; }, 10))
        << "the enemy turn ended and the player's began";
}

TEST_F(AttackLinkageTest, AnAttackWhoseClipNeverFinishesEndsAfterItsTimeout)
{
    ChaaracterInstanceEventLinkage& linkage = EnemyAttackStarted();
    linkage.attackTimeout = 1;
    const int before = PartyLife(Heroes());
    Run(1.2f);
    EXPECT_FALSE(linkage.isAttackPending());
    EXPECT_LT(PartyLife(Heroes()), before) << "the hit is dealt before the attack ends";
    EXPECT_TRUE(PlayUntil([&] { return turns->isCurrentTurn_Player() && manager->isMatchInputAllowed; }, 10));
}

} // namespace
} // namespace battle_test
