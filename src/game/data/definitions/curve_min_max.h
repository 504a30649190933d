#pragma once

#include <boost/describe/class.hpp>
#include <optional>
#include <vector>

/// One key of an authored curve, with the slopes going in and coming out.
struct CurveKey {
    float time = 0;
    float value = 0;
    float in = 0;
    float out = 0;

    BOOST_DESCRIBE_CLASS(CurveKey, (), (time, value, in, out), (), ())
};

/// An authored curve over 0 … 1, written as its keys: {"keys": [{"time": 0, "value": 0, "out": 1}, …]}.
struct ValueCurve {
    std::vector<CurveKey> keys;

    float Evaluate(float t) const;
    /// The straight line from (0, 0) to (1, 1), keyed at every tier position so tiers read exact values.
    static ValueCurve Linear();

    BOOST_DESCRIBE_CLASS(ValueCurve, (), (keys), (), ())
};

/// A value between a minimum and a maximum, shaped by a curve: requirement amounts and gold costs
/// by tier, and the minimum that hero and gear stat curves grow from.
class CurveMinMax {
public:
    int _minValue = 1;
    int _maxValue = 1000;
    /// Absent (null) makes every value 0.
    std::optional<ValueCurve> _valueCurve = ValueCurve::Linear();

    CurveMinMax() = default;
    CurveMinMax(int minValue, int maxValue, std::optional<ValueCurve> valueCurve);

    int MinValue() const { return _minValue; }
    int MaxValue() const { return _maxValue; }

    /// The integer part of min + (max − min) × curve(t), t clamped to 0 … 1; the curve itself may go
    /// below 0 or above 1.
    int GetLerpValue(float lerpVal) const;

    BOOST_DESCRIBE_CLASS(CurveMinMax, (), (_minValue, _maxValue, _valueCurve), (), ())
};

/// Requirement amounts and gold costs by tier.
class CurveMinMaxByTierRequirement : public CurveMinMax {
public:
    using CurveMinMax::CurveMinMax;
    BOOST_DESCRIBE_CLASS(CurveMinMaxByTierRequirement, (CurveMinMax), (), (), ())
};

/// A hero stat: only the minimum counts; it grows with level, tier and awaken level.
class CurveMinMaxByExp_Character : public CurveMinMax {
public:
    using CurveMinMax::CurveMinMax;

    /// The stat of a hero at level L (cumulative, capped at 210), tier T and awaken A, with the
    /// minimum scaled by `modifier`. 0 below tier 1.
    int GetValueByLevelMod(int level, int tier, int awaken, float modifier) const;

    BOOST_DESCRIBE_CLASS(CurveMinMaxByExp_Character, (CurveMinMax), (), (), ())
};

/// A gear stat: the minimum is the base value of the gear growth rule, which every gear stat follows.
class CurveMinMaxByExp_Equipable : public CurveMinMax {
public:
    using CurveMinMax::CurveMinMax;
    explicit CurveMinMaxByExp_Equipable(int minValue) { _minValue = minValue; }

    /// Minimum × modifier grown per level at the tier's rate, plus 5 % of the value at the tier's top
    /// for the first awaken level and 5 % of the value at level 11 for each further one. Tiers outside
    /// 1 … 5 are limited to that range.
    int GetValueByLevelMod(int level, int tier, int awaken, float modifier) const;

    BOOST_DESCRIBE_CLASS(CurveMinMaxByExp_Equipable, (CurveMinMax), (), (), ())
};
