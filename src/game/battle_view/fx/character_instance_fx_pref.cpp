#include "game/battle_view/fx/character_instance_fx_pref.h"

#include "engine/render/particle_system.h"
#include "engine/scene/node.h"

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
    if (destroyOnFinsh)
        Node().Destroy();
}
