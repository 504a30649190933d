#pragma once

#include "engine/math/color.h"
#include "engine/render/curves.h"
#include "engine/scene/routine.h"
#include "game/battle_view/fx/attack_fx_instance.h"

namespace engine::render {
class LineRenderer;
}

/// An attack drawn as a beam: its head reaches the target at half time, its tail follows, and
/// the hit shows when the whole beam has arrived.
class PartyAttackIllustrator : public AttackFXInstance {
public:
    engine::Ref<engine::render::LineRenderer> _lineRenderer;
    engine::render::Curve _beamWidthCurve = engine::render::Curve::Linear(1, 1);
    float _beamWidth = 0.2f;
    /// The last beam colour, kept for inspection.
    engine::Color DEBUG_LastKnownColor = engine::Color::White();

    /// Draws one beam in `color` (the attacker's element colour).
    void PlayBeam(glm::vec3 attackStart, glm::vec3 attackEnd, engine::Color color);
    void PlayAttack(glm::vec3 attackStart, glm::vec3 attackEnd) override;
    /// Draws one beam from the attacker's attack origin to the target's hit point, in the
    /// attacker's element colour.
    void PlayAttack(CharacterInstance& attacker, CharacterInstance& target) override;
    bool IsDrawing() const { return beam.Running(); }
    /// A point of the stage as the particle camera sees it over the stage, in world space.
    static glm::vec3 OverTheStage(glm::vec3 stagePoint);

protected:
    void NewAttackCoroutine() override;

private:
    engine::Routine Beam();

    engine::RoutineSlot beam;
};
