/*
 * Computes eased progress from formulas written once per family. Evaluate settles the two ends and
 * Linear directly, then splits the enum value into a family and a form, and Shape derives the out
 * and in-out forms from the family's "in" curve. This arithmetic and the name lookups both depend
 * on the order of the enum.
 */
#include "engine/animation/ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace engine::anim {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

float OutBounce(float t)
{
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    // Four parabolas with lows at 0, 0.75, 0.9375 and 0.984375. As n equals d * d, neighbouring
    // arcs meet at exactly 1, and the last one ends there at t = 1.
    if (t < 1 / d)
        return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float InElastic(float t, float amplitude)
{
    // An amplitude below 1 would put 1 / a outside the domain of asin.
    const float a = std::max(amplitude, 1.0f);
    constexpr float period = 0.3f;
    // The phase shift that makes the curve end at 1: at t = 1 the sine term becomes a * sin(asin(1
    // / a)).
    const float s = period / (2 * pi) * std::asin(1 / a);
    t -= 1;
    return -(a * std::pow(2.0f, 10 * t) * std::sin((t - s) * (2 * pi) / period));
}

float OutElastic(float t, float amplitude)
{
    return 1 - InElastic(1 - t, amplitude);
}

float Power(float t, float p)
{
    return std::pow(t, p);
}

// In, out and in-out forms of one "in" curve.
template <class In> float Shape(int form, float t, In in)
{
    // The out form is the in curve turned by half a circle, and in-out joins both at half size.
    // For a square, in-out gives 0.5 * 0.5 / 2 = 0.125 at 0.25 and 1 - 0.125 = 0.875 at 0.75.
    switch (form) {
    case 0:
        return in(t);
    case 1:
        return 1 - in(1 - t);
    default:
        return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

// Must list the names in the order of the Ease enum, because an index here is cast to an Ease and
// back.
constexpr std::array<std::string_view, 31> names = {
    "Linear",    "InSine",     "OutSine",    "InOutSine",    "InQuad",     "OutQuad",   "InOutQuad",  "InCubic",
    "OutCubic",  "InOutCubic", "InQuart",    "OutQuart",     "InOutQuart", "InQuint",   "OutQuint",   "InOutQuint",
    "InExpo",    "OutExpo",    "InOutExpo",  "InCirc",       "OutCirc",    "InOutCirc", "InBack",     "OutBack",
    "InOutBack", "InElastic",  "OutElastic", "InOutElastic", "InBounce",   "OutBounce", "InOutBounce"};

} // namespace

float Evaluate(Ease ease, float t, float overshoot)
{
    // The ends are returned outright, as some formulas miss them: the exponential one would give
    // 2^-10 at 0.
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    if (ease == Ease::Linear)
        return t;
    // Past Linear, the eases come in threes: in, out, in-out. InOutCubic is 9, so index 8 gives
    // family 2 and form 2, and the power below is 2 + 1 = 3.
    const int index = static_cast<int>(ease) - 1;
    const int family = index / 3;
    const int form = index % 3;
    switch (family) {
    case 0:
        return Shape(form, t, [](float x) { return 1 - std::cos(x * pi / 2); });
    case 1:
    case 2:
    case 3:
    case 4: {
        const auto p = static_cast<float>(family + 1);
        return Shape(form, t, [p](float x) { return Power(x, p); });
    }
    case 5:
        return Shape(form, t, [](float x) { return x <= 0 ? 0.0f : std::pow(2.0f, 10 * (x - 1)); });
    case 6:
        return Shape(form, t, [](float x) { return 1 - std::sqrt(1 - x * x); });
    case 7: {
        // The in-out form of the classic back ease uses a wider swing on each half.
        const float s = form == 2 ? overshoot * 1.525f : overshoot;
        return Shape(form, t, [s](float x) { return x * x * ((s + 1) * x - s); });
    }
    case 8:
        if (form == 0)
            return InElastic(t, overshoot);
        if (form == 1)
            return OutElastic(t, overshoot);
        // Equals the in-out form of Shape, since OutElastic(2t - 1) is 1 - InElastic(2 - 2t).
        return t < 0.5f ? InElastic(2 * t, overshoot) / 2 : 0.5f + OutElastic(2 * t - 1, overshoot) / 2;
    default:
        // Bounce is defined by its out curve, so the in curve is mirrored from it; the out form of
        // Shape mirrors it back.
        return Shape(form, t, [](float x) { return 1 - OutBounce(1 - x); });
    }
}

std::optional<Ease> EaseFromName(std::string_view name)
{
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name)
            return static_cast<Ease>(i);
    return std::nullopt;
}

std::string_view NameOf(Ease ease)
{
    // A value outside the enum throws std::out_of_range.
    return names.at(static_cast<std::size_t>(ease));
}

} // namespace engine::anim
