#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

#include <functional>
#include <string>
#include <string_view>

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

/// Plays a sample portrait effect under itself; a developer's placeholder for effects still to
/// be chosen. One per scene, reached through Instance().
class CharacterInstanceFxSampleManager : public engine::Component {
public:
    static CharacterInstanceFxSampleManager* Instance();

    /// The template of the sample effect; it carries a CharacterInstanceFxPref.
    std::string characterInstanceFxSamplePref;

    /// `description` names the wanted effect; the sample plays whatever it asks.
    CharacterInstanceFxPref* Play(std::string_view description, std::function<void()> onFinish);

protected:
    void Awake() override;
    void OnDestroy() override;
};
