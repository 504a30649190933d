#pragma once

#include "game/board/board_actions.h"
#include "game/board/timer_based_movement.h"

namespace HalvernCore::Match::FlowdeckActions {

/// One role of the move timer in the turn cycle:
/// - TimerHold waits until the battle starts the player's turn (or finishes at once when a start
///   came early);
/// - TimerStart finishes (the battle hears it through onTimerStateChange);
/// - TimerUpdate counts the move's time while its state is active; at expiry it finishes and
///   sends `onTimerEndEvent`, which ends the player's moves for the turn;
/// - TimerReset shrinks the next move's time and finishes; TimerEnd finishes.
class TimerBasedMovementAction final : public BoardAction {
public:
    using TimerType = TimerBasedMovementManager::TimerType;

    engine::flow::Field<TimerType> timerType{this, "timerType", TimerType::TimerHold};
    engine::flow::Field<bool> realTime{this, "realTime", false};
    engine::flow::Field<engine::flow::EventName> onTimerEndEvent{this, "onTimerEndEvent"};

    /// Freezes the game-time count (tutorials).
    static bool& IsPaused();

private:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
    void HoldReleased();
    void Count();

    float timer = 0;
    double startTime = 0;
    bool expired = false;
    bool holding = false;
};

} // namespace HalvernCore::Match::FlowdeckActions
