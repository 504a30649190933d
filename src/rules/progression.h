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

/// Hero tiers follow from the level alone: tier t ends at its cap level.
inline constexpr std::array<int, 7> heroTierCaps{0, 10, 30, 60, 100, 150, 210};
inline constexpr int heroMaxTier = 6;
inline constexpr int heroMaxLevel = 210;
inline constexpr int maxAwaken = 5;

/// The top level of a hero tier: 0, 10, 30, 60, 100, 150, and 210 from tier 6 up.
inline int HeroTierCap(int tier)
{
    return heroTierCaps[static_cast<std::size_t>(std::clamp(tier, 0, heroMaxTier))];
}

/// The tier of a hero level: 0 for level 0 and below, 1 up to 10, 2 up to 30, … 6 up to 210, 7 past it.
inline int HeroTier(int level)
{
    for (int tier = 0; tier <= heroMaxTier; ++tier)
        if (level <= heroTierCaps[static_cast<std::size_t>(tier)])
            return tier;
    return heroMaxTier + 1;
}

/// Gear caps by rarity tier 1 to 5 before awakening; each awaken level adds ten levels.
inline constexpr std::array<int, 6> gearCaps{1, 20, 30, 40, 50, 60};
inline constexpr int gearAwakenLevels = 10;

/// The level cap of gear of a rarity tier (limited to 0 … 5) with `awaken` awaken levels.
inline int GearCap(int tier, int awaken)
{
    return gearCaps[static_cast<std::size_t>(std::clamp(tier, 0, 5))] + awaken * gearAwakenLevels;
}

} // namespace tavorin::rules
