/*
 * Turns authored numbers into integer game values in two ways. Tier amounts blend a minimum and a
 * maximum: GetLerpValue reads the curve through ValueCurve::Evaluate and leaves the blend to the
 * shared rules. Hero and gear stats ignore the maximum and the curve, and grow the minimum by
 * powers of a tier rate. The places where a value is rounded or truncated are part of the result,
 * so merging steps shifts stats.
 */
#include "game/data/definitions/curve_min_max.h"

#include "engine/animation/curve.h"
#include "engine/math/mathf.h"
#include "game/data/definitions/owned_level_tables.h"
#include "rules/progression.h"

#include <algorithm>
#include <cmath>

float ValueCurve::Evaluate(float t) const
{
    // The engine curve is rebuilt from the keys on each call, so a change to keys shows at once,
    // at the cost of a copy per read.
    std::vector<engine::anim::Keyframe> frames;
    frames.reserve(keys.size());
    for (const CurveKey& k : keys)
        frames.push_back({k.time, k.value, k.in, k.out});
    return engine::anim::Curve(std::move(frames)).Evaluate(t);
}

ValueCurve ValueCurve::Linear()
{
    // A key at each tier's position, so tiers read the position itself: the service, which has no curves,
    // charges at exactly that blend, and a cubic segment in floats lands a hair below it (0.2 gives
    // 0.19999999), which truncation turns into one less.
    ValueCurve line;
    for (int tier = 1; tier <= tavorin::rules::heroMaxTier; ++tier) {
        const float t = tavorin::rules::TierPosition(tier);
        line.keys.push_back({t, t, 1, 1});
    }
    return line;
}

CurveMinMax::CurveMinMax(int minValue, int maxValue, std::optional<ValueCurve> valueCurve)
    : _minValue(minValue), _maxValue(maxValue), _valueCurve(std::move(valueCurve))
{
}

int CurveMinMax::GetLerpValue(float lerpVal) const
{
    // Without a curve even the minimum is dropped: 100 to 200 gives 0, not 100.
    if (!_valueCurve)
        return 0;
    return tavorin::rules::CurveAmount(_minValue, _maxValue, _valueCurve->Evaluate(std::clamp(lerpVal, 0.0f, 1.0f)));
}

namespace {

float Power(float base, int exponent)
{
    // With an int exponent std::pow would compute in double; the cast keeps the work in float,
    // which can decide how a borderline value rounds.
    return std::pow(base, static_cast<float>(exponent));
}

} // namespace

int CurveMinMaxByExp_Character::GetValueByLevelMod(int level, int tier, int awaken, float modifier) const
{
    using namespace HeroLevelTable;
    if (tier < 1)
        return 0;
    int rest = std::min(level, ActualMaxLevel) - 1;
    float carry = static_cast<float>(_minValue) * modifier;
    float r = 0;
    for (int t = 0; t < tier; ++t) {
        const auto row = static_cast<std::size_t>(std::min(t, 6));
        rest -= maxLevelArray[row];
        const float growth = tierCombatMutiplierArray[std::min<std::size_t>(row, 5)];
        // A tier the hero has passed counts one less than its full row; in the tier still being
        // climbed, the levels left over in rest are the smaller number.
        const int e = std::min(maxLevelArray[std::min<std::size_t>(row + 1, 6)] - 1, rest);
        r = engine::mathf::Round(carry * Power(growth, e));
        // The next tier grows from the rounded value, so the rounding has to stay inside the loop.
        carry = r * TierMutiplierValue;
    }
    return engine::mathf::RoundToInt(r * Power(AwakenMutiplierValue, awaken));
}

int CurveMinMaxByExp_Equipable::GetValueByLevelMod(int level, int tier, int awaken, float modifier) const
{
    const int t = std::clamp(tier, 1, 5);
    const float b = static_cast<float>(_minValue) * modifier;
    const float growth = HeroLevelTable::tierCombatMutiplierArray[static_cast<std::size_t>(t - 1)];
    int value = engine::mathf::RoundToInt(b * Power(growth, level - 1));
    for (int i = 0; i < awaken; ++i) {
        const int e = i == 0 ? GearLevelTable::PeekMaxLevelInTier(t, 0) - 1 : 10;
        // Each awaken bonus is cut on its own: a grown value of 119 adds 5 of its 5.95, and two
        // such bonuses add 10, not 11.
        value += engine::mathf::TruncateToInt(engine::mathf::Round(b * Power(growth, e)) * 0.05f);
    }
    return value;
}
