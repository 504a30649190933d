#include "board_cycle_fixture.h"
#include "game/board/timer_based_movement_action.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace board_test;
using TimerType = TimerBasedMovementManager::TimerType;

TEST(MoveTimer, RemainingStatesAndResetsFollowTheActiveKind)
{
    using State = ComboTimerEnums::TimeRemainingState;
    const std::pair<float, State> cases[] = {{1.0f, State::Normal}, {0.66f, State::Normal},   {0.65f, State::Half},
                                             {0.33f, State::Half},  {0.32f, State::Critical}, {NAN, State::Critical}};
    for (const auto& [fraction, state] : cases)
        EXPECT_EQ(ComboTimerEnums::Get_TimeRemainingState(fraction), state) << fraction;

    engine::World world;
    auto& timer = world.CreateNode("Timer").Add<TimerBasedMovementManager>();
    // No kind of the selected sort: the defaults hold (3 s, rate 1, minimum 1).
    timer.InitializeToDefault();
    EXPECT_EQ(timer.currentTimerDuration, 3);
    timer.DecreaseAndResetTimer();
    EXPECT_EQ(timer.currentTimerDuration, 1);

    ComboTimerState early, fast, late;
    early._deductionRate = 0.5f;
    fast._timerStateType = ComboTimerEnums::DecrementState::Fast;
    late._deductionRate = 0.25f;
    timer._states = {&early, &fast, &late};
    timer.currentTimerDuration = 3;
    timer.DecreaseAndResetTimer();
    EXPECT_FLOAT_EQ(timer.currentTimerDuration, 2.25f) << "the later state of the kind is used";
    timer.currentTimerDuration = 1.2f;
    timer.DecreaseAndResetTimer();
    EXPECT_FLOAT_EQ(timer.currentTimerDuration, 1);

    timer.ResetTimer();
    EXPECT_EQ(timer.timerRawRemaining_String(), "0.00");
    EXPECT_EQ(timer.timerProgressRemaining(), 1);
}

TEST_F(BoardCycleTest, ExpiryBeforeTheTurnsFirstMatchKeepsWaitingAndAfterOneEndsTheTurn)
{
    int expiries = 0;
    timer->onTimerExpired.Add(&board->Node(), [&] { ++expiries; });
    Start("Fixed");
    autoStartTurns = false;
    for (int i = 0; i < 4 * 60; ++i)
        world.Tick(1.0f / 60);
    EXPECT_EQ(machine->ActiveStateName(), "WaitForMove") << "no match yet: the battle ends no turn";
    EXPECT_EQ(expiries, 1);
    EXPECT_EQ(timer->timerRawRemaining_String(), "0.00");
    NextTiles();
    MatchGridTouchHandlerBase::TouchActionFinished({{3, 1}, {2, 1}});
    WaitFor("Hold");
    ASSERT_EQ(ended, 1);
    // A move was made: the board waits for the battle's next turn, whatever time passes.
    for (int i = 0; i < 5 * 60; ++i)
        world.Tick(1.0f / 60);
    EXPECT_EQ(machine->ActiveStateName(), "Hold");

    // Once a clear of the turn has resolved, the battle may let the timer end the turn.
    timer->StartTimer();
    WaitFor("WaitForMove");
    timer->hasTimerStartedThisTurn = true;
    for (int i = 0; i < 4 * 60 && machine->ActiveStateName() == "WaitForMove"; ++i)
        world.Tick(1.0f / 60);
    WaitFor("Hold");
    EXPECT_EQ(expiries, 2);
}

TEST_F(BoardCycleTest, AnEarlyStartReleasesTheHoldOnceAndARepeatedStartIsNotKept)
{
    autoStartTurns = false;
    timer->StartTimer();
    EXPECT_TRUE(timer->startTimerWhenPossible) << "no hold listens yet";
    Start("Fixed");
    EXPECT_FALSE(timer->startTimerWhenPossible);
    // The first turn is started twice: the second start must not let the next turn through.
    timer->StartTimer();
    EXPECT_FALSE(timer->startTimerWhenPossible);
    NextTiles();
    MatchGridTouchHandlerBase::TouchActionFinished({{3, 1}, {2, 1}});
    WaitFor("Hold");
    for (int i = 0; i < 60; ++i)
        world.Tick(1.0f / 60);
    EXPECT_EQ(machine->ActiveStateName(), "Hold");
    timer->StartTimer();
    WaitFor("WaitForMove");
}

TEST_F(BoardCycleTest, PausedGameTimeStopsTheCountButRealTimeDoesNot)
{
    Start("Fixed");
    world.Tick(1.0f / 60);
    const float before = timer->timerRawValue;
    FlowdeckActions::TimerBasedMovementAction::IsPaused() = true;
    for (int i = 0; i < 30; ++i)
        world.Tick(1.0f / 60);
    EXPECT_FLOAT_EQ(timer->timerRawValue, before);
    FlowdeckActions::TimerBasedMovementAction::IsPaused() = false;
    for (int i = 0; i < 30; ++i)
        world.Tick(1.0f / 60);
    EXPECT_GT(timer->timerRawValue, before);
}

} // namespace
