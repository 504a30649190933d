#pragma once

// The progression rules that the game and the service both apply. Plain functions over numbers that
// each side reads from content/, so a player's level, energy cap, card level and caps come out the same
// on the phone and on the server. No engine, no storage: both sides include this header.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>

namespace tavorin::rules {

inline int Saturate(std::int64_t value)
{
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// The nearest integer of a 32-bit float, halves to even; saturated to 32 bits, NaN gives 0.
inline int RoundHalfEven(float value)
{
    const double rounded = std::nearbyint(static_cast<double>(value));
    if (std::isnan(rounded))
        return 0;
    return static_cast<int>(std::clamp(rounded, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

/// The energy cap of an account level: base + level x perLevel.
inline int MaxEnergy(std::int64_t base, std::int64_t perLevel, int level)
{
    return Saturate(base + static_cast<std::int64_t>(level) * perLevel);
}

/// The account level of an experience total by a table whose entry L - 1 is the total at which level L is
/// reached (the first entry is 0). Below 0 the level is 1; past the table's end it stays at its last level.
inline int AccountLevel(std::span<const std::int64_t> table, std::int64_t experience)
{
    const auto above = std::upper_bound(table.begin(), table.end(), experience);
    return std::max(1, static_cast<int>(above - table.begin()));
}

/// The account curve that the level table is made from: step k is round(scale^k x base) in 32-bit
/// floats, the running total of the steps is what one level needs, and level k + 1 starts where the sum
/// of those totals passes. Sums are 64-bit, so no experience of 32 bits can overflow them.
struct AccountCurve {
    int base = 150;
    float scale = 1.2f;

    /// The experience at which `level` starts: 0 for level 1 and below.
    std::int64_t LevelStart(int level) const
    {
        std::int64_t total = 0;
        std::int64_t sum = 0;
        for (int k = 0; k + 1 < level && sum <= std::numeric_limits<std::int32_t>::max(); ++k) {
            total += RoundHalfEven(std::pow(scale, static_cast<float>(k)) * static_cast<float>(base));
            sum += total;
        }
        return sum;
    }

    /// The level of an experience total: 0 below 0, else the count of steps until the sum passes it.
    int LevelOf(std::int64_t experience) const
    {
        if (experience < 0)
            return 0;
        std::int64_t total = 0;
        std::int64_t sum = 0;
        int k = 0;
        // A curve that no longer grows (base 0, or steps that round to 0) would never pass; its top is
        // the last level that 32 bits can name.
        while (sum <= experience && k < std::numeric_limits<int>::max()) {
            const int step = RoundHalfEven(std::pow(scale, static_cast<float>(k)) * static_cast<float>(base));
            if (step <= 0 && total <= 0)
                return std::max(k, 1);
            total += step;
            sum += total;
            ++k;
        }
        return k;
    }
};

/// The experience total at which a hero or gear card reaches `level`: round(mult x ((level - 1) x base)).
inline int CardExperience(int base, float mult, int level)
{
    const std::int64_t steps = std::max(level - 1, 0);
    const auto product = static_cast<float>(Saturate(steps * base));
    return RoundHalfEven(mult * product);
}

/// The card level of an experience total: the highest level whose start is at most the total, from 1, and
/// no higher than `topLevel`.
inline int CardLevel(int base, float mult, std::int64_t experience, int topLevel = std::numeric_limits<int>::max())
{
    int level = 1;
    while (level < topLevel && CardExperience(base, mult, level + 1) <= experience &&
           CardExperience(base, mult, level + 1) > CardExperience(base, mult, level))
        ++level;
    return level;
}

/// Hero tiers follow from the level alone: tier t ends at its cap level.
/// The passes of a dungeon kind that count as full: the game shows a balance against it and the backend
/// recharges a pass up to it.
inline constexpr int dungeonPassCap = 5;

/// The most turns that still earn one, two and three stars on a level; every level shares them.
inline constexpr std::array<int, 3> starTurnCounts{2147483647, 11, 6};

/// A slot of the power-up's experience boost: the percent it adds and its weight in the draw.
struct BoostSlot {
    int percent = 0;
    int weight = 1;
};
/// The boost slots in the order of the boost index that the backend rolls and the roulette shows.
inline constexpr std::array<BoostSlot, 6> boostSlots{{{5, 30}, {10, 30}, {20, 20}, {30, 10}, {50, 7}, {100, 3}}};
/// The gems one re-roll of the boost costs.
inline constexpr int boostRerollGems = 100;

inline constexpr std::array<int, 7> heroTierCaps{0, 10, 30, 60, 100, 150, 210};
inline constexpr int heroMaxTier = 6;
inline constexpr int heroMaxLevel = 210;
inline constexpr int maxAwaken = 5;

/// The tier of a hero level by the top levels of tiers 1, 2, …: 0 for level 0 and below, t for a level up
/// to the cap of tier t, one past the last tier beyond its cap.
inline int HeroTier(std::span<const int> tierCaps, int level)
{
    if (level <= 0)
        return 0;
    const auto tier = std::ranges::find_if(tierCaps, [level](int cap) { return level <= cap; });
    return static_cast<int>(tier - tierCaps.begin()) + 1;
}

/// The top level of a hero tier by the same caps: 0 below tier 1, the last cap past the last tier.
inline int HeroTierCap(std::span<const int> tierCaps, int tier)
{
    if (tier < 1 || tierCaps.empty())
        return 0;
    return tierCaps[static_cast<std::size_t>(std::min<std::size_t>(static_cast<std::size_t>(tier), tierCaps.size()) -
                                             1)];
}

/// The top level of a hero tier: 0, 10, 30, 60, 100, 150, and 210 from tier 6 up.
inline int HeroTierCap(int tier)
{
    return HeroTierCap(std::span(heroTierCaps).subspan(1), tier);
}

/// The tier of a hero level: 0 for level 0 and below, 1 up to 10, 2 up to 30, … 6 up to 210, 7 past it.
inline int HeroTier(int level)
{
    return HeroTier(std::span(heroTierCaps).subspan(1), level);
}

/// Gear caps by rarity tier 1 to 5 before awakening; each awaken level adds ten levels.
inline constexpr std::array<int, 6> gearCaps{1, 20, 30, 40, 50, 60};
inline constexpr int gearAwakenLevels = 10;

/// The level cap of gear by the caps of rarity tiers 1, 2, … before awakening: the cap of `tier` (the last
/// one past the list, 1 below tier 1) plus `awakenLevels` for each awaken level, held to 0 … maxAwaken.
inline int GearCap(std::span<const int> capsByTier, int awakenLevels, int tier, int awaken)
{
    const int base = tier < 1 || capsByTier.empty()
                         ? 1
                         : capsByTier[std::min(static_cast<std::size_t>(tier), capsByTier.size()) - 1];
    return base + std::clamp(awaken, 0, maxAwaken) * awakenLevels;
}

/// The level cap of gear of a rarity tier (limited to 0 … 5) with `awaken` awaken levels.
inline int GearCap(int tier, int awaken)
{
    return GearCap(std::span(gearCaps).subspan(1), gearAwakenLevels, tier, awaken);
}

/// Where a tier stands on a cost curve that runs from tier 1 to tier 6: (tier − 1) / 5, the tier held to 1 … 6.
inline float TierPosition(int tier)
{
    return static_cast<float>(std::clamp(tier, 1, heroMaxTier) - 1) / 5.0f;
}

/// A cost between a minimum and a maximum at a blend factor: the integer part of min + (max − min) × blend,
/// in 32-bit floats, saturated. The blend is the curve's value (the position itself on a straight curve).
inline int CurveAmount(std::int64_t minValue, std::int64_t maxValue, float blend)
{
    const float value = static_cast<float>(minValue) + static_cast<float>(maxValue - minValue) * blend;
    if (std::isnan(value))
        return 0;
    return static_cast<int>(std::clamp(static_cast<double>(value), static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

/// The row of the rank-up gold curves that a rarity pays: Epic (3) pays the Rare row and rarity 5 the Epic one.
inline int RankUpGoldRow(int rarity)
{
    return rarity == 3 ? 2 : rarity == 5 ? 3 : rarity;
}

/// The experience a power-up material of `baseValue` gives a card of `receiverTier`: the base halved for
/// each tier above 1, rounded half to even.
inline int FodderExperience(int baseValue, int receiverTier)
{
    return RoundHalfEven(std::exp2(static_cast<float>(1 - receiverTier)) * static_cast<float>(baseValue));
}

} // namespace tavorin::rules
