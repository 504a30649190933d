#pragma once

#include "engine/math/random.h"
#include "engine/render/curves.h"
#include "engine/render/render_queue.h"

#include <span>
#include <vector>

namespace engine {
class Random;
}

namespace engine::render {

/// A value picked uniformly between min and max (equal for a constant).
struct MinMax {
    float min = 0;
    float max = 0;
    MinMax() = default;
    MinMax(float value) : min(value), max(value) {}
    MinMax(float low, float high) : min(low), max(high) {}
    float Pick(Random& rng) const;
};

/// `count` particles at `time` seconds into each cycle, repeated `cycles` times `interval` apart.
struct Burst {
    float time = 0;
    int count = 10;
    int cycles = 1;
    float interval = 0.01f;
};

/// One live particle. Positions are world positions, or node-local ones when the system
/// simulates in local space.
struct Particle {
    glm::vec3 position{0};
    glm::vec3 velocity{0};
    /// Degrees about the view axis.
    float rotation = 0;
    float startSize = 1;
    Color startColor;
    float lifetime = 1;
    float age = 0;
};

/// Emits, moves and draws camera-facing particles. Simulation advances in the frame loop on scaled
/// time whether or not anything draws, so game rules may wait on IsPlaying(): it stays true after
/// Stop() or the end of a non-looping run until the last particle has died. Randomness comes from
/// engine::Rng(), or with autoRandomSeed off from randomSeed, restarted at every Play(). Emission shapes point along
/// the node's +z (cone and box) or outwards (point, circle); the circle and cone lie in the node's x-y plane.
class ParticleSystem : public WorldRenderer {
public:
    enum class Shape : std::uint8_t { Point, Circle, Cone, Box };

    // --- main ---
    float duration = 5;
    bool loop = true;
    bool playOnAwake = true;
    MinMax startDelay{0};
    MinMax startLifetime{5};
    MinMax startSpeed{5};
    MinMax startSize{1};
    /// Degrees.
    MinMax startRotation{0};
    Color startColor = Color::White();
    /// When set, each particle's colour is picked between startColor and this.
    std::optional<Color> startColorMax;
    /// Times the standard gravity (9.81 units/s² down the world's y).
    float gravityModifier = 0;
    int maxParticles = 1000;
    bool worldSpace = true;
    bool autoRandomSeed = true;
    std::uint64_t randomSeed = 0;

    // --- emission ---
    bool emission = true;
    float rateOverTime = 10;
    std::vector<Burst> bursts;

    // --- shape ---
    Shape shape = Shape::Cone;
    float radius = 1;
    /// Cone half-angle in degrees.
    float angle = 25;
    /// Scales the shape; the box's size.
    glm::vec3 shapeScale{1};

    // --- over lifetime ---
    Gradient colorOverLifetime;
    Curve sizeOverLifetime;

    render::Sprite sprite;
    Blend blend = Blend::Alpha;

    /// Starts emitting from the beginning of a cycle; a system already emitting goes on.
    void Play();
    /// Stops emitting; live particles die out unless `clear`.
    void Stop(bool clear = false);
    /// Removes every live particle.
    void Clear();
    /// Emitting, waiting for its start delay, or with particles alive.
    bool IsPlaying() const { return emitting || !particles.empty(); }
    bool IsEmitting() const { return emitting; }
    int ParticleCount() const { return static_cast<int>(particles.size()); }
    /// Emits `count` particles now, whether playing or not.
    void Emit(int count);

    std::span<const Particle> Particles() const { return particles; }
    std::span<Particle> MutableParticles() { return particles; }
    void SetParticles(std::vector<Particle> value);

    /// Advances the simulation; the frame loop calls it with the frame's scaled time.
    void Simulate(float seconds);

    void Emit(const Projector& camera, DrawList& out) const override;

protected:
    void Awake() override;
    void Update() override;

private:
    void EmitOver(float from, float to);
    Particle Spawn(Random& rng) const;
    Random& Source();

    std::vector<Particle> particles;
    std::vector<int> burstsFired;
    std::optional<Random> ownRandom;
    bool emitting = false;
    float delayLeft = 0;
    float cycleTime = 0;
    float emitCarry = 0;
};

} // namespace engine::render
