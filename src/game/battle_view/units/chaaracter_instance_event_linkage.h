#pragma once

#include "engine/animation/clip.h"
#include "engine/scene/component.h"

#include <string>

class CameraEventObject;
class CameraEventObjectCollection;
class CharacterInstance;
class CharacterInstanceWorld;

/// Turns an enemy figure's keyed attack events into the battle's calls: the connect deals the
/// damage (once an attack), the finish ends the attack, the travel events dash the figure at its
/// target and back, and camera events move the battle camera. An attack always ends once: on its
/// finish event, on the attacker's hurt or death, or (for a clip that lacks its events) after
/// `attackTimeout` seconds.
class ChaaracterInstanceEventLinkage : public engine::Component, public engine::anim::EventReceiver {
public:
    engine::Ref<CharacterInstanceWorld> ci_w;
    engine::Ref<CharacterInstance> ci;
    float attackTimeout = 5;

    void Set_Renderer(CharacterInstanceWorld* value);
    void Set_CharacterInstance(CharacterInstance* value);
    CharacterInstanceWorld* renderer() const;

    /// An attack clip has started; its events are now awaited.
    void BeginAttack();
    bool isAttackPending() const { return attackPending; }
    /// Ends a pending attack now (the attacker died or its clip was cut): the damage is dealt
    /// first if the clip never reached its connect.
    void ForceResolveAttack();
    /// Ends a pending attack now without dealing anything more, and brings the model home.
    void FinishAttack();

    void Event_AnimateNewActors();
    void Event_AnimateTowardTarget(float duration);
    void Event_AnimateTowardOrigin(float duration);
    void Set_CameraEvent(const CameraEventObject* ceo);
    void Set_CameraEventCollection(const CameraEventObjectCollection* ceoc);
    void Event_PlayChildAnimator();
    void Event_OnAttackConnect();
    /// A hit that only shows: the blow's visuals and a light shake, no damage.
    void Event_OnAttackConnect_VisualOnly();
    void Event_OnAttackFinished();
    void Event_OnSkillConnect();
    void Event_OnDeathAnimFinished() {}
    void Event_TryPlay_SkillCast_Start() {}
    void Event_TryPlay_AttackWindup(int /*fxIndex*/) {}
    void Event_TryPlay_AttackImpact(int /*fxIndex*/) {}

protected:
    void Awake() override;
    void Update() override;

private:
    /// Clip events name camera events and collections by their definition id.
    void CameraEventById(std::string id);
    void CameraCollectionById(std::string id);

    bool attackPending = false;
    bool connected = false;
    float elapsed = 0;
};
