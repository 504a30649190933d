#pragma once

#include "engine/render/curves.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/core/animation/lerp_routine_data.h"

#include <functional>
#include <glm/vec3.hpp>

class CharacterInstance;
class DamageFXInstance;

/// An effect that travels from an attacker's attack origin to a target's hit point. The base
/// keeps the two points, the travel's clock and the hit effect shown at the end; subclasses draw
/// the travel.
class AttackFXInstance : public engine::Component {
public:
    LerpRoutineData _attackAnimData{0.35f};
    /// Maps the travel's progress to the fraction of the way covered.
    engine::render::Curve _travelCurve = engine::render::Curve::Linear(0, 1);
    glm::vec3 _attackStart{0};
    glm::vec3 _attackEnd{0};
    /// Shown at the end point when the travel arrives.
    engine::Ref<DamageFXInstance> hitFX;
    /// The units of the attack shown, when it is shown between units.
    engine::Ref<CharacterInstance> _attacker;
    engine::Ref<CharacterInstance> _target;
    /// Runs each time a travel arrives (or is resolved early), with the attacker (none for a
    /// travel between points).
    std::function<void(CharacterInstance*)> onAttackFinished;

    /// Starts a travel between two world points.
    virtual void PlayAttack(glm::vec3 attackStart, glm::vec3 attackEnd);
    /// Starts a travel from the attacker's attack origin to the target's hit point.
    virtual void PlayAttack(CharacterInstance& attacker, CharacterInstance& target);
    /// Ends the running travel at once, as if it had arrived.
    virtual void ForceResolveAttack() {}

    /// The point at `lerpStep` of the way (clamped to the segment).
    glm::vec3 lerpedPos(float lerpStep) const;
    /// The head of a beam: it reaches the target at half time and stays there.
    glm::vec3 lerpedEndPos(float lerpStep) const { return lerpedPos(2 * lerpStep); }
    /// The tail of a beam: it leaves the attacker at half time and reaches the target at the end.
    glm::vec3 lerpedStartPos(float lerpStep) const
    {
        return lerpStep <= 0.5f ? _attackStart : lerpedPos((lerpStep - 0.5f) * 2);
    }

    void Try_Show_HitFX();
    void Try_Show_PreAttackFX() {}

    /// Where a unit's attack effects start and where hits on it show: its stage view's points,
    /// else the origin.
    static glm::vec3 GetCharacterInstance_AttackOrigin_Position(const CharacterInstance* ci);
    static glm::vec3 GetCharacterInstance_HitOrigin_Position(const CharacterInstance* ci);

protected:
    virtual void NewAttackCoroutine() {}
};

/// A projectile flown along the travel curve; it hides and shows the hit at the target.
class AttackFXInstance_Projectile : public AttackFXInstance {
public:
    engine::Ref<engine::Node> _projectileInstance;

    void PlayAttack(glm::vec3 attackStart, glm::vec3 attackEnd) override;
    /// Also shows the attacker's element hit at the target ("<name> Attack Hit FX").
    void PlayAttack(CharacterInstance& attacker, CharacterInstance& target) override;
    /// Lands a travelling projectile at once; before any travel this only logs, and after the
    /// landing it does nothing.
    void ForceResolveAttack() override;
    bool IsTravelling() const { return attackCoroutine.Running(); }

protected:
    void NewAttackCoroutine() override;

private:
    void ShowAttackerHit(const CharacterInstance& attacker, const CharacterInstance& target);
    engine::Routine Travel();
    void Arrive();
    /// Turns the shot's nose (its +x) toward the target, in the plane of the screen.
    void FaceTarget();

    engine::RoutineSlot attackCoroutine;
    bool started = false;
};
