#pragma once

#include "engine/animation/clip.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "game/battle/manager/animation_delay.h"

struct CharacterDisplayStats;
class CharacterElement;
class CharacterInstance;
namespace engine::ui {
class Image;
}

/// Effect hooks a scene may wire to a unit's events; each kind reacts to the ones it cares about.
class CharacterFX : public engine::Component {
public:
    const CharacterDisplayStats* _displayStats = nullptr;
    const CharacterElement* _characterElement = nullptr;

    virtual void Initialize(CharacterInstance& ci);
    virtual void OnSkillReady() {}
    virtual void OnSkillDepleted() {}
    virtual void OnSkillDisabled() {}
    virtual void OnCharacterUseSkill() {}
    virtual void OnCharacterDamaged() {}
    virtual void OnCharacterAttack() {}
    virtual void OnCharacterMatch() {}
    virtual void OnCharacterReady() {}
    virtual void OnCharacterSpawned() {}
    virtual void OnCharacterDeath() {}
    virtual void OnCharacterRespawned() {}
    virtual void OnTargeted() {}
    virtual void OnUntargeted() {}
    virtual void OnFailUseSkill() {}
};

/// Runs `hook` on every effect hook the scene put on a renderer's node.
template <class Hook> void ForEachEffectHook(engine::Node& node, Hook hook)
{
    for (CharacterFX* fx : node.GetAll<CharacterFX>())
        hook(*fx);
}

class CharacterVFX : public CharacterFX {};
class CharacterSFX : public CharacterFX {};

/// A skill indicator in the unit's element colour, shown while its skill is ready.
class CharacterVFX_UI : public CharacterVFX {
public:
    engine::Ref<engine::ui::Image> _skillIndicator;

    void Initialize(CharacterInstance& ci) override;
    void OnSkillReady() override;
    void OnSkillDepleted() override;
    void OnSkillDisabled() override { OnSkillDepleted(); }
};

/// A lock marker on a model, shown while the unit is targeted.
class CharacterVFX_World : public CharacterVFX {
public:
    engine::Ref<engine::Node> _onTargetLock;

    void OnTargeted() override;
    void OnUntargeted() override;
    void OnCharacterDeath() override { OnUntargeted(); }
    void OnCharacterAttack() override;
};

/// Lets a clip end the battle's wait for its animation early.
class CharacterInstanceEvents : public engine::Component, public engine::anim::EventReceiver {
public:
    AnimationDelay::AnimationDelaySource delayType = AnimationDelay::AnimationDelaySource::Enemy;

    void Event_TryInterruptAnimation();

protected:
    void Awake() override;
};
