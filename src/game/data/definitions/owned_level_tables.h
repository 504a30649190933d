#pragma once

#include "rules/progression.h"

#include <array>

/// The level tables of owned heroes: a hero's level is cumulative over its tiers (tier 1 is levels
/// 1 to 10, tier 2 levels 11 to 30, … tier 6 levels 151 to 210).
namespace HeroLevelTable {

inline constexpr int ActualMaxLevel = tavorin::rules::heroMaxLevel;
inline constexpr int MaxAwaken = tavorin::rules::maxAwaken;
inline constexpr int MaxTier = tavorin::rules::heroMaxTier;
inline constexpr int ScrapForXPBaseValue = 10;
inline constexpr float TierMutiplierValue = 1.1f;
inline constexpr float AwakenMutiplierValue = 1.2f;
/// Entry t: the levels that tier t adds (0, 10, 20, … 60), from the shared tier caps.
inline constexpr std::array<int, 7> maxLevelArray = [] {
    std::array<int, 7> levels{};
    for (std::size_t t = 1; t < levels.size(); ++t)
        levels[t] = tavorin::rules::heroTierCaps[t] - tavorin::rules::heroTierCaps[t - 1];
    return levels;
}();
/// Entry t: the per-level growth base of tier t + 1.
inline constexpr std::array<float, 6> tierCombatMutiplierArray{1.016f, 1.015f, 1.014f, 1.013f, 1.012f, 1.011f};

/// The top level of a tier: 0, 10, 30, 60, 100, 150, then 210 from tier 6 up.
int PeekMaxLevelInTier(int tier);
/// The experience a hero of `level` gives as power-up fodder to a receiver of `receiverTier`:
/// each tier's levels pay 10, 20, 30 … apiece, halved for each receiver tier above 1. Levels past
/// 210 are not counted.
int ScapForXPValue(int level, int receiverTier);

} // namespace HeroLevelTable

/// The level caps of owned gear: gear tiers are 1 to 5, and each awaken level adds 10 levels.
namespace GearLevelTable {

inline constexpr int AwakenLvlIncrease = tavorin::rules::gearAwakenLevels;
/// Entry t: the level cap of tier t before awakening.
inline constexpr std::array<int, 6> maxLevelArray = tavorin::rules::gearCaps;

/// The cap of a tier (limited to 0 … 5) with `awaken` awaken levels.
int PeekMaxLevelInTier(int tier, int awaken);

} // namespace GearLevelTable
