/*
 * Checks the turn cycle against battle time: who acts, in what order, how long a handover waits
 * and what holds it back. The tests drive turns directly or through swipes and matches, then
 * advance time, because a requested turn end is carried out only after its delay. Results are read
 * from the turn state, the cycle counter and the presentation's log.
 */
#include "battle_fixture.h"

#include <map>

namespace battle_test {
namespace {

TEST_F(BattleFixture, ATurnCycleWaitsItsFixedDelaysAndCountsOneCycle)
{
    StartBattle("OneWave");
    std::vector<std::pair<TurnKind, double>> starts;
    // Listening begins after StartBattle, so the opening player turn is not recorded and the first
    // entry is the enemy turn.
    Turn::OnStartTurn().Add(manager, [&](Turn* turn) {
        const TurnKind kind = turn == &turns->playerTurn()  ? TurnKind::PlayerTurn
                              : turn == &turns->enemyTurn() ? TurnKind::EnemyTurn
                                                            : TurnKind::SystemTurn;
        starts.emplace_back(kind, Now());
    });

    const double swiped = Now();
    Swipe(Element::Green); // no hero of that colour: the turn ends with no actor
    ASSERT_TRUE(PlayUntil([&] { return starts.size() == 3; }, 5));

    struct Step {
        TurnKind turn;
        double wait;
    };
    const Step expected[] = {{TurnKind::EnemyTurn, 1.5}, {TurnKind::SystemTurn, 0.25}, {TurnKind::PlayerTurn, 0.25}};
    // Each wait is measured from the previous start, so the turns begin about 1.5, 1.75 and 2.0
    // seconds after the swipe, each wait within one frame.
    double previous = swiped;
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(starts[i].first, expected[i].turn) << i;
        EXPECT_NEAR(starts[i].second - previous, expected[i].wait, frame + 1e-4) << i;
        previous = starts[i].second;
    }
    EXPECT_EQ(turns->totalTurnCycles, 2);
    EXPECT_EQ(presentation->Count("attack id.changeMe.0"), 1) << "the imp's countdown of 1 ran out";
    EXPECT_EQ(turns->playerTurn().state, Turn::TurnState::Start);
    EXPECT_TRUE(manager->isMatchInputAllowed);
}

TEST_F(BattleFixture, ActorsAreAddedOnceAndActFromTheEndOfTheList)
{
    StartBattle("TwoWaves");
    CharacterInstance* knight = Heroes()[0];
    CharacterInstance* archer = Heroes()[1];
    PartyTurn& turn = turns->playerTurn();

    struct Case {
        const char* what;
        std::function<void()> act;
        int actors;
    };
    // The cases share one turn and run in order, so actors is the running total, not what each
    // case adds. The last case needs the archer killed by the one before it.
    const Case cases[] = {
        {"Try_AddActor adds a living unit", [&] { turn.Try_AddActor(knight); }, 1},
        {"a listed unit is not added twice",
         [&] {
             turn.AddActors({knight, knight});
         },
         1},
        {"Try_AddActor skips a dead unit",
         [&] {
             archer->stats().SetCurrentLife(0);
             turn.Try_AddActor(archer);
         },
         1},
        {"AddActors adds a dead unit", [&] { turn.Try_AddActors({archer}); }, 2},
    };
    for (const Case& c : cases) {
        c.act();
        EXPECT_EQ(turn.actorCount(), c.actors) << c.what;
    }
    EXPECT_TRUE(turn.latestActor().Same(archer)) << "the last added acts first";

    // Only the state changes here. The knight is still listed in the player turn, but the query
    // looks at the current turn.
    turns->turnManagerState = TurnKind::SystemTurn;
    EXPECT_FALSE(turns->DoesCurrentTurnContainActor(knight));
    EXPECT_EQ(manager->activeParty(), nullptr);
    turns->turnManagerState = TurnKind::PlayerTurn;
}

TEST_F(BattleFixture, HeroesAttackLastAddedFirstAndEachEndsBeforeTheNext)
{
    StartBattle("TwoWaves");
    manager->OnChainsExecuted(2);
    manager->Match_OfType(Element::Red, 3, 2);
    manager->Match_OfType(Element::Blue, 3, 2);
    // Ending the match starts the first attack; each FinishAttack then lets the next actor go,
    // until none is left and it returns false.
    manager->OnMatchEnded(ComboData::Shared());

    EXPECT_EQ(presentation->log.back(), "attack id.changeMe.1") << "the archer was added last";
    EXPECT_TRUE(board->overlay);
    ASSERT_TRUE(presentation->FinishAttack());
    EXPECT_EQ(presentation->log.back(), "attack id.changeMe.0") << "the knight attacks once the archer is done";
    ASSERT_TRUE(presentation->FinishAttack());
    EXPECT_FALSE(presentation->FinishAttack());
    EXPECT_EQ(turns->playerTurn().actorCount(), 0);
    EXPECT_TRUE(turns->isTurnEndPending());
    EXPECT_EQ(Enemies()[0]->stats().currentHP() + Enemies()[1]->stats().currentHP(), 15 + 15 - 20);
}

TEST_F(BattleFixture, ALaterTurnEndRequestReplacesAPendingOne)
{
    StartBattle("TwoWaves");
    turns->OnTurnEnd(TurnKind::PlayerTurn, TurnKind::EnemyTurn);
    // One second is short of the enemy turn's 1.5, so that request is still pending when the next
    // replaces it. The further 0.6 covers two waits of 0.25; a surviving first request would have
    // come due by then and shown the enemy banner.
    Run(1.0f);
    turns->OnTurnEnd(TurnKind::PlayerTurn, TurnKind::SystemTurn);
    Run(0.6f);
    EXPECT_TRUE(turns->isCurrentTurn_Player()) << "the system turn ran and handed over to the player";
    EXPECT_EQ(turns->totalTurnCycles, 2);
    EXPECT_EQ(presentation->Count("banner enemy"), 0);
}

} // namespace
} // namespace battle_test

namespace battle_test {
namespace {

TEST_F(BattleFixture, WhileASideIsDeadTheSystemTurnHandsItsEndToTheRespawnHook)
{
    StartBattle("TwoWaves");
    std::function<void()> kept;
    // Storing the callback instead of calling it holds the system turn open until kept() runs
    // below.
    SystemTurn::EvalPartyRespawnHook().Add(manager, [&kept](std::function<void()> end) { kept = std::move(end); });
    Kill(Enemies());
    turns->OnTurnEnd(TurnKind::PlayerTurn, TurnKind::SystemTurn);
    Run(1.0f);
    ASSERT_TRUE(kept);
    EXPECT_TRUE(turns->isCurrentTurn_System()) << "the turn waits for the hook";
    EXPECT_FALSE(turns->isTurnEndPending());

    kept();
    Run(0.3f);
    EXPECT_TRUE(turns->isCurrentTurn_Player());
}

} // namespace
} // namespace battle_test
