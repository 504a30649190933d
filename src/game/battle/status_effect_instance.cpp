/*
 * Sorts an instruction by the type of definition it refers to, and formats its multiplier for
 * display.
 */
#include "game/battle/status_effect_instance.h"

#include "game/battle/status_effect_object.h"
#include "game/board/tile_status_effect_data.h"

#include <fmt/format.h>

std::string StatusEffectInstance_AttributeModifiers::percentModifierString() const
{
    // Rounded to one decimal: 0.3333 reads "33.3 %".
    return fmt::format("{:.1f} %", static_cast<double>(modifierValue_PercentageMultiplier) * 100.0);
}

// Like the four tests below, it checks the reference first, so an instruction without an effect
// belongs to no kind and Is is not reached.
bool StatusEffectInstance::isAttributeEffect() const
{
    return effectToApply && effectToApply->Is<StatusEffect_TargetAttributeObject>();
}

bool StatusEffectInstance::isBinaryEffect() const
{
    return effectToApply && effectToApply->Is<StatusEffect_BinaryObject>();
}

bool StatusEffectInstance::isTileGenEffect() const
{
    return effectToApply && effectToApply->Is<StatusEffect_TileGenerationObject>();
}

bool StatusEffectInstance::isTileStatusEffect() const
{
    return effectToApply && effectToApply->Is<StatusEffect_TileObject>();
}

bool StatusEffectInstance::isRemoveOfTagEffect() const
{
    return effectToApply && effectToApply->Is<StatusEffect_RemoveOfTagObject>();
}
