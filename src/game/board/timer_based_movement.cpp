/*
 * Holds the state of the player's move timer and the rules for its length, while the timer actions
 * do the counting and write their progress back. Durations come from the state asset matching the
 * selected kind, or from a default-built one. StartTimer either releases a waiting hold through an
 * event or leaves a request for the next hold.
 */
#include "game/board/timer_based_movement.h"

#include "engine/scene/statics.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

ComboTimerEnums::TimeRemainingState ComboTimerEnums::Get_TimeRemainingState(float timeRemainingPercentage)
{
    // Tested from the highest bound down: 0.7 is Normal, 0.4 is Half and 0.2 is Critical.
    if (timeRemainingPercentage >= THREHSOLD_NORMAL)
        return TimeRemainingState::Normal;
    if (timeRemainingPercentage >= THRESHOLD_CRITICAL)
        return TimeRemainingState::Half;
    return TimeRemainingState::Critical;
}

namespace HalvernCore::Match {

namespace {

engine::Ref<TimerBasedMovementManager>& Current()
{
    static engine::Static<engine::Ref<TimerBasedMovementManager>> current;
    return *current;
}

// The values of a new timer kind, used when none of the selected kind exists.
const ComboTimerState& Defaults()
{
    static const ComboTimerState defaults;
    return defaults;
}

} // namespace

TimerBasedMovementManager* TimerBasedMovementManager::Instance()
{
    return Current().Get();
}

void TimerBasedMovementManager::Awake()
{
    Current() = this;
}

void TimerBasedMovementManager::OnDestroy()
{
    // If another manager has since registered itself, it stays the current one.
    if (Current().Get() == this)
        Current() = nullptr;
}

const ComboTimerState* TimerBasedMovementManager::_activeState() const
{
    const ComboTimerState* found = nullptr;
    for (const ComboTimerState* state : _states)
        if (state && state->timerStateType() == _stateIndex)
            found = state;
    return found;
}

float TimerBasedMovementManager::_activeDeductionRate() const
{
    const ComboTimerState* state = _activeState();
    return (state ? *state : Defaults()).deductionRate();
}

float TimerBasedMovementManager::_activeStartDuration() const
{
    const ComboTimerState* state = _activeState();
    return (state ? *state : Defaults()).GetStartingValOverride();
}

float TimerBasedMovementManager::_activeMinVal() const
{
    const ComboTimerState* state = _activeState();
    return (state ? *state : Defaults()).GetMinValOverride();
}

std::string TimerBasedMovementManager::timerRawRemaining_String() const
{
    return fmt::format("{:.2f}", timerRawRemaining());
}

void TimerBasedMovementManager::StartTimer()
{
    // A listener means a hold is waiting. It is released directly and no request is stored, or the
    // next hold would pass at once.
    if (OnTimerBasedMovementStartAction.HasListeners()) {
        OnTimerBasedMovementStartAction.Raise();
        return;
    }
    if (!turnRunning)
        startTimerWhenPossible = true;
}

void TimerBasedMovementManager::DecreaseAndResetTimer()
{
    // With 3 s, rate 0.2 and minimum 1, resets give 2.4, then 1.92, and never less than 1. A rate
    // of 1 drops straight to the minimum.
    currentTimerDuration = std::max(currentTimerDuration * (1 - _activeDeductionRate()), _activeMinVal());
}

void TimerBasedMovementManager::ResetTimer()
{
    currentTimerDuration = _activeStartDuration();
    timerRawValue = _activeStartDuration();
    timerProgress = 0;
}

} // namespace HalvernCore::Match
