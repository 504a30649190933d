#pragma once

#include "engine/assets/data_asset.h"
#include "engine/events/multicast.h"
#include "engine/scene/component.h"

#include <boost/describe/enum.hpp>
#include <functional>
#include <string>
#include <vector>

/// Thresholds and kinds of the move timer.
class ComboTimerEnums {
public:
    static constexpr float THREHSOLD_NORMAL = 0.66f;
    static constexpr float THRESHOLD_HALF = 0.45f;
    static constexpr float THRESHOLD_CRITICAL = 0.33f;

    enum class DecrementState { Normal = 0, Slow = 1, Fast = 2, Stopped = 3 };
    BOOST_DESCRIBE_NESTED_ENUM(DecrementState, Normal, Slow, Fast, Stopped)
    enum class TimeRemainingState { Normal = 0, Half = 1, Critical = 2 };
    BOOST_DESCRIBE_NESTED_ENUM(TimeRemainingState, Normal, Half, Critical)

    /// Normal from 0.66 of the time left, Half from 0.33, else (also for NaN) Critical.
    static TimeRemainingState Get_TimeRemainingState(float timeRemainingPercentage);
};

/// One kind of move timer: the time allowed for a turn's first move, and how each reset shrinks it.
class ComboTimerState : public engine::assets::DataAsset {
public:
    ComboTimerEnums::DecrementState _timerStateType = ComboTimerEnums::DecrementState::Normal;
    float _deductionRate = 1;
    float _minTimerVal = 1;
    float _startingTimerVal = 3;

    ComboTimerEnums::DecrementState timerStateType() const { return _timerStateType; }
    float deductionRate() const { return _deductionRate; }
    float GetMinValOverride() const { return _minTimerVal; }
    float GetStartingValOverride() const { return _startingTimerVal; }

    BOOST_DESCRIBE_CLASS(ComboTimerState, (engine::assets::DataAsset),
                         (_timerStateType, _deductionRate, _minTimerVal, _startingTimerVal), (), ())
};

namespace HalvernCore::Match {

/// The player's move timer: held until the battle starts the player's turn, then counting while
/// the board waits for a swipe. The battle reaches it through Instance(); the board's timer
/// actions do the counting.
class TimerBasedMovementManager : public engine::Component {
public:
    enum class TimerType { TimerHold = 0, TimerStart = 1, TimerUpdate = 2, TimerReset = 3, TimerEnd = 4 };
    BOOST_DESCRIBE_NESTED_ENUM(TimerType, TimerHold, TimerStart, TimerUpdate, TimerReset, TimerEnd)

    /// The available timer kinds; the last one of kind `_stateIndex` is used.
    std::vector<const ComboTimerState*> _states;
    ComboTimerEnums::DecrementState _stateIndex = ComboTimerEnums::DecrementState::Normal;
    float currentTimerDuration = 3;
    float timerProgress = 0;
    float timerRawValue = 0;
    /// Kept by the battle: false when the player's turn starts, true once a clear of it resolved.
    /// Until then the timer's expiry does not end the wait for a move.
    bool hasTimerStartedThisTurn = false;
    /// What StartTimer calls: the holding timer action.
    engine::Event<> OnTimerBasedMovementStartAction;
    /// Raised each time a timer action starts, with its role; TimerEnd means the move's time ran out.
    engine::Event<TimerType> onTimerStateChange;
    /// A start request that came while no hold was waiting.
    bool startTimerWhenPossible = false;

    static TimerBasedMovementManager* Instance();

    /// The active kind, or nullptr when none is of kind `_stateIndex`.
    const ComboTimerState* _activeState() const;
    /// The active kind's values; without one, 3 s to start, rate 1 and minimum 1.
    float _activeDeductionRate() const;
    float _activeStartDuration() const;
    float _activeMinVal() const;

    float timerRawRemaining() const { return currentTimerDuration - timerRawValue; }
    /// The remaining seconds with two decimals.
    std::string timerRawRemaining_String() const;
    float timerProgressRemaining() const { return 1 - timerProgress; }
    void UpdateTimerValues(float progress, float raw)
    {
        timerProgress = progress;
        timerRawValue = raw;
    }

    /// The battle starts the player's turn: a waiting hold finishes; otherwise the request is kept
    /// for the next hold. A second start within a running turn (the first turn starts twice) is
    /// ignored, so it cannot let the next turn's hold through unasked.
    void StartTimer();
    void InitializeToDefault() { currentTimerDuration = _activeStartDuration(); }
    void DecreaseAndResetTimer();
    void ResetTimer();

    /// The hold state began or finished (the timer actions tell).
    void SetTurnRunning(bool running) { turnRunning = running; }
    bool TurnRunning() const { return turnRunning; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool turnRunning = false;
};

} // namespace HalvernCore::Match
