/*
 * Plays the victory show: overlay and pop clip, a burst after a delay, then the idle clip. It ends
 * by itself or on any input, and both ways go through Finish, which calls `onAnyInput` and then
 * hides everything.
 */
#include "game/battle_view/stage/victory_sequence.h"

#include "engine/animation/clip_player.h"
#include "engine/render/particle_system.h"
#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"

namespace {
engine::Static<engine::Ref<VictorySequence>> instance;
}

VictorySequence* VictorySequence::Instance()
{
    return instance->Get();
}

void VictorySequence::Awake()
{
    *instance = this;
}

void VictorySequence::SetShown(const engine::Ref<engine::Node>& node, bool shown)
{
    if (node)
        node->SetActive(shown);
}

void VictorySequence::PlayNewCoroutine()
{
    // Resets a show still running. It also clears `coroutineActive`, so the flag is set after it;
    // `onAnyInput` is left untouched.
    StopSequence();
    coroutineActive = true;
    activeCoroutine.Restart(this, Sequence());
}

engine::Routine VictorySequence::Sequence()
{
    SetShown(_worldOverlay, true);
    if (_animation)
        _animation->Play(popClip);
    SetShown(_victorySequence_StaticObjects, true);
    co_await engine::Seconds{_delayBeforeLoop};
    if (_victorySequence_Burst) {
        _victorySequence_Burst->Node().SetActive(true);
        _victorySequence_Burst->Play();
    }
    auto* clips = _animation.Get();
    // Waits for the pop clip to end; without an animation the condition is false and the sequence
    // goes on.
    co_await engine::While([clips] { return clips && clips->IsPlaying(); });
    if (_animation)
        _animation->Play(idleClip);
    // Counted from the start of the idle clip, this is how long the show waits for input before
    // ending itself.
    co_await engine::Seconds{3};
    Finish();
}

void VictorySequence::Update()
{
    if (coroutineActive && engine::Input().AnyDown())
        Finish();
}

void VictorySequence::Finish()
{
    // Cleared before the call, so a tap in the same frame as the end cannot run it twice.
    if (auto call = std::exchange(onAnyInput, nullptr))
        call();
    // Comes after the callback, which therefore runs with the show still visible; a sequence
    // started inside the callback would be stopped here.
    StopSequence();
}

void VictorySequence::StopSequence()
{
    coroutineActive = false;
    activeCoroutine.Stop();
    StopAllRoutines();
    if (_animation)
        _animation->Stop();
    if (_victorySequence_Burst)
        _victorySequence_Burst->Node().SetActive(false);
    if (_victorySequence_Loop)
        _victorySequence_Loop->Node().SetActive(false);
    SetShown(_victorySequence_StaticObjects, false);
    SetShown(_worldOverlay, false);
}
