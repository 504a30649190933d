#pragma once

#include "rules/progression.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace tavorin::service {

/// A linear cost curve from tier 1 (minimum) to tier 6 (maximum), one per rarity.
struct CostCurve {
    std::int64_t minValue = 0;
    std::int64_t maxValue = 0;
};

/// What one power-up chip costs and gives.
struct PowerUpChip {
    std::string itemId;
    std::int64_t scrapCost = 0; ///< Rerozode per chip
    std::int64_t baseXp = 0;    ///< experience per chip for a tier 1 receiver
};

/// The numbers of hero and gear upgrades: from content/title/upgrades.json, from the game's definitions where
/// they hold the number (card curve, chips, cost curves, awakening module, rarities, fragments) and from the shared
/// rules (tier and gear caps).
struct UpgradeRules {
    std::int64_t cardBaseXp = 100;
    float cardXpMultPerLevel = 1.0f;
    std::vector<int> heroTierCaps;  ///< top level of tiers 1 .. 6
    std::vector<int> gearLevelCaps; ///< level cap by rarity before awakening
    int gearAwakenLevels = 10;
    int maxAwaken = 5;
    std::map<std::string, int> rarities; ///< catalog hero or gear item id to rarity (0 = common)
    std::vector<PowerUpChip> chips;
    std::vector<int> boostPercentages;
    std::vector<std::int64_t> boostWeights;
    std::int64_t boostGemCost = 100;

    std::string rankUpCurrency;
    std::map<std::string, std::string> rankUpMaterials; ///< hero item id to the material its rank-up takes
    std::vector<CostCurve> rankUpCurrencyCurves, rankUpMaterialCurves, rankUpFragmentCurves;
    std::string awakenCurrency;
    std::string awakenModule;
    std::vector<CostCurve> awakenCurrencyCurves, awakenModuleCurves, awakenFragmentCurves;
    std::string gearAwakenCurrency;
    std::vector<CostCurve> gearAwakenCurrencyCurves;

    std::map<std::string, std::string> fragments;         ///< hero item id to its fragment item id
    std::map<std::string, std::int64_t> fragmentsPerHero; ///< hero item id to the fragments its recipe asks
    std::vector<std::int64_t> fragmentsFromHero;          ///< by hero tier - 1

    // The formulas are the shared rules; these feed them this file's numbers.

    /// Total experience that reaches card level `level`.
    std::int64_t CardXp(int level) const
    {
        return rules::CardExperience(static_cast<int>(cardBaseXp), cardXpMultPerLevel, level);
    }
    /// The top level a hero can reach: the last tier's cap.
    int TopLevel() const { return heroTierCaps.empty() ? 1 : heroTierCaps.back(); }
    /// The card level of a total experience (from 1), capped at the top level.
    int CardLevel(std::int64_t experience) const
    {
        return rules::CardLevel(static_cast<int>(cardBaseXp), cardXpMultPerLevel, experience, TopLevel());
    }
    /// A hero's tier (1 .. the last tier) follows from its experience alone.
    int HeroTier(std::int64_t experience) const { return rules::HeroTier(heroTierCaps, CardLevel(experience)); }
    /// The top level of a hero tier.
    int HeroTierCap(int tier) const { return rules::HeroTierCap(heroTierCaps, tier); }
    /// The gear level cap: the rarity's cap plus the awaken levels.
    int GearLevelCap(int rarity, int awaken) const
    {
        return rules::GearCap(gearLevelCaps, gearAwakenLevels, rarity + 1, awaken);
    }
    /// A cost curve of a rarity (the last one past the list) at a tier, or 0 without curves.
    static std::int64_t CostAt(const std::vector<CostCurve>& curves, int rarity, int tier)
    {
        if (curves.empty())
            return 0;
        const auto& curve =
            curves[static_cast<std::size_t>(std::clamp<int>(rarity, 0, static_cast<int>(curves.size()) - 1))];
        return rules::CurveAmount(curve.minValue, curve.maxValue, rules::TierPosition(tier));
    }
    /// The experience a power-up chip gives an item of a tier.
    static std::int64_t ChipExperience(const PowerUpChip& chip, int receiverTier)
    {
        return rules::FodderExperience(static_cast<int>(chip.baseXp), receiverTier);
    }

    int Rarity(const std::string& itemId) const
    {
        auto found = rarities.find(itemId);
        return found == rarities.end() ? 0 : found->second;
    }
    const PowerUpChip* Chip(const std::string& itemId) const
    {
        for (const auto& chip : chips)
            if (chip.itemId == itemId)
                return &chip;
        return nullptr;
    }
};

} // namespace tavorin::service
