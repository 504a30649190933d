/*
 * Maps levels to tier caps through the shared rules and prices a hero as power-up fodder.
 */
#include "game/data/definitions/owned_level_tables.h"

#include "engine/math/mathf.h"
#include "rules/progression.h"

#include <algorithm>
#include <cmath>

int HeroLevelTable::PeekMaxLevelInTier(int tier)
{
    return tavorin::rules::HeroTierCap(tier);
}

int HeroLevelTable::ScapForXPValue(int level, int receiverTier)
{
    // Level 35 for receiver tier 2 has factor 0.5, so the tiers pay 50, 200 and 75, each cut to an
    // integer before adding: 325.
    const float factor = std::exp2(static_cast<float>(1 - receiverTier));
    int remaining = std::min(level, ActualMaxLevel);
    int total = 0;
    int rate = ScrapForXPBaseValue;
    for (std::size_t t = 1; remaining > 0 && t < maxLevelArray.size(); ++t, rate += 10) {
        const int levels = std::min(remaining, maxLevelArray[t]);
        total += engine::mathf::TruncateToInt(factor * static_cast<float>(rate * levels));
        remaining -= maxLevelArray[t];
    }
    return total;
}

int GearLevelTable::PeekMaxLevelInTier(int tier, int awaken)
{
    return tavorin::rules::GearCap(tier, awaken);
}
