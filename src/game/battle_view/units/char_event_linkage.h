#pragma once

#include "engine/animation/clip.h"
#include "engine/scene/component.h"

#include <string>

namespace engine::anim {
class ClipPlayer;
}
namespace engine::render {
class ParticleSystem;
}
class CameraEventObject;
class CameraEventObjectCollection;

/// Plays a model's plain clips ("Attack", "Idle", "Move", "Hurt") when asked, by code or by a
/// clip's keyed event of the same name: a clip that does not loop ends by asking for the next.
class CharAnimController : public engine::Component, public engine::anim::EventReceiver {
public:
    engine::Ref<engine::anim::ClipPlayer> _animator;

    void PlayAnimState_Attack() { Play("Attack"); }
    void PlayAnimState_Idle() { Play("Idle"); }
    void PlayAnimState_Move() { Play("Move"); }
    void PlayAnimState_Hurt() { Play("Hurt"); }

protected:
    void Awake() override;

private:
    void Play(const char* clip);
};

/// A model's three attack effects: the charge before the blow, the swing and the hit.
class CharEffectHandler : public engine::Component {
public:
    engine::Ref<engine::render::ParticleSystem> _attackHitFX;
    engine::Ref<engine::render::ParticleSystem> _attackChargeFX;
    engine::Ref<engine::render::ParticleSystem> _attackSwingFX;

    void PlayHitFX();
    void PlayChargeFX();
    /// The swing replaces the charge: its particles stop and clear.
    void PlaySwingFX();
};

/// The attack events of a model that plays plain clips: charge, swing, and the blow, which shakes
/// the camera and makes the stage's active target flinch. Camera events of a collection are taken
/// in turn through `randomIndex` (0 to 4).
class CharEventLinkage : public engine::Component, public engine::anim::EventReceiver {
public:
    engine::Ref<CharEffectHandler> _charEffectHandler;
    int randomIndex = 0;

    void Event_OnAttackStart();
    void Event_OnAttackSwing();
    void Event_OnAttackConnected();
    void Event_TriggerCameraShake();
    void Event_DealDamage();
    void Event_CmaeraEventCollection(const CameraEventObjectCollection* ceoc);
    void Event_CameraEventData(const CameraEventObject* ceo);
    void TryIncrementIndex();
    void SetIndex(int val) { randomIndex = val; }

protected:
    void Awake() override;

private:
    void CollectionById(std::string id);
    void EventById(std::string id);
};
