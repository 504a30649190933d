/*
 * Counts of three or fewer return the base value; with base 1 and bonus 0.5, five tiles give 2.
 */
#include "game/battle/units/match_damage_formula.h"

float MatchDamageFormula::Value(const MatchValueGroup& group, int tileCount)
{
    if (tileCount < MIN_MATCH_COUNT + 1)
        return group.baseValue;
    return group.baseValue + group.bonusValue * static_cast<float>(tileCount - MIN_MATCH_COUNT);
}
