#pragma once

#include "engine/scene/component.h"

namespace engine::render {
class ParticleSystem;
}

/// A restartable particle effect: a unit's hit, pre-attack, skill-cast or skill-proc effect.
/// The caller moves it into place and then plays it.
class DamageFXInstance : public engine::Component {
public:
    /// The object's own particle system, looked up on each use.
    engine::render::ParticleSystem* particleSystem() const;
    /// Restarts the effect from its beginning, even while it still plays; particle systems on
    /// child parts restart with it.
    void PlayInstance();
};
