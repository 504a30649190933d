/*
 * Carries out one step of the move timer as a flow action, with the role chosen by timerType. A
 * hold waits for the manager's start event, an update counts every frame until the duration is
 * used up, and the other roles announce themselves and finish on entry. The manager carries the
 * duration and progress from one action to the next, and without a manager the action finishes at
 * once.
 */
#include "game/board/timer_based_movement_action.h"

#include "engine/scene/statics.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace HalvernCore::Match::FlowdeckActions {

bool& TimerBasedMovementAction::IsPaused()
{
    static engine::Static<bool> paused;
    return *paused;
}

void TimerBasedMovementAction::OnEnter()
{
    TimerBasedMovementManager* manager = TimerBasedMovementManager::Instance();
    if (!manager) {
        Finish();
        return;
    }
    expired = false;
    switch (*timerType) {
    case TimerType::TimerHold:
        // Each hold restores the full starting time, undoing what earlier resets took off.
        manager->currentTimerDuration = manager->_activeStartDuration();
        manager->SetTurnRunning(false);
        manager->OnTimerBasedMovementStartAction.Add(this, &TimerBasedMovementAction::HoldReleased);
        // Set before a kept request is looked at, since HoldReleased ignores calls while this is
        // false.
        holding = true;
        manager->onTimerStateChange.Raise(TimerType::TimerHold);
        if (manager->startTimerWhenPossible) {
            // Cleared before release, so one request lets one hold through.
            manager->startTimerWhenPossible = false;
            HoldReleased();
        }
        return;
    case TimerType::TimerUpdate:
        timer = 0;
        startTime = engine::Time().UnscaledTime();
        manager->onTimerStateChange.Raise(TimerType::TimerUpdate);
        // Counting on entry lets a duration of 0 expire without waiting for a frame.
        Count();
        return;
    case TimerType::TimerReset:
        manager->DecreaseAndResetTimer();
        break;
    case TimerType::TimerStart:
    case TimerType::TimerEnd:
        break;
    }
    manager->onTimerStateChange.Raise(*timerType);
    Finish();
}

void TimerBasedMovementAction::HoldReleased()
{
    if (!Active() || !holding)
        return;
    holding = false;
    if (TimerBasedMovementManager* manager = TimerBasedMovementManager::Instance()) {
        manager->OnTimerBasedMovementStartAction.Remove(this, &TimerBasedMovementAction::HoldReleased);
        manager->SetTurnRunning(true);
    }
    Finish();
}

void TimerBasedMovementAction::OnUpdate()
{
    if (Active() && *timerType == TimerType::TimerUpdate)
        Count();
}

void TimerBasedMovementAction::Count()
{
    TimerBasedMovementManager* manager = TimerBasedMovementManager::Instance();
    if (!manager)
        return;
    // Real time is measured from entry and takes no notice of IsPaused; otherwise frame times add
    // up and stand still while paused.
    const float elapsed = *realTime ? static_cast<float>(engine::Time().UnscaledTime() - startTime)
                                    : timer + (IsPaused() ? 0.0f : engine::Time().DeltaTime());
    timer = elapsed;
    const float duration = manager->currentTimerDuration;
    const float shown = std::min(elapsed, duration);
    // Values stop at the end: 3.2 s of 3 s gives progress 1 and raw 3, so nothing remains. A
    // duration of 0 counts as complete and avoids the division.
    manager->UpdateTimerValues(duration > 0 ? std::min(elapsed / duration, 1.0f) : 1.0f, shown);
    if (elapsed < duration || expired)
        return;
    // Set before finishing, so the end event is sent at most once per entry.
    expired = true;
    Finish();
    if (!onTimerEndEvent.Get().Empty())
        SendEvent(*onTimerEndEvent);
}

void TimerBasedMovementAction::OnExit()
{
    // Only a hold left before its release is still subscribed; unsubscribing keeps a later start
    // from reaching an action that has ended.
    if (!holding)
        return;
    holding = false;
    if (TimerBasedMovementManager* manager = TimerBasedMovementManager::Instance())
        manager->OnTimerBasedMovementStartAction.Remove(this, &TimerBasedMovementAction::HoldReleased);
}

} // namespace HalvernCore::Match::FlowdeckActions
