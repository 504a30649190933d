/*
 * Checks how a battle ends and how one wave gives way to the next. Some tests call the end hooks
 * directly to compare battle modes; others kill a side and let CheckGameState choose between doing
 * nothing, a defeat and a wave change. The wave change is then followed through timed pauses and
 * curtain events that the test raises itself. Where a test runs several battles, it destroys the
 * old manager and ticks the world before starting the next.
 */
#include "battle_fixture.h"
#include "game/battle/manager/battle_mode.h"

#include <memory>

namespace battle_test {
namespace {

using Log = std::vector<std::string>;

/// A kind of battle of the test's own: it raises no result and counts how its battles ended.
class CountingMode : public BattleMode {
public:
    // The hooks are const and the battle takes ownership of the mode, so the counts live with the
    // test. Both pointers must be set before the battle ends, because the hooks write through them
    // unchecked.
    int* won = nullptr;
    int* lost = nullptr;
    void OnEnemyWavesCleared(RPGGameManager& /*battle*/) const override { ++*won; }
    void OnPlayerWavesCleared(RPGGameManager& /*battle*/) const override { ++*lost; }
};

TEST_F(BattleFixture, TheModeHandedToTheBattleDecidesHowItEnds)
{
    enum class Kind { LevelsOwn, Arena, BlitzRaid };
    // LevelsOwn means that SetMode is not called and the level's own mode stays. An empty outcomes
    // list means that no result is raised.
    struct Case {
        const char* what;
        Kind mode;
        bool heroesWin;
        std::vector<bool> outcomes;
        int victories, defeats;
        bool done;
    };
    const Case cases[] = {
        {"no mode: the story level's win is raised and splashed", Kind::LevelsOwn, true, {true}, 1, 0, true},
        {"no mode: the story level's loss is raised and shown", Kind::LevelsOwn, false, {false}, 0, 1, true},
        {"arena: a win only stops the battle", Kind::Arena, true, {}, 0, 0, true},
        {"arena: a loss raises nothing", Kind::Arena, false, {}, 0, 0, false},
        {"blitz raid: a win is raised and splashed", Kind::BlitzRaid, true, {true}, 1, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // There is no manager before the first case. Later cases remove the old battle and tick
        // once so that it is gone before the next one starts.
        if (manager) {
            manager->Node().Destroy();
            world.Tick(frame);
        }
        outcomes.clear();
        StartBattle("OneWave");
        if (c.mode == Kind::Arena)
            manager->SetMode(std::make_unique<ArenaBattleMode>());
        else if (c.mode == Kind::BlitzRaid)
            manager->SetMode(std::make_unique<BlitzRaidBattleMode>());
        if (c.heroesWin)
            manager->OnEnemyWavesCleared();
        else
            manager->OnPlayerWavesCleared();
        EXPECT_EQ(outcomes, c.outcomes);
        // Counts are per battle: the first case expects one victory and the second none, although
        // both run in the same test.
        EXPECT_EQ(presentation->Count("victory"), c.victories);
        EXPECT_EQ(presentation->Count("failed"), c.defeats);
        // The two flags are separate: after an arena loss the state is not GameDone, yet
        // isGameOverCalled is true.
        EXPECT_EQ(manager->CurrentState() == RPGGameManager::State::GameDone, c.done);
        EXPECT_TRUE(manager->isGameOverCalled);
    }

    // A kind of battle that the rules do not know plugs in the same way.
    manager->Node().Destroy();
    world.Tick(frame);
    outcomes.clear();
    StartBattle("OneWave");
    int won = 0, lost = 0;
    auto counting = std::make_unique<CountingMode>();
    // The counters are locals that outlive the calls below. They are wired up before the move,
    // after which the test no longer holds the mode.
    counting->won = &won;
    counting->lost = &lost;
    manager->SetMode(std::move(counting));
    manager->OnEnemyWavesCleared();
    // The second call must not reach the mode; if it did, won would be 2.
    manager->OnEnemyWavesCleared();
    EXPECT_EQ(won, 1) << "a battle ends once";
    EXPECT_EQ(lost, 0);
    EXPECT_TRUE(outcomes.empty());
}

TEST_F(BattleFixture, TheGameStateTestDecidesBySidesAndWavesLeft)
{
    struct Case {
        const char* what;
        const char* level;
        bool killHeroes, killEnemies;
        // This is what has been raised right after the check, with no time run. A cleared wave
        // gives an empty list even when it is the last one, because victory comes only after the
        // pauses.
        std::vector<bool> outcomesAtOnce;
        GameStateHandler::GSM_State state;
    };
    const Case cases[] = {
        {"both sides alive: nothing", "TwoWaves", false, false, {}, GameStateHandler::GSM_State::Idle},
        {"heroes fall: defeat at once", "TwoWaves", true, false, {false}, GameStateHandler::GSM_State::Idle},
        {"both fall: the player side is handled", "TwoWaves", true, true, {false}, GameStateHandler::GSM_State::Idle},
        {"a wave with one to follow: the change starts",
         "TwoWaves",
         false,
         true,
         {},
         GameStateHandler::GSM_State::RespawningEnemy},
        {"the last wave: the change starts toward victory",
         "OneWave",
         false,
         true,
         {},
         GameStateHandler::GSM_State::RespawningEnemy},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (manager) {
            manager->Node().Destroy();
            world.Tick(frame);
        }
        outcomes.clear();
        StartBattle(c.level);
        if (c.killHeroes)
            Kill(Heroes());
        if (c.killEnemies)
            Kill(Enemies());
        // One fallen side is enough to stop play, so this is true only in the first case.
        EXPECT_EQ(manager->canGameProceed(), !c.killHeroes && !c.killEnemies);
        gameState->CheckGameState();
        EXPECT_EQ(outcomes, c.outcomesAtOnce);
        // When both sides fall, the state stays Idle and a defeat is raised: the heroes' fall
        // takes priority and no wave change begins.
        EXPECT_EQ(gameState->state(), c.state);
        // Each non-empty list in the table holds a single defeat, so its emptiness alone tells how
        // many failure screens to expect.
        EXPECT_EQ(presentation->Count("failed"), c.outcomesAtOnce.empty() ? 0 : 1);
    }
}

TEST_F(BattleFixture, TheDeveloperEndsWipeTheWaveOrTheHeroesAndLetTheGameStateTestDecide)
{
    StartBattle("TwoWaves");
    // The test makes no CheckGameState call of its own; the changed state shows that the wipe
    // leads to that check.
    manager->Debug_WipeWave();
    for (CharacterInstance* enemy : Enemies())
        EXPECT_LE(enemy->stats().currentHP(), 0);
    EXPECT_EQ(gameState->state(), GameStateHandler::GSM_State::RespawningEnemy);
    EXPECT_TRUE(outcomes.empty());

    manager->Node().Destroy();
    world.Tick(frame);
    StartBattle("TwoWaves");
    manager->Debug_Suicide();
    for (CharacterInstance* hero : Heroes())
        EXPECT_LE(hero->stats().currentHP(), 0);
    EXPECT_EQ(outcomes, std::vector<bool>{false});
    EXPECT_EQ(presentation->Count("failed"), 1);
}

TEST_F(BattleFixture, AFallenWaveMovesTheStageThenClosesTheCurtainThenSpawnsTheNext)
{
    StartBattle("TwoWaves");
    // Clearing the log drops what the battle start wrote, so the exact comparisons below see only
    // the wave change.
    presentation->log.clear();
    Kill(Enemies());
    gameState->CheckGameState();
    EXPECT_FALSE(manager->isMatchInputAllowed);

    // With the state Idle, fallen heroes would mean a defeat at once. Here the change is already
    // running, so the check must leave them alone.
    Kill(Heroes());
    gameState->CheckGameState();
    EXPECT_TRUE(outcomes.empty()) << "no test runs while the wave change is under way";
    // The heroes are revived before time runs on; canGameProceed is expected to be true once the
    // new wave stands.
    for (CharacterInstance* hero : Heroes())
        hero->ForceSetHPPercentage(1);

    // The stage has moved by 0.3 seconds, but the curtain starts to close only later, within the
    // 1.3 seconds reached by the next run.
    Run(0.3f);
    EXPECT_EQ(presentation->log, (Log{"move 1"}));
    Run(1.0f);
    EXPECT_EQ(presentation->log, (Log{"move 1", "curtain 1 close"}));
    // The two units still listed are the dead ones of the first wave.
    EXPECT_EQ(Enemies().size(), 2u) << "the next wave waits for the curtain to close";

    // Time alone does not bring the next wave; it spawns on this event, which the test has to
    // raise in place of a real curtain.
    presentation->Curtain(WaveTransitionEvent::CloseDone);
    EXPECT_EQ(wavesDied, (std::vector<int>{0}));
    ASSERT_EQ(Enemies().size(), 1u);
    EXPECT_EQ(Enemies()[0]->stats().currentHP(), 50);
    EXPECT_EQ(gameState->state(), GameStateHandler::GSM_State::Idle);
    EXPECT_TRUE(manager->canGameProceed());

    // The opened curtain shows the player banner, and the turn is back with the player within the
    // following 0.6 seconds.
    presentation->Curtain(WaveTransitionEvent::OpenDone);
    EXPECT_EQ(presentation->log.back(), "banner player");
    Run(0.6f);
    EXPECT_TRUE(turns->isCurrentTurn_Player()) << "the turns went through the system turn back to the player";
    EXPECT_TRUE(manager->isMatchInputAllowed);
}

TEST_F(BattleFixture, TheLastWaveFallingWinsAfterTheTwoPausesWithoutACurtain)
{
    StartBattle("OneWave");
    GameMode won = GameMode::None;
    // The event is reached through the class and not the instance, so the listener is registered
    // with the manager as its owner.
    RPGGameManager::OnMissionTypeFinishedSuccessfully().Add(manager, [&won](GameMode mode) { won = mode; });
    presentation->log.clear();
    Kill(Enemies());
    gameState->CheckGameState();
    // The two runs bracket the pauses: nothing is raised after 1.25 seconds and the win is there
    // after 1.35, so the pauses add up to a length between the two.
    Run(1.25f);
    EXPECT_TRUE(outcomes.empty());
    Run(0.1f);
    EXPECT_EQ(outcomes, (std::vector<bool>{true}));
    // A lone "victory" entry proves that neither a stage move nor a curtain took place.
    EXPECT_EQ(presentation->log, (Log{"victory"}));
    EXPECT_EQ(won, GameMode::Story);
    EXPECT_EQ(wavesDied, (std::vector<int>{0}));

    // Both ends are tried after the win, so neither a late defeat nor a repeated victory may add
    // an outcome.
    manager->OnPlayerWavesCleared();
    manager->OnEnemyWavesCleared();
    EXPECT_EQ(outcomes.size(), 1u) << "a second end is ignored";
}

} // namespace
} // namespace battle_test
