/*
 * Moves four particle systems round the corners of a unit square. Start places and configures
 * them, then works out the side ratio and the step; LateUpdate moves each one towards its corner
 * and, when the first arrives, advances the shared target and recomputes the step. The step
 * depends on whether the target is odd or even, so the target has to change first.
 */
#include "game/battle_view/fx/portrait_script.h"

#include "engine/render/particle_system.h"
#include "engine/scene/node.h"
#include "engine/time/clock.h"

#include <glm/geometric.hpp>

namespace {

glm::vec3 MoveTowards(glm::vec3 from, glm::vec3 to, float maxStep)
{
    const glm::vec3 gap = to - from;
    const float distance = glm::length(gap);
    // Landing exactly on `to` prevents overshoot, and the zero test keeps the division below from
    // dividing by zero.
    if (distance <= maxStep || distance == 0)
        return to;
    return from + gap / distance * maxStep;
}

} // namespace

void PortraitScript::Start()
{
    effects.clear();
    for (auto* system : Node().GetAllInChildren<engine::render::ParticleSystem>(true))
        effects.emplace_back(system);
    vertices = {glm::vec3{-0.5f, -0.5f, 0}, glm::vec3{-0.5f, 0.5f, 0}, glm::vec3{0.5f, 0.5f, 0},
                glm::vec3{0.5f, -0.5f, 0}};
    for (std::size_t i = 0; i < effects.size() && i < vertices.size(); ++i) {
        SetUp(*effects[i]);
        effects[i]->Node().SetLocalPosition(vertices[i]);
    }
    ComputeRatio();
    ComputeStep();
}

void PortraitScript::SetUp(engine::render::ParticleSystem& system) const
{
    system.Stop(false);
    system.duration = duration;
    system.startLifetime = {startLifetime, startLifetime};
    system.Play();
    system.colorOverLifetime = colorOverLifetime;
    system.sizeOverLifetime = sizeOverLifetime;
    for (auto& key : system.sizeOverLifetime.keys)
        key.value *= sizeMultiplier;
    system.shape = engine::render::ParticleSystem::Shape::Point;
    system.rateOverTime = emissionRate;
    system.sprite = material;
}

void PortraitScript::ComputeRatio()
{
    const glm::vec3 scale = Node().LocalScale();
    longerY = !(scale.x > scale.y);
    const float shorter = longerY ? scale.x : scale.y;
    // With scale (2, 1) the ratio is 2, so a step of 0.1 becomes 0.2 towards corner 1, along the
    // short y side. A zero shorter side gives 1 instead of a division by zero.
    ratio = shorter != 0 ? (longerY ? scale.y / scale.x : scale.x / scale.y) : 1;
}

// On the short sides the sparks cross more local units a second, so that on screen they keep
// the pace they have on the long sides. Only the first spark's side decides, for all four.
void PortraitScript::ComputeStep()
{
    step = speed * engine::Time().DeltaTime();
    const bool odd = target % 2 == 1;
    if ((odd && !longerY) || (!odd && longerY))
        step *= ratio;
}

void PortraitScript::LateUpdate()
{
    if (effects.size() < vertices.size())
        return;
    for (std::size_t k = 0; k < vertices.size(); ++k) {
        if (!effects[k])
            return;
        engine::Node& spark = effects[k]->Node();
        // Spark k heads k corners beyond the first: with target 3, spark 2 makes for (3 + 2) % 4 =
        // corner 1.
        const glm::vec3 corner = vertices[(static_cast<std::size_t>(target) + k) % vertices.size()];
        spark.SetLocalPosition(MoveTowards(spark.LocalPosition(), corner, step));
    }
    if (glm::length(effects[0]->Node().LocalPosition() - vertices[static_cast<std::size_t>(target)]) < 0.01f) {
        target = (target + 1) % static_cast<int>(vertices.size());
        ComputeStep();
    }
}
