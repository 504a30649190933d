/*
 * Runs the curtain as a small state machine: Play stores the listener, sets the label and enters a
 * state through SetState. SetState records the state, starts the Animate routine for the two
 * moving states and passes straight through the two finished ones. Animate places the bands,
 * waits, moves them, waits again and hands the next state back to SetState, so a full run ends at
 * Idle. The delays travel along as arguments, because the opening half needs them after the
 * closing half is over.
 */
#include "game/battle_view/stage/wave_transition_handler.h"

#include "engine/animation/ui_tweens.h"
#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

#include <fmt/format.h>

namespace {
engine::Static<engine::Ref<WaveTransitionHandler>> instance;
}

using State = WaveTransitionHandler::WaveTransitionHandlerState;

WaveTransitionHandler* WaveTransitionHandler::Instance()
{
    return instance->Get();
}

void WaveTransitionHandler::Awake()
{
    *instance = this;
}

void WaveTransitionHandler::Play(int currentWave, int totalWaveCount, bool playClose, float closeDelay, float openDelay,
                                 Listener listener)
{
    // Stored before SetState, which may report states before it returns.
    onTransitionStateChange = std::move(listener);
    UpdateWaveNumberDisplay(currentWave, totalWaveCount);
    SetState(playClose ? State::CloseStart : State::CloseDone, closeDelay, openDelay);
}

void WaveTransitionHandler::SetState(State state, float closeDelay, float openDelay)
{
    // Asking for the state already held restarts nothing and reports nothing.
    if (state == transitionState)
        return;
    transitionState = state;
    switch (state) {
    case State::CloseDone:
        // The nested call finishes first, so by the time the listener hears CloseDone,
        // transitionState already reads OpenStart.
        SetState(State::OpenStart, closeDelay, openDelay);
        break;
    case State::OpenDone:
        SetState(State::Idle, 0, 0);
        break;
    case State::CloseStart:
    case State::OpenStart:
        animate.Restart(this, Animate(state, closeDelay, openDelay));
        break;
    case State::Idle:
        break;
    }
    // Copied: the listener may call Play and so replace itself.
    if (const Listener listener = onTransitionStateChange)
        listener(state);
}

engine::Routine WaveTransitionHandler::Animate(State state, float closeDelay, float openDelay)
{
    if (state == State::CloseStart) {
        PlaceBands(bgTopOpenPos, bgBottomOpenPos);
        co_await engine::Seconds{closeDelay};
        MoveBands(bgTopClosedPos, bgBottomClosedPos, closeTransitionDuration, easeTypeClose);
        co_await engine::Seconds{closeTransitionDuration};
        SetState(State::CloseDone, closeDelay, openDelay);
    } else {
        PlaceBands(bgTopClosedPos, bgBottomClosedPos);
        co_await engine::Seconds{openDelay};
        // The bands always open in half a second; the state waits the authored duration.
        MoveBands(bgTopOpenPos, bgBottomOpenPos, 0.5f, easeTypeOpen);
        co_await engine::Seconds{openTransitionDuration};
        SetState(State::OpenDone, closeDelay, openDelay);
    }
}

void WaveTransitionHandler::PlaceBands(glm::vec2 top, glm::vec2 bottom)
{
    // A tween still running from an earlier move would pull the band off the place set here.
    topMove.Stop();
    bottomMove.Stop();
    if (transitionTop)
        transitionTop->SetAnchoredPosition(top);
    if (transitionBottom)
        transitionBottom->SetAnchoredPosition(bottom);
}

void WaveTransitionHandler::MoveBands(glm::vec2 top, glm::vec2 bottom, float duration, engine::anim::Ease ease)
{
    // Only the bands' heights change; they snap to whole canvas units.
    if (transitionTop) {
        const glm::vec2 to{transitionTop->AnchoredPosition().x, top.y};
        topMove = engine::anim::AnchorPos(*transitionTop, to, duration, true).SetEase(ease);
    }
    if (transitionBottom) {
        const glm::vec2 to{transitionBottom->AnchoredPosition().x, bottom.y};
        bottomMove = engine::anim::AnchorPos(*transitionBottom, to, duration, true).SetEase(ease);
    }
}

std::string WaveTransitionHandler::WaveNumberText(int currentWave)
{
    // Waves count from 0, so currentWave 2 gives "03" with eight spaces before it.
    return fmt::format("{:>10}", fmt::format("{:02}", currentWave + 1));
}

void WaveTransitionHandler::UpdateWaveNumberDisplay(int currentWave, int totalWaveCount)
{
    // With three waves, indexes 0 and 1 show their number, while index 2 (2 + 1 >= 3) swaps to the
    // final label and leaves the number text as it was.
    const bool final = currentWave + 1 >= totalWaveCount;
    if (!final && _waveNumberDisplay)
        _waveNumberDisplay->SetText(WaveNumberText(currentWave));
    if (waveLabelContainer)
        waveLabelContainer->SetActive(!final);
    if (finalWaveLabelContainer)
        finalWaveLabelContainer->SetActive(final);
}
