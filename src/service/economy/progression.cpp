/*
 * Turns experience into levels and tiers, and looks up caps and costs, using nothing but the rules
 * or curves passed in. CardXp defines the curve, CardLevel searches it, and HeroTier reads the
 * tier off that level, so a change to CardXp moves all three. Out-of-range tiers, rarities and
 * awaken counts are clamped instead of refused.
 */
#include "service/economy/progression.h"

#include <algorithm>
#include <cmath>

namespace tavorin::service::progression {

std::int64_t CardXp(const UpgradeRules& rules, int level)
{
    const std::int64_t steps = std::max(level - 1, 0);
    // Float arithmetic and round-half-even, exactly as the game computes the curve.
    const auto product = static_cast<float>(steps * rules.cardBaseXp);
    return static_cast<std::int64_t>(std::nearbyint(rules.cardXpMultPerLevel * product));
}

int CardLevel(const UpgradeRules& rules, std::int64_t experience)
{
    const int top = rules.heroTierCaps.empty() ? 1 : rules.heroTierCaps.back();
    int level = 1;
    // A total equal to a threshold already reaches that level. The search stops at `top`, so
    // experience beyond it changes nothing.
    while (level < top && CardXp(rules, level + 1) <= experience)
        ++level;
    return level;
}

int HeroTierCap(const UpgradeRules& rules, int tier)
{
    if (rules.heroTierCaps.empty())
        return 1;
    const auto index = static_cast<std::size_t>(std::clamp<int>(tier, 1, static_cast<int>(rules.heroTierCaps.size())));
    return rules.heroTierCaps[index - 1];
}

int HeroTier(const UpgradeRules& rules, std::int64_t experience)
{
    const int level = CardLevel(rules, experience);
    // Each cap belongs to its own tier: with caps 10 and 20, level 10 is tier 1 and level 11 is
    // tier 2.
    for (std::size_t t = 0; t < rules.heroTierCaps.size(); ++t)
        if (level <= rules.heroTierCaps[t])
            return static_cast<int>(t) + 1;
    return static_cast<int>(rules.heroTierCaps.size());
}

int GearLevelCap(const UpgradeRules& rules, int rarity, int awaken)
{
    if (rules.gearLevelCaps.empty())
        return 1;
    const auto index =
        static_cast<std::size_t>(std::clamp<int>(rarity, 0, static_cast<int>(rules.gearLevelCaps.size()) - 1));
    return rules.gearLevelCaps[index] + std::clamp(awaken, 0, rules.maxAwaken) * rules.gearAwakenLevels;
}

std::int64_t CurveAt(const CostCurve& curve, int tier)
{
    const float position = static_cast<float>(std::clamp(tier, 1, 6) - 1) / 5.0f;
    // With min 10 and max 21, tier 2 gives 10 + 11 x 0.2 = 12.2, cut to 12.
    const float value =
        static_cast<float>(curve.minValue) + static_cast<float>(curve.maxValue - curve.minValue) * position;
    return static_cast<std::int64_t>(value);
}

const CostCurve& CurveOf(const std::vector<CostCurve>& curves, int rarity)
{
    // `curves` must not be empty. The returned reference lives only as long as the caller's
    // vector.
    const auto index = static_cast<std::size_t>(std::clamp<int>(rarity, 0, static_cast<int>(curves.size()) - 1));
    return curves[index];
}

} // namespace tavorin::service::progression
