#pragma once

#include "engine/animation/ease.h"
#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/trackable.h"

#include <functional>
#include <glm/vec2.hpp>
#include <string>

namespace engine::ui {
class RectTransform;
class Text;
} // namespace engine::ui

/// The wave curtain: two bands that close over the battle and open again while a label names the
/// wave. The battle spawns the wave while it reports CloseDone and hands the turn to the player on
/// OpenDone. States reached at once are reported before the state that led to them: a listener
/// hears OpenStart before CloseDone, and Idle before OpenDone.
class WaveTransitionHandler : public engine::Component {
public:
    enum class WaveTransitionHandlerState { Idle = 0, CloseStart = 1, CloseDone = 2, OpenStart = 3, OpenDone = 4 };
    using Listener = std::function<void(WaveTransitionHandlerState)>;

    static WaveTransitionHandler* Instance();

    engine::Ref<engine::ui::Text> _waveNumberDisplay;
    engine::Ref<engine::Node> waveLabelContainer;
    engine::Ref<engine::Node> finalWaveLabelContainer;
    engine::Ref<engine::ui::RectTransform> transitionTop;
    engine::Ref<engine::ui::RectTransform> transitionBottom;
    glm::vec2 bgTopOpenPos{0};
    glm::vec2 bgTopClosedPos{0};
    glm::vec2 bgBottomOpenPos{0};
    glm::vec2 bgBottomClosedPos{0};
    engine::anim::Ease easeTypeClose = engine::anim::Ease::OutCubic;
    engine::anim::Ease easeTypeOpen = engine::anim::Ease::InCubic;
    float closeTransitionDuration = 0.5f;
    float openTransitionDuration = 0.5f;

    WaveTransitionHandlerState TransitionState() const { return transitionState; }
    bool isWaveTransitionIdle() const { return transitionState == WaveTransitionHandlerState::Idle; }

    /// Makes `listener` the one that hears the states, names wave `currentWave` (from 0) of
    /// `totalWaveCount`, and closes the curtain, or with `playClose` false reports it closed at once.
    /// The listener must guard whatever it reaches: it outlives nothing the curtain owns.
    void Play(int currentWave, int totalWaveCount, bool playClose, float closeDelay, float openDelay,
              Listener listener);
    void SetState(WaveTransitionHandlerState state, float closeDelay, float openDelay);
    void UpdateWaveNumberDisplay(int currentWave, int totalWaveCount);
    /// The wave number as the label shows it: two digits, right-aligned in ten characters.
    static std::string WaveNumberText(int currentWave);

protected:
    void Awake() override;

private:
    engine::Routine Animate(WaveTransitionHandlerState state, float closeDelay, float openDelay);
    void PlaceBands(glm::vec2 top, glm::vec2 bottom);
    void MoveBands(glm::vec2 top, glm::vec2 bottom, float duration, engine::anim::Ease ease);

    WaveTransitionHandlerState transitionState = WaveTransitionHandlerState::Idle;
    Listener onTransitionStateChange;
    engine::RoutineSlot animate;
    engine::anim::Tween topMove;
    engine::anim::Tween bottomMove;
};
