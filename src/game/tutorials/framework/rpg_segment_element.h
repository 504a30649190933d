#pragma once

#include <cstdint>
#include <initializer_list>
#include <ranges>

namespace KTR::Tutorials {

/// The elements of the battle screen that a battle tutorial points at, as bits: the six hero
/// portraits, the six enemies, the affinity chart, the manipulation meter, auto, pause, and the
/// six enemies' health bars and countdowns.
enum class RpgSegmentElement : std::int32_t {
    NONE = 0,
    CHAR1 = 1 << 0,
    CHAR2 = 1 << 1,
    CHAR3 = 1 << 2,
    CHAR4 = 1 << 3,
    CHAR5 = 1 << 4,
    CHAR6 = 1 << 5,
    CHARS = 63,
    ENEM1 = 1 << 6,
    ENEM2 = 1 << 7,
    ENEM3 = 1 << 8,
    ENEM4 = 1 << 9,
    ENEM5 = 1 << 10,
    ENEM6 = 1 << 11,
    ENEMS = 4032,
    AFFI = 1 << 12,
    MNPL = 1 << 13,
    AUTO = 1 << 14,
    PAUSE = 1 << 15,
    ENEMHP1 = 1 << 16,
    ENEMHP2 = 1 << 17,
    ENEMHP3 = 1 << 18,
    ENEMHP4 = 1 << 19,
    ENEMHP5 = 1 << 20,
    ENEMHP6 = 1 << 21,
    ENEMHPS = 4128768,
    ENEMCD1 = 1 << 22,
    ENEMCD2 = 1 << 23,
    ENEMCD3 = 1 << 24,
    ENEMCD4 = 1 << 25,
    ENEMCD5 = 1 << 26,
    ENEMCD6 = 1 << 27,
    ENEMCDS = 264241152,
    UI = 268431423,
    ALL = 268435455,
};

constexpr RpgSegmentElement operator|(RpgSegmentElement a, RpgSegmentElement b)
{
    return static_cast<RpgSegmentElement>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

constexpr RpgSegmentElement operator&(RpgSegmentElement a, RpgSegmentElement b)
{
    return static_cast<RpgSegmentElement>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}

} // namespace KTR::Tutorials

namespace ExtensionMethods {

using KTR::Tutorials::RpgSegmentElement;

constexpr std::int32_t ToInt(RpgSegmentElement e)
{
    return static_cast<std::int32_t>(e);
}

constexpr RpgSegmentElement ToRpgSegmentElement(std::int32_t value)
{
    return static_cast<RpgSegmentElement>(value);
}

/// The bitwise union of the elements; NONE for none.
template <std::ranges::input_range R> constexpr RpgSegmentElement ToMergedRpgSegmentElement(const R& elements)
{
    RpgSegmentElement merged = RpgSegmentElement::NONE;
    for (RpgSegmentElement e : elements)
        merged = merged | e;
    return merged;
}

constexpr RpgSegmentElement ToMergedRpgSegmentElement(std::initializer_list<RpgSegmentElement> elements)
{
    RpgSegmentElement merged = RpgSegmentElement::NONE;
    for (RpgSegmentElement e : elements)
        merged = merged | e;
    return merged;
}

/// Whether `e` and `f` share a bit.
constexpr bool IsElement(RpgSegmentElement e, RpgSegmentElement f)
{
    return (ToInt(e) & ToInt(f)) > 0;
}

/// The index of the highest set bit of a positive value; -1 for zero or a negative value.
constexpr int GetPositionOfFirstSetBit(RpgSegmentElement e)
{
    const std::int32_t value = ToInt(e);
    for (int k = 0; k < 32; ++k)
        if ((value >> k) == 1)
            return k;
    return -1;
}

/// The slot 0..5 of an element within its group (portraits, enemies, health bars, countdowns); the
/// single elements give their own bit index.
constexpr int ToLocalIndex(RpgSegmentElement e)
{
    std::int32_t value = ToInt(e);
    if (IsElement(e, RpgSegmentElement::CHARS))
        ;
    else if (IsElement(e, RpgSegmentElement::ENEMS))
        value >>= 6;
    else if (IsElement(e, RpgSegmentElement::ENEMHPS))
        value >>= 16;
    else if (IsElement(e, RpgSegmentElement::ENEMCDS))
        value >>= 22;
    return GetPositionOfFirstSetBit(ToRpgSegmentElement(value));
}

} // namespace ExtensionMethods
