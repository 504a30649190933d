/*
 * Runs a particle simulation on the CPU and draws each particle as a rotated screen quad. `Update`
 * hands the frame time to `Simulate`, which moves and removes existing particles first and then
 * spends the same time on the start delay and on emission cycles. `EmitOver` turns a stretch of a
 * cycle into particle counts, `Emit` applies the cap and `Spawn` builds each particle. `Play`
 * resets the cycle state that these steps share, so `Stop` can leave it as it is.
 */
#include "engine/render/particle_system.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

namespace engine::render {
namespace {
constexpr float gravity = 9.81f;
constexpr float minDuration = 0.01f;
} // namespace

float MinMax::Pick(Random& rng) const
{
    // A constant draws nothing from the generator, so changing a constant to a range shifts the
    // random numbers that follow.
    return min == max ? min : rng.Range(min, max);
}

void ParticleSystem::Awake()
{
    if (playOnAwake)
        Play();
}

void ParticleSystem::Update()
{
    Simulate(Time().DeltaTime());
}

void ParticleSystem::Play()
{
    // A second call while emitting must not restart the delay or fire the bursts again. Particles
    // still alive from an earlier run are kept.
    if (emitting)
        return;
    emitting = true;
    delayLeft = startDelay.Pick(Rng());
    cycleTime = 0;
    emitCarry = 0;
    burstsFired.assign(bursts.size(), 0);
}

void ParticleSystem::Stop(bool clear)
{
    // Movement in `Simulate` doesn't depend on this flag, so live particles carry on to the end of
    // their lifetime.
    emitting = false;
    if (clear)
        Clear();
}

void ParticleSystem::Clear()
{
    particles.clear();
}

void ParticleSystem::SetParticles(std::vector<Particle> value)
{
    // Replaces the whole list without applying maxParticles; while it is at or over the cap,
    // `Emit` adds nothing.
    particles = std::move(value);
}

void ParticleSystem::Simulate(float seconds)
{
    if (seconds <= 0)
        return;
    const glm::vec3 fall{0, -gravity * gravityModifier, 0};
    // Existing particles move before new ones are emitted, so a new particle starts at age 0 and
    // first moves in the next call.
    for (Particle& p : particles) {
        p.age += seconds;
        p.velocity += fall * seconds;
        p.position += p.velocity * seconds;
    }
    std::erase_if(particles, [](const Particle& p) { return p.age >= p.lifetime; });

    float remaining = seconds;
    if (emitting && delayLeft > 0) {
        // The delay uses up part of the step and the rest still emits: a delay of 0.3 in a step of
        // 0.5 leaves 0.2.
        const float wait = std::min(delayLeft, remaining);
        delayLeft -= wait;
        remaining -= wait;
    }
    // A zero duration would make every step below 0 long, and a looping system would never leave
    // the loop.
    const float length = std::max(duration, minDuration);
    while (emitting && delayLeft <= 0 && remaining > 0) {
        // Splits the time at the cycle's end. With a duration of 5 and cycleTime 4.75, a step of
        // 0.5 spends 0.25 closing this cycle and 0.25 in the next.
        const float step = std::min(remaining, length - cycleTime);
        EmitOver(cycleTime, cycleTime + step);
        cycleTime += step;
        remaining -= step;
        if (cycleTime >= length) {
            if (loop) {
                cycleTime = 0;
                burstsFired.assign(bursts.size(), 0);
            } else {
                emitting = false;
            }
        }
    }
}

void ParticleSystem::EmitOver(float from, float to)
{
    if (!emission)
        return;
    // The fraction is carried over, or low rates would never emit. At 10 per second and 0.016 s a
    // frame, each call adds 0.16; the seventh reaches 1.12, emits one and keeps 0.12.
    emitCarry += rateOverTime * (to - from);
    const int n = static_cast<int>(emitCarry);
    emitCarry -= static_cast<float>(n);
    Emit(n);
    burstsFired.resize(bursts.size(), 0);
    for (std::size_t i = 0; i < bursts.size(); ++i) {
        const Burst& b = bursts[i];
        // The fired count gives the next due time: time 1 and interval 0.5 fall due at 1, 1.5 and
        // 2. Counting also stops a burst from firing twice in one cycle.
        while (burstsFired[i] < b.cycles && b.time + static_cast<float>(burstsFired[i]) * b.interval <= to) {
            Emit(b.count);
            ++burstsFired[i];
        }
    }
}

void ParticleSystem::Emit(int count)
{
    Random& rng = Rng();
    // Particles over the cap are dropped, not postponed: with 995 alive and a cap of 1000, a count
    // of 10 adds 5.
    for (int i = 0; i < count && static_cast<int>(particles.size()) < maxParticles; ++i)
        particles.push_back(Spawn(rng));
}

Particle ParticleSystem::Spawn(Random& rng) const
{
    glm::vec3 pos{0};
    glm::vec3 dir{0, 0, 1};
    switch (shape) {
    case Shape::Point:
        dir = rng.OnUnitSphere();
        break;
    case Shape::Circle: {
        const float a = rng.Range(0.0f, glm::two_pi<float>());
        const glm::vec3 out{std::cos(a), std::sin(a), 0};
        // The square root spreads points evenly over the disc's area; a plain factor would crowd
        // them at the centre.
        pos = out * (radius * std::sqrt(rng.Value()));
        dir = out;
        break;
    }
    case Shape::Cone: {
        const float a = rng.Range(0.0f, glm::two_pi<float>());
        const float f = std::sqrt(rng.Value());
        const glm::vec3 out{std::cos(a), std::sin(a), 0};
        pos = out * (radius * f);
        // The tilt grows with the distance from the axis: none at the centre, the full angle at
        // the rim. The clamp stays below 90 degrees, where the tangent has no finite value.
        dir = glm::normalize(out * (std::tan(glm::radians(std::clamp(angle, 0.0f, 89.0f))) * f) + glm::vec3{0, 0, 1});
        break;
    }
    case Shape::Box:
        pos = {rng.Range(-0.5f, 0.5f), rng.Range(-0.5f, 0.5f), rng.Range(-0.5f, 0.5f)};
        break;
    }
    // Scales the starting position but not the direction.
    pos *= shapeScale;
    Particle p;
    if (worldSpace) {
        p.position = Node().TransformPoint(pos);
        dir = Node().TransformDirection(dir);
        const float len = glm::length(dir);
        dir = len > 0 ? dir / len : glm::vec3{0, 0, 1};
    } else {
        p.position = pos;
    }
    p.velocity = dir * startSpeed.Pick(rng);
    // Drawing divides age by lifetime, so the lifetime must stay above 0.
    p.lifetime = std::max(startLifetime.Pick(rng), 1e-4f);
    p.startSize = startSize.Pick(rng);
    p.rotation = startRotation.Pick(rng);
    p.startColor = startColor;
    if (startColorMax) {
        // One factor serves the four channels, so the result lies on the line between both
        // colours.
        const float f = rng.Value();
        const Color& b = *startColorMax;
        p.startColor = {startColor.r + (b.r - startColor.r) * f, startColor.g + (b.g - startColor.g) * f,
                        startColor.b + (b.b - startColor.b) * f, startColor.a + (b.a - startColor.a) * f};
    }
    return p;
}

void ParticleSystem::Emit(const Projector& camera, DrawList& out) const
{
    const auto uv = std::array<glm::vec2, 4>{
        glm::vec2{sprite.uvMin.x, sprite.uvMax.y}, sprite.uvMax, {sprite.uvMax.x, sprite.uvMin.y}, sprite.uvMin};
    // World-space particles ignore the node's scale. Local ones take its x component for their
    // size, as the quad has a single half-extent.
    const float scale = worldSpace ? 1.0f : Node().LossyScale().x;
    for (const Particle& p : particles) {
        const glm::vec3 world = worldSpace ? p.position : Node().TransformPoint(p.position);
        const glm::vec3 s = camera.ToScreen(world);
        if (!camera.orthographic && s.z < camera.nearClip)
            continue;
        const float t = p.age / p.lifetime;
        const float half = p.startSize * scale * sizeOverLifetime.Evaluate(t) * camera.PixelsPerUnit(s.z) * 0.5f;
        const float r = glm::radians(p.rotation);
        const glm::vec2 ax{std::cos(r) * half, std::sin(r) * half};
        const glm::vec2 ay{-ax.y, ax.x};
        const glm::vec2 c{s};
        EmitScreenQuad(camera, out, sprite.texture, blend, {c - ax - ay, c + ax - ay, c + ax + ay, c - ax + ay}, uv,
                       p.startColor * colorOverLifetime.Evaluate(t));
    }
}

} // namespace engine::render
