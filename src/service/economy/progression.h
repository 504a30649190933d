#pragma once

#include "service/content/upgrade_rules.h"

#include <cstdint>

namespace tavorin::service::progression {

// The card and gear level formulas the game uses, on the service's side. The game's own copies live in
// its definitions; these read the same numbers from content/title/upgrades.json.

/// Total experience that reaches card level `level`: round(mult x (level - 1) x base).
std::int64_t CardXp(const UpgradeRules& rules, int level);
/// The card level of a total experience (from 1), capped at the top tier's last level.
int CardLevel(const UpgradeRules& rules, std::int64_t experience);
/// A hero's tier (1 .. 6) follows from its experience alone.
int HeroTier(const UpgradeRules& rules, std::int64_t experience);
/// The top level of a hero tier.
int HeroTierCap(const UpgradeRules& rules, int tier);
/// The gear level cap: the rarity's cap plus the awaken levels.
int GearLevelCap(const UpgradeRules& rules, int rarity, int awaken);
/// A cost curve's value at a tier: min + (max - min) x (tier - 1) / 5, truncated; tiers are held to 1 .. 6.
std::int64_t CurveAt(const CostCurve& curve, int tier);
/// The curve of a rarity, the last one for rarities past the list.
const CostCurve& CurveOf(const std::vector<CostCurve>& curves, int rarity);

} // namespace tavorin::service::progression
