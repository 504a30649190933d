#pragma once

#include "engine/assets/data_asset.h"
#include "game/battle/status_enums.h"
#include "game/battle/status_expiry_condition.h"

#include <optional>
#include <string>

class StatusConditionalObject;
class StatusEffectObject;

/// Base of the value overrides an instruction carries; through the base, the value is 0.
struct StatusEffectInstance_Modifiers {
    virtual ~StatusEffectInstance_Modifiers() = default;
    virtual float modifierValue() const { return 0; }

    BOOST_DESCRIBE_CLASS(StatusEffectInstance_Modifiers, (), (), (), ())
};

/// How an instruction overrides the value of an attribute effect.
struct StatusEffectInstance_AttributeModifiers : StatusEffectInstance_Modifiers {
    StatusEnums::StatusModifierType modifierType = StatusEnums::StatusModifierType::PercentageMultiplier;
    float modifierValue_PercentageMultiplier = 1;
    float modifierValue_FlatOverride = 1;
    bool ignoresDefense = false;
    bool ignoreAffinity = false;
    /// When the built effect counts towards a unit's stats.
    engine::assets::DefinitionRef<StatusConditionalObject> attributeConditionalObject;

    /// The flat value for FlatOverrideValue, the multiplier for every other type.
    float attributeModifierValue() const
    {
        return isFlatModifier() ? modifierValue_FlatOverride : modifierValue_PercentageMultiplier;
    }
    bool isMultiplierModifier() const { return modifierType == StatusEnums::StatusModifierType::PercentageMultiplier; }
    bool isFlatModifier() const { return modifierType == StatusEnums::StatusModifierType::FlatOverrideValue; }
    /// The multiplier as a percentage with one decimal: 1.5 reads "150.0 %".
    std::string percentModifierString() const;

    BOOST_DESCRIBE_CLASS(StatusEffectInstance_AttributeModifiers, (StatusEffectInstance_Modifiers),
                         (modifierType, modifierValue_PercentageMultiplier, modifierValue_FlatOverride, ignoresDefense,
                          ignoreAffinity, attributeConditionalObject),
                         (), ())
};

/// How an instruction overrides a board tile effect: how many tiles and after how many turns.
struct StatusEffect_BoardModifiers : StatusEffectInstance_Modifiers {
    std::int32_t spawnCountOverride = 1;
    std::int32_t spawnDurationOverride = 0;

    BOOST_DESCRIBE_CLASS(StatusEffect_BoardModifiers, (StatusEffectInstance_Modifiers),
                         (spawnCountOverride, spawnDurationOverride), (), ())
};

/// One instruction of a skill: which status effect it applies, to whom, when it activates, for
/// how many turns and activations, and with which value overrides. The instruction's texts, icon
/// and proc stage replace the authored effect's.
struct StatusEffectInstance {
    std::string displayName;
    engine::assets::PictureKey displaySprite;
    std::string displayString;
    StatusEnums::StatusEffect_ApplicationTarget applicationTarget =
        StatusEnums::StatusEffect_ApplicationTarget::PrioritizeTarget;
    StatusEnums::StatusEffect_ActivationTarget activationTarget = StatusEnums::StatusEffect_ActivationTarget::Host;
    /// Party and prioritised application aim at the opposing side; attribute and binary effects
    /// built from the instruction are hostile.
    bool isHostile = false;
    engine::assets::DefinitionRef<StatusEffectObject> effectToApply;
    StatusEnums::ProcStage procStage = StatusEnums::ProcStage::Instant;
    /// Missing counters start at 0 and can expire.
    std::optional<StatusExpiryCondition> durationExpiry;
    std::optional<StatusExpiryCondition> activationExpiry;
    /// What a unit must meet to receive the effect; without them every unit qualifies.
    engine::assets::DefinitionRef<StatusConditionalObject> applicationConditions;
    /// They become the built effect's activation conditions.
    engine::assets::DefinitionRef<StatusConditionalObject> activationConditions;
    StatusEffectInstance_AttributeModifiers attributeModifiers;
    std::optional<StatusEffect_BoardModifiers> boardModifiers;

    bool isEffectValid() const { return !effectToApply.Empty(); }
    bool isAttributeEffect() const;
    bool isBinaryEffect() const;
    bool isTileGenEffect() const;
    bool isTileStatusEffect() const;
    /// A tag removal (a cleanse): it acts once, when applied, and is never kept.
    bool isRemoveOfTagEffect() const;
    bool isBoardEffect() const { return isTileGenEffect() || isTileStatusEffect(); }
    bool doesEffectNeedTarget() const { return !isBoardEffect(); }
    /// The two application targets that read `isHostile`.
    bool isApplciationPartyTarget() const
    {
        return applicationTarget == StatusEnums::StatusEffect_ApplicationTarget::PrioritizeTarget ||
               applicationTarget == StatusEnums::StatusEffect_ApplicationTarget::Party;
    }
    bool isExpired() const
    {
        return (durationExpiry && durationExpiry->isExpired()) || (activationExpiry && activationExpiry->isExpired());
    }
    float attributeModifierValue() const { return attributeModifiers.attributeModifierValue(); }
    float boardModifierValues() const { return boardModifiers ? boardModifiers->modifierValue() : 0; }

    BOOST_DESCRIBE_CLASS(StatusEffectInstance, (),
                         (displayName, displaySprite, displayString, applicationTarget, activationTarget, isHostile,
                          effectToApply, procStage, durationExpiry, activationExpiry, applicationConditions,
                          activationConditions, attributeModifiers, boardModifiers),
                         (), ())
};

/// The element type of a skill's instruction array.
struct StatusEffectInstance_Executable : StatusEffectInstance {
    BOOST_DESCRIBE_CLASS(StatusEffectInstance_Executable, (StatusEffectInstance), (), (), ())
};
