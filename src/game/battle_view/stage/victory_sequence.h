#pragma once

#include "engine/scene/component.h"
#include "engine/scene/trackable.h"

#include <functional>

namespace engine::anim {
class ClipPlayer;
}
namespace engine::render {
class ParticleSystem;
}

/// The victory splash: a pop animation, a burst of sparks and an idle animation. It ends after
/// the idle has shown for three seconds, or at the player's first tap or key, and then calls
/// `onAnyInput` once.
class VictorySequence : public engine::Component {
public:
    static constexpr const char* popClip = "VictorySequencePopAnimation";
    static constexpr const char* idleClip = "VictorySequenceIdleAnimation";

    static VictorySequence* Instance();

    /// Called once when the sequence ends or is cut short, then cleared. The battle opens the
    /// mission result screen from it.
    std::function<void()> onAnyInput;
    engine::Ref<engine::render::ParticleSystem> _victorySequence_Burst;
    engine::Ref<engine::render::ParticleSystem> _victorySequence_Loop;
    engine::Ref<engine::Node> _worldOverlay;
    engine::Ref<engine::Node> _victorySequence_StaticObjects;
    engine::Ref<engine::anim::ClipPlayer> _animation;
    float _delayBeforeLoop = 0.4f;

    bool isCoroutineActive() const { return coroutineActive; }

    void PlaySequence() { PlayNewCoroutine(); }
    /// Ends everything at once and hides the splash; `onAnyInput` is not called.
    void StopSequence();
    void OnAnyInput_Default() { StopSequence(); }

protected:
    void Awake() override;
    void Update() override;

private:
    void PlayNewCoroutine();
    engine::Routine Sequence();
    void Finish();
    static void SetShown(const engine::Ref<engine::Node>& node, bool shown);

    bool coroutineActive = false;
    engine::RoutineSlot activeCoroutine;
};
