/*
 * Works out a tier's next-level experience in 64 bits, then saturates to int.
 */
#include "game/data/definitions/xp_master.h"

#include "rules/progression.h"

#include <cstdint>

int XPTier::GetNextLevelXP(int currentLevel) const
{
    const std::int64_t perLevel = _baseXPPerLevel;
    return tavorin::rules::Saturate(_baseXPRequirement + currentLevel * perLevel * perLevel);
}
