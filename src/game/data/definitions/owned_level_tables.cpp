#include "game/data/definitions/owned_level_tables.h"

#include "engine/math/mathf.h"

#include <algorithm>
#include <cmath>

int HeroLevelTable::PeekMaxLevelInTier(int tier)
{
    int sum = 0;
    for (int t = 0; t <= std::min(tier, static_cast<int>(maxLevelArray.size()) - 1); ++t)
        sum += maxLevelArray[static_cast<std::size_t>(t)];
    return sum;
}

int HeroLevelTable::ScapForXPValue(int level, int receiverTier)
{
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
    const int t = std::clamp(tier, 0, static_cast<int>(maxLevelArray.size()) - 1);
    return maxLevelArray[static_cast<std::size_t>(t)] + awaken * AwakenLvlIncrease;
}
