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
    // The object's own system leads; systems on child parts (a slash over the sparks) restart with it.
    if (!particleSystem())
        return;
    for (auto* system : Node().GetAllInChildren<engine::render::ParticleSystem>()) {
        system->Stop(true);
        system->Play();
    }
}
