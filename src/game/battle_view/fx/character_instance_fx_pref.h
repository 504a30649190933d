#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

#include <functional>

namespace engine::render {
class ParticleSystem;
}

/// A particle effect played over a hero's portrait for a fixed time; then its callback runs and,
/// when `destroyOnFinsh` is set, the effect removes itself.
class CharacterInstanceFxPref : public engine::Component {
public:
    float animateDuration = 2;
    bool destroyOnFinsh = false;
    /// The object's own particle system when unset.
    engine::Ref<engine::render::ParticleSystem> _particle;

    engine::render::ParticleSystem* Particle();
    /// Shows the effect and starts its run; a second Init restarts it with the new callback.
    void Init(std::function<void()> onFinish);

private:
    engine::Routine Run();

    std::function<void()> onFinish;
    engine::RoutineSlot running;
};
