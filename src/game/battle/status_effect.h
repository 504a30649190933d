#pragma once

#include "engine/assets/data_asset.h"
#include "game/battle/status_enums.h"
#include "game/battle/status_expiry_condition.h"
#include "game/battle/status_values.h"

#include <string>
#include <vector>

class StatusConditionalObject;

/// The authored part of a status effect, as a status effect definition holds it: its texts and
/// icon, tags, hostility, counters and proc stage. The battle copies it into the live effect of
/// each host; the kinds below add what they change.
class StatusEffect {
public:
    virtual ~StatusEffect() = default;

    bool isEffectHostile = false;
    std::vector<std::string> effectTags;
    std::int32_t globalEffectOrder = 0;
    bool showEventMessageOnApply = true;
    std::string displayName;
    /// Shown in unit info panels.
    std::string displayString;
    engine::assets::PictureKey displaySprite;
    /// Visual-effect template shown on a hero's portrait when the effect reaches a hero.
    std::string portraitVfx;
    /// Activation conditions; they gate the attack-damage proc stages.
    engine::assets::DefinitionRef<StatusConditionalObject> statusConditionalObject;
    /// Activations left.
    StatusExpiryCondition _procExpiryCondition;
    /// Turns left.
    StatusExpiryCondition _durationExpiryCondition;
    StatusEnums::ProcStage _procEvent = StatusEnums::ProcStage::Instant;

    StatusEnums::ProcStage procStage() const { return _procEvent; }
    /// Both counters never expire.
    bool isPermanentEffect() const
    {
        return _procExpiryCondition.doesNotExpire && _durationExpiryCondition.doesNotExpire;
    }
    /// Not permanent and lasting no turn: it only gets its instant activation.
    bool isOneShotEffectOnly() const { return !isPermanentEffect() && _durationExpiryCondition.baseStartValue == 0; }

    BOOST_DESCRIBE_CLASS(StatusEffect, (),
                         (isEffectHostile, effectTags, globalEffectOrder, showEventMessageOnApply, displayName,
                          displayString, displaySprite, portraitVfx, statusConditionalObject, _procExpiryCondition,
                          _durationExpiryCondition, _procEvent),
                         (), ())
};

/// An effect that acts on units chosen when it executes.
class StatusEffect_Targeted : public StatusEffect {
public:
    StatusEnums::StatusEffect_ActivationTarget activationTarget = StatusEnums::StatusEffect_ActivationTarget::Host;

    BOOST_DESCRIBE_CLASS(StatusEffect_Targeted, (StatusEffect), (activationTarget), (), ())
};

/// Changes a stat or the hit points of its targets by its value.
class StatusEffect_TargetAttribute : public StatusEffect_Targeted {
public:
    StatusValues _values;
    StatusEnums::TargetCharacterAttribute _targetAttribute = StatusEnums::TargetCharacterAttribute::CurrentHP;
    StatusEnums::AttributeChangeType _intendedEffect = StatusEnums::AttributeChangeType::Increase;
    /// When the effect counts towards a unit's stats.
    engine::assets::DefinitionRef<StatusConditionalObject> attributeConditionalObject;

    StatusEnums::TargetCharacterAttribute targetAttribute() const { return _targetAttribute; }
    StatusEnums::AttributeChangeType intendedEffect() const { return _intendedEffect; }

    BOOST_DESCRIBE_CLASS(StatusEffect_TargetAttribute, (StatusEffect_Targeted),
                         (_values, _targetAttribute, _intendedEffect, attributeConditionalObject), (), ())
};

/// Sets a permission flag of its targets to `_targetValue`.
class StatusEffect_Binary : public StatusEffect_Targeted {
public:
    StatusEnums::TargetBinary _targetAttribute = StatusEnums::TargetBinary::CanAttack;
    bool _targetValue = false;

    StatusEnums::TargetBinary targetBinaryEffect() const { return _targetAttribute; }
    bool targetValue() const { return _targetValue; }

    BOOST_DESCRIBE_CLASS(StatusEffect_Binary, (StatusEffect_Targeted), (_targetAttribute, _targetValue), (), ())
};

/// Removes the effects carrying any of `tagsToRemove` from its targets.
class StatusEffect_RemoveOfTag : public StatusEffect_Targeted {
public:
    std::vector<std::string> tagsToRemove;

    BOOST_DESCRIBE_CLASS(StatusEffect_RemoveOfTag, (StatusEffect_Targeted), (tagsToRemove), (), ())
};
