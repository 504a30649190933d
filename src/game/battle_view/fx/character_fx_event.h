#pragma once

#include "engine/animation/clip.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

#include <string>
#include <vector>

namespace engine::render {
class ParticleSystem;
class WorldRenderer;
} // namespace engine::render

/// A model's particle groups switched by its clips: the attack particles on at the swing's start
/// and off at its end, the other groups (an aura) on from the start until a clip dismisses them,
/// and the generic death burst on the death clip's key.
class CharacterFXEvent : public engine::Component, public engine::anim::EventReceiver {
public:
    engine::Ref<engine::Node> _VFXAttack;
    std::vector<engine::Ref<engine::Node>> _VFXOthers;
    std::vector<engine::Ref<engine::render::ParticleSystem>> atkfx;
    std::vector<engine::Ref<engine::render::ParticleSystem>> otherfx;

    void CharFX_OnAttackStart();
    void CharFX_OnAttackEnd();
    void CharFX_Dismiss();
    void CharFX_OnDeath();

protected:
    void Awake() override;
    void Update() override;
};

/// A model's effects for the three phases of an attack (charge, swing, the blow's afterglow), its
/// death effects revealed one death point at a time, and the glow of its body switched off as it
/// dies. The phase objects may come from the scene or from the element's effect table
/// (SetPhaseTemplates).
class CharacterFXEventV2 : public engine::Component, public engine::anim::EventReceiver {
public:
    engine::Ref<engine::Node> _preAttack;
    engine::Ref<engine::Node> _attack;
    engine::Ref<engine::Node> _postAttack;
    /// Template of the death effect prepared at each death point.
    std::string _death;
    std::vector<engine::Ref<engine::Node>> _deathParent;
    std::vector<engine::Ref<engine::Node>> _otherFX;
    /// The next death point to reveal.
    int value = 0;
    std::vector<engine::Ref<engine::render::ParticleSystem>> atk;
    std::vector<engine::Ref<engine::render::ParticleSystem>> post;
    std::vector<engine::Ref<engine::render::ParticleSystem>> pre;
    engine::Ref<engine::Node> deadFX;
    /// The first renderer of the model, whose "_EmitPower" the death switches off.
    engine::Ref<engine::render::WorldRenderer> myMesh;
    bool emitOff = false;
    /// Seconds a revealed death point takes to grow to its full size.
    float revealSeconds = 0.3f;

    /// Fills the three phase objects with copies of these templates (empty: leave that phase as
    /// it is); for a model whose effects follow its unit's element.
    void SetPhaseTemplates(const std::string& preAttack, const std::string& attack, const std::string& postAttack);

    void CharFX_OnPreAttackStart();
    void CharFX_OnPreAttackEnd();
    void CharFX_OnAttackStart();
    void CharFX_OnAttackEnd();
    void CharFX_OnPostAttackStart();
    void CharFX_OnPostAttackEnd();
    void CharFX_Dismiss();
    void CharFX_OnDeath();
    void CharFX_DismissEmission();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void PrepareDeathEffects();
    void CollectPhases();
    engine::Routine Reveal(engine::Ref<engine::Node> point);
    engine::Routine FadeEmission();

    engine::RoutineSlot fade;
    bool started = false;
};
