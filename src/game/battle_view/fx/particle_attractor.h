#pragma once

#include "engine/math/color.h"
#include "engine/render/curves.h"
#include "engine/scene/component.h"

#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace HalvernCore::Match {
class MatchGridTile;
class TileType;
} // namespace HalvernCore::Match
namespace engine::render {
class ParticleSystem;
}

/// Pulls the live particles of a system toward a target: each frame every particle closes the
/// distance by `speed` × the frame time.
class particleAttractorLinear : public engine::Component {
public:
    engine::Ref<engine::render::ParticleSystem> ps;
    engine::Ref<engine::Node> target;
    float speed = 1;

    int numParticlesAlive() const { return _numParticlesAlive; }

protected:
    void Awake() override;
    void LateUpdate() override;
    virtual void Attract(float dt);

    int _numParticlesAlive = 0;
};

/// Lays each live particle on the way from its system to the target by its age: with `speed` 5
/// a particle arrives after a fifth of its life. Particles sway sideways by the curve.
class particleAttractorCustom : public particleAttractorLinear {
public:
    /// The sideways sway over the way there.
    engine::render::Curve velocityCurveX = engine::render::Curve::Linear(0, 1);

    particleAttractorCustom() { speed = 5; }
    float step() const { return _step; }

protected:
    void Attract(float dt) override;

private:
    float _step = 0;
};

/// The stream of particles that a cleared tile sends to a hero's portrait.
class ParticleAttractor : public engine::Component {
public:
    std::vector<engine::Ref<engine::render::ParticleSystem>> subParticles;
    engine::Ref<particleAttractorLinear> attractor;

    /// Tints every system and sends the stream to `endPos`.
    void Init(engine::Color color, glm::vec3 endPos);
};

/// Sends attractor particles from each cleared tile to the portraits of the heroes it feeds. One
/// per battle scene, reached through Instance(); it finds heroes and portraits through the
/// particle world.
class ParticleAttractorManager : public engine::Component {
public:
    static ParticleAttractorManager* Instance();

    /// The attractor template; it carries a ParticleAttractor.
    std::string particlePref = "TileAttractor";
    /// The board's wild tile: it feeds only heroes whose attack the board predicts.
    const HalvernCore::Match::TileType* omniTile = nullptr;

    /// A board tile has been cleared.
    void OnTileMatched(const HalvernCore::Match::MatchGridTile& matchGridTile);

protected:
    void Awake() override;
    void OnDestroy() override;
};
