#pragma once

#include "engine/animation/clip.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

#include <glm/vec3.hpp>
#include <string>

namespace engine::anim {
class Figure;
}
class ChaaracterInstanceEventLinkage;

/// A part an attack launches at the defender: a thrown weapon, a summoned strike, a puppet. When
/// launched it leaves its model, appears where the defender stood at the attack's start and plays
/// its state; its own clip's events land and end the attack through the model's linkage.
class CharacterChildEventLinkage : public engine::Component, public engine::anim::EventReceiver {
public:
    engine::Ref<engine::anim::Figure> _animator;
    engine::Ref<ChaaracterInstanceEventLinkage> _parentEventLinkage;
    bool _disableOnEnd = true;
    std::string _animatorStateName = "Attack";

    /// A null parent is reported and kept: the forwarded events then do nothing.
    void SetParentEventLinkage(ChaaracterInstanceEventLinkage* parent);
    void SetPosition(glm::vec3 position);

    void Set_CameraEvent(std::string id);
    void Set_CameraEventCollection(std::string id);
    void Event_AnimateTowardTarget(float duration);
    void Event_AnimateTowardOrigin(float duration);
    virtual void Event_OnAttackConnect();
    virtual void Event_OnAttackFinished();

    /// Detaches, moves to the defender and plays; then OnChildSpawned.
    void Play();
    /// Whether it has left its model (launched at least once).
    bool isDetached() const { return detached; }

protected:
    void Awake() override;
    virtual void OnChildSpawned() {}

private:
    bool detached = false;
};

/// A launched part whose clip carries no events: the blow lands `_delayBeforeAttackConnect`
/// seconds after the launch and the attack ends `_delayBeforeAttackFinish` seconds later.
class CharacterChildEventLinkage_Timed : public CharacterChildEventLinkage {
public:
    float _delayBeforeAttackConnect = 0.35f;
    float _delayBeforeAttackFinish = 0.4f;

    /// Replaces a running sequence.
    void PlayTimedAttackSequence();
    bool isSequenceRunning() const { return activeCoroutine.Running(); }

protected:
    void OnChildSpawned() override { PlayTimedAttackSequence(); }

private:
    engine::Routine TimedAttackSequence();

    engine::RoutineSlot activeCoroutine;
};

/// A beam launched at the defender.
class ChildEventLinkage_Beams : public CharacterChildEventLinkage {};

/// A projectile launched at the defender.
class ChildEventLinkage_Projectiles : public CharacterChildEventLinkage {};

/// A puppet that appears at the defender, turned round to face it.
class ChildEventLinkage_Marionette : public CharacterChildEventLinkage {
public:
    /// Points where the puppet's effects appear; placed by the scene.
    engine::Ref<engine::Node> _spawnFXLocation;
    engine::Ref<engine::Node> _attackFXLocation;

protected:
    void Start() override;
};
