#pragma once

#include "engine/assets/data_asset.h"
#include "game/battle/status_effect.h"

/// A status effect definition. Its kind decides the kind of effect that a skill's instruction
/// builds from it; the base kind holds no effect.
class StatusEffectObject : public engine::assets::DataAsset {
public:
    /// The authored effect, nullptr for the base kind.
    virtual const StatusEffect* statusEffectData() const { return nullptr; }

    BOOST_DESCRIBE_CLASS(StatusEffectObject, (engine::assets::DataAsset), (), (), ())
};

class StatusEffect_BinaryObject : public StatusEffectObject {
public:
    StatusEffect_Binary _statusData;

    const StatusEffect* statusEffectData() const override { return &_statusData; }

    BOOST_DESCRIBE_CLASS(StatusEffect_BinaryObject, (StatusEffectObject), (_statusData), (), ())
};

class StatusEffect_TargetAttributeObject : public StatusEffectObject {
public:
    StatusEffect_TargetAttribute _statusData;

    const StatusEffect* statusEffectData() const override { return &_statusData; }

    BOOST_DESCRIBE_CLASS(StatusEffect_TargetAttributeObject, (StatusEffectObject), (_statusData), (), ())
};

/// No instruction can build this kind (it matches none of the buildable kinds); it is kept so
/// that its removal lists can be authored.
class StatusEffect_RemoveOfTagObject : public StatusEffectObject {
public:
    StatusEffect_RemoveOfTag _statusEffect;

    const StatusEffect_RemoveOfTag& statusEffect() const { return _statusEffect; }
    const StatusEffect* statusEffectData() const override { return &_statusEffect; }

    BOOST_DESCRIBE_CLASS(StatusEffect_RemoveOfTagObject, (StatusEffectObject), (_statusEffect), (), ())
};
