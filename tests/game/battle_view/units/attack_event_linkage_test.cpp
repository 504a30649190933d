#include "../../battle/battle_fixture.h"
#include "engine/animation/figure.h"
#include "game/battle_view/units/chaaracter_instance_event_linkage.h"
#include "game/battle_view/units/character_instance_world.h"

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
    ChaaracterInstanceEventLinkage& EnemyAttackStarted(const std::string& level = "OneWave")
    {
        StartBattle(level);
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

    /// The attacking enemy's stage view, its clip started, as the presentation would build it.
    CharacterInstanceWorld& EnemyViewAttacking(const std::string& level = "OneWave")
    {
        ChaaracterInstanceEventLinkage& linkage = EnemyAttackStarted(level);
        CharacterInstance* attacker = linkage.ci.Get();
        engine::Node& root = world.CreateNode("Enemy");
        auto& view = root.Add<CharacterInstanceWorld>();
        view.linkage = &linkage;
        // The view takes the unit's life as it stands before the attack lands; the figure comes
        // after, bare, so no art is loaded.
        view.Initialize(*attacker);
        view.figure = &root.Add<engine::anim::Figure>();
        return view;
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

// A counter that hurts or kills the attacker mid-attack replaces its clip, so the clip's finish
// never comes: the view ends the attack itself, once, and a late finish event changes nothing.
TEST_F(AttackLinkageTest, AnAttackerHurtDuringItsOwnAttackEndsItOnce)
{
    CharacterInstanceWorld& view = EnemyViewAttacking();
    ChaaracterInstanceEventLinkage& linkage = *view.linkage;
    linkage.Event_OnAttackConnect();
    ASSERT_TRUE(linkage.isAttackPending());
    linkage.ci->OnCharacterDamaged(1, Element::Generic);
    world.Tick(frame);
    EXPECT_FALSE(linkage.isAttackPending()) << "the hurt ends the attack";
    linkage.Event_OnAttackFinished();
    EXPECT_TRUE(PlayUntil([&] { return turns->isCurrentTurn_Player() && manager->isMatchInputAllowed; }, 10))
        << "the enemy turn went on to the player's";
}

// With the other enemy of its wave alive, an attacker killed by a counter after its blow, or
// before it, must still end its attack, or the enemy turn waits for ever.
class KilledAttackerTest : public AttackLinkageTest, public ::testing::WithParamInterface<bool> {};

TEST_P(KilledAttackerTest, AnAttackerKilledDuringItsOwnAttackEndsItOnceAndLandsNoFurtherBlow)
{
    CharacterInstanceWorld& view = EnemyViewAttacking("TwoWaves");
    ChaaracterInstanceEventLinkage& linkage = *view.linkage;
    if (GetParam())
        linkage.Event_OnAttackConnect();
    const int before = PartyLife(Heroes());
    Kill({linkage.ci.Get()});
    world.Tick(frame);
    EXPECT_FALSE(linkage.isAttackPending()) << "the death ends the attack";
    linkage.Event_OnAttackConnect();
    linkage.Event_OnAttackFinished();
    EXPECT_EQ(PartyLife(Heroes()), before) << "a dead attacker lands nothing, and its late events change nothing";
    EXPECT_TRUE(PlayUntil([&] { return turns->isCurrentTurn_Player() && manager->isMatchInputAllowed; }, 10))
        << "the enemy turn went on to the player's";
    EXPECT_TRUE(outcomes.empty()) << "the other enemy still stands";
}

INSTANTIATE_TEST_SUITE_P(AfterOrBeforeItsBlow, KilledAttackerTest, ::testing::Bool());

} // namespace
} // namespace battle_test
