/*
 * Sums what a passive skill adds to one loadout attribute, counting only ApplyOnLoadout
 * instructions whose effect targets that attribute.
 */
#include "game/battle/skill_object.h"

#include "engine/math/mathf.h"
#include "game/battle/status_effect_object.h"

int PassiveSkillObject::ApplyAdditionalLoadoutStats(const PassiveSkillObject* passiveSkillObject, int baseValue,
                                                    CharacterElement::ElementType /*elementType*/,
                                                    StatusEnums::TargetCharacterAttribute targetCharacterAttribute)
{
    if (!passiveSkillObject)
        return 0;
    int total = 0;
    for (const auto& instruction : passiveSkillObject->passiveSkillData.effects()) {
        const auto* definition = instruction.effectToApply.Get();
        // Null for a missing effect or one of another kind; both are skipped below.
        const auto* attribute = definition ? definition->As<StatusEffect_TargetAttributeObject>() : nullptr;
        if (!attribute || instruction.procStage != StatusEnums::ProcStage::ApplyOnLoadout ||
            attribute->_statusData.targetAttribute() != targetCharacterAttribute)
            continue;
        const auto& modifiers = instruction.attributeModifiers;
        // Each percentage is taken from baseValue, not the running total, and truncated by itself:
        // two instructions of 0.25 on 50 add 12 each, so 24 and not 25. Other modifier types add
        // nothing.
        if (modifiers.modifierType == StatusEnums::StatusModifierType::PercentageMultiplier)
            total += engine::mathf::TruncateToInt(modifiers.modifierValue_PercentageMultiplier *
                                                  static_cast<float>(baseValue));
        else if (modifiers.modifierType == StatusEnums::StatusModifierType::FlatOverrideValue)
            total += engine::mathf::TruncateToInt(modifiers.modifierValue_FlatOverride);
    }
    return total;
}
