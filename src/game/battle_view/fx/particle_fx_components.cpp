/*
 * Small components for particle effects and one animated line. ParticleFXLoop replays a system on
 * its own timer, and ParticleFXSystem switches emission for the systems under its node. The
 * interface-based classes place, tint and play effects over an interface element: SetUIRef fetches
 * the cameras and stores the element whose position Try_RecalculatePosition reads.
 * DamageEnergyParticle bends a line between two nodes.
 */
#include "game/battle_view/fx/particle_fx_components.h"

#include "engine/math/mathf.h"
#include "engine/math/noise.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/core/fitting/camera_fitters.h"
#include "game/devtools/developer_tools.h"

namespace {
// The screen depth at which interface points reach an orthographic particle camera.
constexpr float particleDepth = 10;
} // namespace

// --- ParticleFXLoop ---

void ParticleFXLoop::Start()
{
    if (!_particleFX)
        _particleFX = Node().Get<engine::render::ParticleSystem>();
    if (auto* system = _particleFX.Get()) {
        // A fixed seed, set before the first play, makes each replay repeat the same pattern.
        system->autoRandomSeed = false;
        system->randomSeed = 0;
        _duration = system->duration;
    }
    PlayFX();
}

void ParticleFXLoop::PlayFX()
{
    auto* system = _particleFX.Get();
    if (!system)
        return;
    system->Play();
    // Update does the repeating by counting to _duration and calling PlayFX again, so the system's
    // own loop is off.
    system->loop = false;
    elapsed = 0;
    running = true;
}

void ParticleFXLoop::Update()
{
    // A developer's replay; in play the key does nothing.
    if (DeveloperTools::Enabled() && engine::Input().GetKeyDown(engine::Key::Num9))
        PlayFX();
    if (!running)
        return;
    elapsed += engine::Time().DeltaTime();
    if (elapsed < _duration)
        return;
    if (auto* system = _particleFX.Get(); system && system->IsPlaying())
        system->Stop();
    PlayFX();
}

// --- ParticleFXSystem ---

void ParticleFXSystem::Start()
{
    pfx.clear();
    // The list is filled once here, so systems added under the node afterwards are not in it.
    for (auto* system : Node().GetAllInChildren<engine::render::ParticleSystem>(true))
        pfx.emplace_back(system);
}

void ParticleFXSystem::EmitParticles(bool state)
{
    for (const auto& system : pfx)
        if (auto* s = system.Get()) {
            s->emission = state;
            s->Play();
        }
}

// --- UIBasedWorldObject ---

void UIBasedWorldObject::TryInit()
{
    // Fills only references that are still unset: a camera assigned earlier stays, and one not yet
    // published is looked up again on the next call.
    if (!_particleCamera)
        if (auto& published = ParticleWorldCamera::Instance())
            _particleCamera = published->camera;
    if (!_uiCamera)
        if (auto& published = SystemUICamera::Instance())
            _uiCamera = published->camera;
}

void UIBasedWorldObject::SetUIRef(engine::Node* uiRef)
{
    TryInit();
    _uiRef = uiRef;
}

void UIBasedWorldObject::Try_RecalculatePosition()
{
    if (!canUpdate())
        return;
    // The screen is the common ground between the two cameras. The depth is replaced because the
    // one measured from the interface camera does not apply to the particle camera.
    glm::vec3 screen = _uiCamera->WorldToScreenPoint(_uiRef->Position());
    screen.z = particleDepth;
    Node().SetPosition(_particleCamera->ScreenToWorldPoint(screen));
}

void UIBasedParticleObject::Try_SetColors(engine::Color coL)
{
    for (const auto& system : _particles)
        if (system)
            system->startColor = coL;
}

void UIBasedParticleObject::Play()
{
    for (const auto& system : _particles)
        if (system)
            system->Play();
}

void UIBasedParticleObject::Stop()
{
    for (const auto& system : _particles)
        if (system)
            system->Stop();
}

// --- DamageEnergyParticle ---

void DamageEnergyParticle::Update()
{
    auto* line = lineRenderer.Get();
    // The points already on the line set how finely it bends; they are moved here, never added. An
    // empty list must not reach the back() call below.
    if (!line || !pos1 || !pos2 || line->points.size() < 2)
        return;
    const glm::vec3 a = pos1->Position();
    const glm::vec3 b = pos2->Position();
    const std::size_t count = line->points.size();
    const auto time = static_cast<float>(engine::Time().Time());
    for (std::size_t i = 0; i + 1 < count; ++i) {
        const float f = static_cast<float>(i) / static_cast<float>(count - 1);
        // Taking off 0.5 lets the sway go both ways: noise 0.8 with a curve value of 2 shifts the
        // point 0.6 along x. Neighbouring points read the noise `smoothness` apart, so a small
        // value bends the line gently.
        const float noise = engine::PerlinNoise(time * speed + smoothness * static_cast<float>(i), 0) - 0.5f;
        line->points[i] = engine::mathf::Slerp(a, b, f) + glm::vec3(noise * intensityCurve.Evaluate(f), 0, 0);
    }
    // The loop stops one point short, so the end sits on pos2 without noise.
    line->points.back() = b;
}
