#pragma once

#include "engine/animation/clip.h"
#include "engine/scene/component.h"

class CharacterInstance;
class CharacterInstanceWorld;

/// Turns an enemy figure's keyed attack events into the battle's calls: the connect deals the
/// damage (once an attack), the finish ends the attack, and the two travel events move the
/// figure toward its target and back. An attack always ends once: on its finish event, on the
/// attacker's death, or (for a clip that lacks its events) after `attackTimeout` seconds.
class ChaaracterInstanceEventLinkage : public engine::Component, public engine::anim::EventReceiver {
public:
    engine::Ref<CharacterInstanceWorld> renderer;
    engine::Ref<CharacterInstance> unit;
    float attackTimeout = 5;

    void Set_Renderer(CharacterInstanceWorld* value);
    void Set_CharacterInstance(CharacterInstance* value);

    /// An attack clip has started; its events are now awaited.
    void BeginAttack();
    bool isAttackPending() const { return attackPending; }
    /// Ends a pending attack now (the attacker died or its clip was cut): the damage is dealt
    /// first if the clip never reached its connect.
    void ForceResolveAttack();

    void Event_AnimateNewActors();
    void Event_AnimateTowardTarget(float seconds);
    void Event_OnAttackConnect();
    void Event_AnimateTowardOrigin(float seconds);
    void Event_OnAttackFinished();
    void Event_OnSkillConnect();

protected:
    void Awake() override;
    void Update() override;

private:
    bool attackPending = false;
    bool connected = false;
    float elapsed = 0;
};
