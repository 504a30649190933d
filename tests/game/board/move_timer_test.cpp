/*
 * Tests the time limit on moves, first on a timer alone and then within the board's cycle. In the
 * cycle the machine waits in Hold until StartTimer lets a turn begin, then in WaitForMove until a
 * move is made or the time runs out, and returns to Hold. Clearing autoStartTurns leaves the
 * starting of turns to the test.
 */
#include "board_cycle_fixture.h"
#include "game/board/timer_based_movement_action.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace board_test;
using TimerType = TimerBasedMovementManager::TimerType;

TEST(MoveTimer, RemainingStatesAndResetsFollowTheActiveKind)
{
    using State = ComboTimerEnums::TimeRemainingState;
    // The pairs sit on both sides of each border: Normal holds from 0.66 and Half from 0.33. NaN
    // compares false with any number and must still give a state, Critical.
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
    // A rate of 1 takes away the whole 3 seconds, and the minimum of 1 holds instead.
    EXPECT_EQ(timer.currentTimerDuration, 1);

    // early and late keep the default kind and fast does not, so only those two can apply to this
    // timer.
    ComboTimerState early, fast, late;
    early._deductionRate = 0.5f;
    fast._timerStateType = ComboTimerEnums::DecrementState::Fast;
    late._deductionRate = 0.25f;
    timer._states = {&early, &fast, &late};
    timer.currentTimerDuration = 3;
    timer.DecreaseAndResetTimer();
    // 3 less a quarter is 2.25; the earlier state would have given 1.5.
    EXPECT_FLOAT_EQ(timer.currentTimerDuration, 2.25f) << "the later state of the kind is used";
    timer.currentTimerDuration = 1.2f;
    timer.DecreaseAndResetTimer();
    // 1.2 less a quarter is 0.9, which is raised to the minimum.
    EXPECT_FLOAT_EQ(timer.currentTimerDuration, 1);

    timer.ResetTimer();
    EXPECT_EQ(timer.timerRawRemaining_String(), "0.00");
    EXPECT_EQ(timer.timerProgressRemaining(), 1);
}

TEST_F(BoardCycleTest, ExpiryEndsTheWaitForAMoveAndALaterSwipeDoesNotCount)
{
    std::vector<TimerType> roles;
    timer->onTimerStateChange.Add(&board->Node(), [&](TimerType role) { roles.push_back(role); });
    Start("Fixed");
    // Set after Start, so the first turn has begun as usual but no further one follows by itself.
    autoStartTurns = false;
    // Four seconds, one more than the limit of 3.
    for (int i = 0; i < 4 * 60; ++i)
        world.Tick(1.0f / 60);
    EXPECT_EQ(machine->ActiveStateName(), "Hold") << "the time ran out: the board waits for the next turn";
    EXPECT_EQ(std::ranges::count(roles, TimerType::TimerEnd), 1) << "the battle hears the end once";
    EXPECT_EQ(timer->timerRawRemaining_String(), "0.00");

    // A swipe after the end moves nothing and matches nothing.
    NextTiles();
    MatchGridTouchHandlerBase::TouchActionFinished({{3, 1}, {2, 1}});
    for (int i = 0; i < 60; ++i)
        world.Tick(1.0f / 60);
    EXPECT_EQ(machine->ActiveStateName(), "Hold");
    EXPECT_EQ(started, 0);

    // The next turn gets the full time again, and a move in time is taken.
    timer->StartTimer();
    WaitFor("WaitForMove");
    EXPECT_EQ(timer->currentTimerDuration, 3);
    MatchGridTouchHandlerBase::TouchActionFinished({{3, 1}, {2, 1}});
    WaitFor("Hold");
    EXPECT_EQ(ended, 1);
    // Still one: the second turn ended by a move, not by the clock.
    EXPECT_EQ(std::ranges::count(roles, TimerType::TimerEnd), 1);
}

// A start given before the board can hold is remembered in startTimerWhenPossible and used up by
// the first Hold. A start given during a turn must leave that flag false, or the next Hold would
// be passed without a new call.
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
    // A full second in which a start that was wrongly kept would show.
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
    // IsPaused returns a reference to a flag that belongs to no single timer, so it is set back
    // below; left true, it would stop the count in later tests too.
    FlowdeckActions::TimerBasedMovementAction::IsPaused() = true;
    for (int i = 0; i < 30; ++i)
        world.Tick(1.0f / 60);
    EXPECT_FLOAT_EQ(timer->timerRawValue, before);
    FlowdeckActions::TimerBasedMovementAction::IsPaused() = false;
    for (int i = 0; i < 30; ++i)
        world.Tick(1.0f / 60);
    // The raw value counts up, so half a second of ticks after the pause must raise it.
    EXPECT_GT(timer->timerRawValue, before);
}

} // namespace
