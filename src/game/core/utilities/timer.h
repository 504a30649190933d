#pragma once

#include <functional>

/// A countdown its owner steps once a frame (hold and release timers of touch input).
/// onTimerFinish fires once each time the count reaches zero, and again only after Refresh
/// sets a positive value.
class Timer {
public:
    explicit Timer(float startVal = 0) : _currentVal(startVal) {}

    std::function<void()> onTimerFinish;

    void Refresh(float newVal) { _currentVal = newVal; }
    /// Subtracts the frame's scaled seconds while above zero.
    void Update();
    bool isTimerFinished() const { return _currentVal <= 0; }
    float CurrentValue() const { return _currentVal; }

private:
    float _currentVal;
};
