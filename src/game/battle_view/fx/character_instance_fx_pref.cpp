/*
 * Plays a particle effect for a set time and then reports back through a callback. The manager
 * instantiates the sample template under itself and hands the callback to the copy's Init, which
 * starts Run. Run plays the particles, waits, calls back and may destroy the object.
 */
#include "game/battle_view/fx/character_instance_fx_pref.h"

#include "engine/render/particle_system.h"
#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"

#include <spdlog/spdlog.h>

engine::render::ParticleSystem* CharacterInstanceFxPref::Particle()
{
    if (!_particle)
        _particle = Node().Get<engine::render::ParticleSystem>();
    return _particle.Get();
}

void CharacterInstanceFxPref::Init(std::function<void()> callback)
{
    onFinish = std::move(callback);
    Node().SetActive(true);
    running.Restart(this, Run());
}

engine::Routine CharacterInstanceFxPref::Run()
{
    if (auto* system = Particle())
        system->Play();
    co_await engine::Seconds{animateDuration};
    if (auto call = std::exchange(onFinish, nullptr))
        call();
    // Comes last, because this routine runs on the object being destroyed and the callback must
    // have had its turn.
    if (destroyOnFinsh)
        Node().Destroy();
}

namespace {
engine::Static<engine::Ref<CharacterInstanceFxSampleManager>> sampleManager;
}

CharacterInstanceFxSampleManager* CharacterInstanceFxSampleManager::Instance()
{
    return sampleManager->Get();
}

void CharacterInstanceFxSampleManager::Awake()
{
    *sampleManager = this;
}

void CharacterInstanceFxSampleManager::OnDestroy()
{
    // A manager that woke later may have taken the place; the older one must not clear it when it
    // goes.
    if (sampleManager->Get() == this)
        *sampleManager = nullptr;
}

CharacterInstanceFxPref* CharacterInstanceFxSampleManager::Play(std::string_view, std::function<void()> onFinish)
{
    if (!engine::World::HasTemplate(characterInstanceFxSamplePref)) {
        // Without a template the callback runs at once, so a caller waiting for the end is not
        // left hanging.
        if (onFinish)
            onFinish();
        return nullptr;
    }
    engine::Node& copy = engine::World::Current().Instantiate(characterInstanceFxSamplePref, &Node());
    auto* fx = copy.Get<CharacterInstanceFxPref>();
    // A component added here has the default values: it calls back after 2 seconds and leaves the
    // object in place.
    if (!fx)
        fx = &copy.Add<CharacterInstanceFxPref>();
    fx->Init(std::move(onFinish));
    spdlog::error("Notice Me!! Change This Effects!!!");
    return fx;
}
