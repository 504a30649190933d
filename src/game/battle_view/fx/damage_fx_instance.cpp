#include "game/battle_view/fx/damage_fx_instance.h"

#include "engine/render/particle_system.h"
#include "engine/scene/node.h"

engine::render::ParticleSystem* DamageFXInstance::particleSystem() const
{
    return Node().Get<engine::render::ParticleSystem>();
}

void DamageFXInstance::PlayInstance()
{
    Node().SetActive(false);
    Node().SetActive(true);
    if (auto* system = particleSystem()) {
        system->Stop(true);
        system->Play();
    }
}
