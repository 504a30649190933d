#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>

/// One counter of a status effect: activations left or turns left. Definitions author its start
/// value and whether it never expires; the current value starts there and counts down.
class StatusExpiryCondition {
public:
    std::int32_t baseStartValue = 0;
    bool doesNotExpire = false;

    StatusExpiryCondition() = default;
    StatusExpiryCondition(std::int32_t startValue, bool neverExpires)
        : baseStartValue(startValue), doesNotExpire(neverExpires), currentValue(startValue)
    {
    }

    std::int32_t CurrentValue() const { return currentValue; }
    bool canExpire() const { return !doesNotExpire; }
    /// Exactly at 0 and able to expire. There is no lower bound, so a counter that went below 0 is
    /// never expired again.
    bool isExpired() const { return canExpire() && currentValue == 0; }

    /// Restarts from the start value.
    void Initialize() { currentValue = baseStartValue; }
    void Initialize(std::int32_t newBaseStartValue)
    {
        baseStartValue = newBaseStartValue;
        Initialize();
    }
    /// Takes the start value and the flag of `source` and restarts.
    void Initialize(const StatusExpiryCondition& source)
    {
        doesNotExpire = source.doesNotExpire;
        Initialize(source.baseStartValue);
    }
    /// Lowers the current value by one unless the counter never expires.
    void Decrement()
    {
        if (!doesNotExpire)
            --currentValue;
    }

    BOOST_DESCRIBE_CLASS(StatusExpiryCondition, (), (baseStartValue, doesNotExpire), (), ())

private:
    std::int32_t currentValue = 0;
};
