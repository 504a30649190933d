/*
 * Steers live particles toward a target node and starts such a stream for each hero that a cleared
 * tile feeds. OnTileMatched picks the heroes from ParticleWorldManager, spawns the template and
 * calls Init, which tints the systems and moves the attractor's target. From then on LateUpdate
 * calls Attract on each frame that has both a system and a target; the custom attractor replaces
 * only that step.
 */
#include "game/battle_view/fx/particle_attractor.h"

#include "engine/render/particle_system.h"
#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "game/battle/units/character_instance.h"
#include "game/battle_view/fx/particle_world_manager.h"
#include "game/battle_view/hud/damage_ui_calc.h"
#include "game/board/match_grid_tile.h"
#include "game/data/definitions/tile_type.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

namespace {
engine::Static<engine::Ref<ParticleAttractorManager>> instance;

// Streams start a little under the tile and land a little over the portrait.
constexpr float belowTile = 0.75f;
constexpr float abovePortrait = 0.5f;

/// A steady value in -1..1 for the i-th particle, so each keeps its own sway.
float Sway(std::size_t i)
{
    // Keeps the fraction of a scaled sine and stretches it, so 0.75 becomes 0.5. The result
    // depends on the index alone, so no state is stored per particle.
    const float x = std::sin(static_cast<float>(i) * 12.9898f + 78.233f) * 43758.5453f;
    return (x - std::floor(x)) * 2 - 1;
}
} // namespace

// --- particleAttractorLinear ---

void particleAttractorLinear::Awake()
{
    if (!ps)
        ps = Node().Get<engine::render::ParticleSystem>();
}

void particleAttractorLinear::LateUpdate()
{
    if (!ps || !target)
        return;
    Attract(engine::Time().DeltaTime());
}

void particleAttractorLinear::Attract(float dt)
{
    auto particles = ps->MutableParticles();
    _numParticlesAlive = static_cast<int>(particles.size());
    const glm::vec3 goal = target->Position();
    // A share of the distance still left, so the pull slows near the goal: speed 1 and a 0.02 s
    // frame close 2% of it. The clamp keeps a long frame from overshooting.
    const float f = std::clamp(speed * dt, 0.0f, 1.0f);
    for (auto& p : particles)
        p.position = glm::mix(p.position, goal, f);
}

void particleAttractorCustom::Attract(float)
{
    auto particles = ps->MutableParticles();
    _numParticlesAlive = static_cast<int>(particles.size());
    const glm::vec3 from = Node().Position();
    const glm::vec3 goal = target->Position();
    for (std::size_t i = 0; i < particles.size(); ++i) {
        auto& p = particles[i];
        // The place follows from age alone, not from the last position or the frame time. At speed
        // 5, a particle a tenth through its life is halfway there. One without a lifetime counts
        // as at the end of its life, which avoids dividing by zero.
        const float life = p.lifetime > 0 ? p.age / p.lifetime : 1;
        _step = std::min(speed * life, 1.0f);
        p.position = glm::mix(from, goal, _step) + glm::vec3(Sway(i) * velocityCurveX.Evaluate(_step), 0, 0);
    }
}

// --- ParticleAttractor ---

void ParticleAttractor::Init(engine::Color color, glm::vec3 endPos)
{
    for (const auto& system : subParticles)
        if (system)
            system->startColor = color;
    // Moves the target node itself once, so the stream heads for this point and does not follow a
    // portrait that moves later.
    if (attractor && attractor->target)
        attractor->target->SetPosition(endPos);
}

// --- ParticleAttractorManager ---

ParticleAttractorManager* ParticleAttractorManager::Instance()
{
    return instance->Get();
}

void ParticleAttractorManager::Awake()
{
    *instance = this;
}

void ParticleAttractorManager::OnDestroy()
{
    if (instance->Get() == this)
        *instance = nullptr;
}

void ParticleAttractorManager::OnTileMatched(const HalvernCore::Match::MatchGridTile& matchGridTile)
{
    ParticleWorldManager* particles = ParticleWorldManager::Instance();
    const HalvernCore::Match::TileType* type = matchGridTile.TileType();
    if (!particles || !type)
        return;
    const bool wild = omniTile && type == omniTile;
    for (const ParticleWorldManager::HeroTarget& target : particles->heroTargets()) {
        if (!target.hero || !target.portrait || !target.hero->isAlive())
            continue;
        const HalvernCore::Match::TileType* heroTile = particles->TileTypeOf(*target.hero);
        if (!heroTile || !heroTile->Matches(*type))
            continue;
        // A wild tile has to match the hero's tile and also needs a bubble with a value other than
        // 0. An ordinary tile skips this test.
        if (wild && (!target.bubble || target.bubble->currentValue() == 0))
            continue;
        engine::Node* spawned =
            particles->SpawnParticle(particlePref, matchGridTile.Node().Position() - glm::vec3(0, belowTile, 0),
                                     ParticleWorldManager::CameraType::Match);
        auto* attractor = spawned ? spawned->Get<ParticleAttractor>() : nullptr;
        if (!attractor)
            continue;
        // Points from the cameras come relative to the pool; the stream's target is a world point.
        glm::vec3 end = particles->GetWorldPositionFromCameraType(
            target.portrait->Position() + glm::vec3(0, abovePortrait, 0), ParticleWorldManager::CameraType::SystemUI);
        if (spawned->Parent())
            end = spawned->Parent()->TransformPoint(end);
        attractor->Init(type->BaseColor().ToColor(), end);
    }
}
