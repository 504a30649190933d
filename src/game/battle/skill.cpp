/*
 * Checks whether a skill may fire and whether it is hostile, and makes the per-unit copy of an
 * active skill.
 */
#include "game/battle/skill.h"

#include <algorithm>

bool Skill::isSkillEffectsValid() const
{
    // all_of is true for an empty list, so emptiness is tested separately.
    return !_effects.empty() && std::ranges::all_of(_effects, [](const auto& e) { return e.isEffectValid(); });
}

bool ActiveSkill::hasHostileEffect() const
{
    return std::ranges::any_of(_effects, [](const auto& e) { return e.isHostile; });
}

ActiveSkill ActiveSkill::CopyForUnit(const ActiveSkill& source)
{
    ActiveSkill copy;
    copy._effects = source._effects;
    copy.debugName = source.debugName;
    copy.displayIcon = source.displayIcon;
    copy.desription = source.desription;
    copy._worldVFX = source._worldVFX;
    copy._requiredPoints = source._requiredPoints;
    return copy;
}
