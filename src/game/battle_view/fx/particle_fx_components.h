#pragma once

#include "engine/math/color.h"
#include "engine/render/camera.h"
#include "engine/render/curves.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

#include <vector>

namespace engine::render {
class LineRenderer;
class ParticleSystem;
} // namespace engine::render

/// Replays one particle system in rounds of its own duration, always with the same seed, so a
/// looped effect looks the same each round. Developers replay a round with the 9 key.
class ParticleFXLoop : public engine::Component {
public:
    engine::Ref<engine::render::ParticleSystem> _particleFX;
    float duration() const { return _duration; }

    /// Starts a round now.
    void PlayFX();

protected:
    void Start() override;
    void Update() override;

private:
    float _duration = 0;
    float elapsed = 0;
    bool running = false;
};

/// The particle systems under a node, switched on and off together (a unit's pre-attack, attack
/// and post-attack effects).
class ParticleFXSystem : public engine::Component {
public:
    std::vector<engine::Ref<engine::render::ParticleSystem>> pfx;

    /// Turns every system's emission on or off and plays it.
    void EmitParticles(bool state);

protected:
    void Start() override;
};

/// A world object that sits over an interface rectangle: each frame it takes the rectangle's
/// place carried from the interface camera into the particle camera.
class UIBasedWorldObject : public engine::Component {
public:
    engine::Ref<engine::render::Camera> _particleCamera;
    engine::Ref<engine::render::Camera> _uiCamera;

    /// Takes the rectangle, after finding any camera still missing.
    void SetUIRef(engine::Node* uiRef);
    /// Takes the published particle-world and interface cameras for those not set.
    void TryInit();
    void Try_RecalculatePosition();
    bool canUpdate() const { return _particleCamera && _uiCamera && _uiRef; }

protected:
    void LateUpdate() override { Try_RecalculatePosition(); }

private:
    engine::Ref<engine::Node> _uiRef;
};

/// Particles over an interface rectangle: a hero's skill-ready glow over its portrait.
class UIBasedParticleObject : public UIBasedWorldObject {
public:
    std::vector<engine::Ref<engine::render::ParticleSystem>> _particles;

    void Try_SetColors(engine::Color coL);
    void Play();
    void Stop();
};

/// A crackling line between two points: it bows along the arc between them and jitters sideways
/// by noise, strongest where the curve says.
class DamageEnergyParticle : public engine::Component {
public:
    engine::Ref<engine::render::LineRenderer> lineRenderer;
    engine::Ref<engine::Node> pos1, pos2;
    float speed = 10;
    float smoothness = 0.2f;
    engine::render::Curve intensityCurve = engine::render::Curve::Linear(1, 1);

protected:
    void Update() override;
};
