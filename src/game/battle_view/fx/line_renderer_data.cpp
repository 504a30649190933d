/*
 * Builds the keys for a line's width, colour and alpha from the place of a tip, 0 to 1 along the
 * line. The keys beside the tip are clamped to the two bounds, while the outer keys stay at 0 and
 * 1. Width keys go through AddKey, which drops repeated times and sorts; colour and alpha keys are
 * returned in the order they are written.
 */
#include "game/battle_view/fx/line_renderer_data.h"

#include <algorithm>

namespace {

engine::Color Blend(engine::Color a, engine::Color b, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

void AddKey(engine::render::Curve& curve, float time, float value)
{
    // The first key at a time wins and the comparison is exact, so the order of the AddKey calls
    // decides which value stays.
    const bool taken =
        std::ranges::any_of(curve.keys, [time](const engine::render::Curve::Key& k) { return k.time == time; });
    if (taken)
        return;
    curve.keys.push_back({time, value});
    std::ranges::sort(curve.keys, {}, &engine::render::Curve::Key::time);
}

} // namespace

float CustomLineRendererData::GetClampedTimeValue(float f) const
{
    return std::clamp(f, _value_min_f, _value_max_f);
}

engine::render::Curve CustomLineWidthData::GetWidthCurve(float time) const
{
    // With the defaults, a tip at 0.5 gives widths 0.1, 0.5, 1, 0.5, 0.1 at times 0, 0.4, 0.5,
    // 0.6, 1. A tip at 0 keeps three keys, at 0, 0.1 and 1, because the start key already holds
    // the tip's time.
    engine::render::Curve curve;
    AddKey(curve, 0, _lineWidth_startSize);
    AddKey(curve, GetClampedTimeValue(time - _lineWidth_tipRadius), _lineWidth_tipSize);
    AddKey(curve, time, 1);
    AddKey(curve, GetClampedTimeValue(time + _lineWidth_tipRadius), _lineWidth_tipSize);
    AddKey(curve, 1, _lineWidth_endSize);
    return curve;
}

engine::Color CustomColorGradientData::GetStartColor(float time) const
{
    // The end colour at time 0, the tip colour at time 1; GetEndColor runs the other way.
    return Blend(_endColors, _tipColor, time);
}

engine::Color CustomColorGradientData::GetEndColor(float time) const
{
    return Blend(_tipColor, _endColors, time);
}

float CustomColorGradientData::GetStartAlpha(float time) const
{
    // Full until time 0.5, then falls to 0 at time 1: at 0.75 it is 0.5.
    return 1 - std::clamp(2 * time - 1, 0.0f, 1.0f);
}

float CustomColorGradientData::GetEndAlpha(float time) const
{
    return std::clamp(2 * time - 1, 0.0f, 1.0f);
}

std::vector<engine::render::Curve::Key> CustomColorGradientData::GetGradientAlphaKeys(float time) const
{
    const float m = GetAlphaMultiplier(time);
    const float startAlpha = GetStartAlpha(time) * m;
    const float tip = _alphaTip * m;
    auto at = [this](float t) { return GetClampedTimeValue(t); };
    // Times never fall while the radius is not negative, so no sort is needed. A tip at 0.5 with
    // the defaults gives 0, 0.3, 0.4, 0.5, 0.6, 0.7, 1; near an end several keys share a bound.
    return {{0, startAlpha},
            {at(time - _tipRadius - 0.1f), startAlpha},
            {at(time - _tipRadius), tip},
            {at(time), tip},
            {at(time + _tipRadius), tip},
            {at(time + _tipRadius + 0.1f), tip * m},
            {1, tip * m}};
}

std::vector<engine::render::Gradient::Key> CustomColorGradientData::GetGradientColorKeys(float time) const
{
    auto at = [this](float t) { return GetClampedTimeValue(t); };
    return {{0, GetStartColor(time)},      {at(time - _tipRadius - 0.1f), GetStartColor(time)},
            {at(time - 0.11f), _tipColor}, {at(time), _tipColor},
            {at(time + 0.1f), _tipColor},  {at(time + _tipRadius + 0.1f), GetEndColor(time)},
            {1, GetEndColor(time)}};
}

CustomColorGradientData::Gradient CustomColorGradientData::GetColorGradient(float time) const
{
    return GetColorGradient(time, GetGradientColorKeys(time));
}

CustomColorGradientData::Gradient
CustomColorGradientData::GetColorGradient(float time,
                                          std::vector<engine::render::Gradient::Key> overrideColorKeys) const
{
    Gradient g;
    g.alpha.keys = GetGradientAlphaKeys(time);
    g.color.keys = std::move(overrideColorKeys);
    return g;
}
