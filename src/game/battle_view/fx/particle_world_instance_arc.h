#pragma once

#include "engine/math/random.h"
#include "engine/render/curves.h"
#include "game/battle_view/fx/line_renderer_data.h"
#include "game/battle_view/fx/particle_world_manager.h"

#include <glm/vec2.hpp>

namespace engine::render {
class LineRenderer;
}

/// An orb that flies on an arc about a point beside its path instead of a straight line; the
/// arc lies in the particle camera's plane.
class ParticleWorldInstance_Arc : public ParticleWorldInstance {
public:
    SlerpData _slerpData;

    /// The arc's point at `lerpStep` (0 at the start, 1 at the end).
    glm::vec3 curvedLerpPosition(float lerpStep);
    glm::vec3 randomOffset() const { return glm::vec3(0); }
    void Play() override;

protected:
    engine::Routine Flight() override;
    /// Flattens both ends onto the camera's plane and makes them the arc's ends.
    void PrepareArc();
};

/// A streak that runs along the arc as a line with a bright tip: the tip leaves the start, whose
/// glow shrinks, and reaches the end, whose glow grows.
class ParticleWorldInstance_LineRenderer : public ParticleWorldInstance_Arc {
public:
    static constexpr float PARTICLE_START_SIZE = 0.25f;

    engine::Ref<engine::render::LineRenderer> _lineRenderer;
    /// The glows at the two ends; either may be missing.
    engine::Ref<engine::render::ParticleSystem> _startpointFX, _endpointFX;
    glm::vec3 _endPos_Offset{0};
    int _maxPoints = 16;
    /// Added to the line texture's offset each frame, so the streak flows.
    glm::vec2 _materialAnimRate{0.05f, 0};
    /// The sideways spread of each flight, drawn once a flight.
    glm::vec2 _offsetVariance_X{0, 0};
    float _thiccnessOverride = 1;
    CustomColorGradientData _ccgData;
    CustomLineWidthData _clwData;
    /// Maps the flight's progress to the tip's place on the line.
    engine::render::Curve _timeCurve = engine::render::Curve::Linear(0, 1);

    float offsetVariance_X_Instance() const { return varianceX; }
    /// The point the streak's arc turns about, from `start` to `end` with the drawn `sway`.
    static glm::vec3 ArcCentre(glm::vec3 start, glm::vec3 end, float sway);
    void TryPlayStartpointFX();
    void TryPlayEndpointFX();
    /// Thins the line to nothing as `lerpStep` reaches 1.
    void ShrinkLineRenderer(float lerpStep);
    /// Runs the line flight; the streak lands like any other orb.
    void Play() override;

protected:
    engine::Routine Flight() override;

private:
    void LayOutLine();

    float varianceX = 0;
    engine::Random swayDraws;
    engine::render::Gradient colours;
};
