/*
 * Keeps four countdowns that hold a battle turn back while animations play. Callers add seconds to
 * one source's countdown, Update takes the frame time off all four, and a countdown that runs out
 * or is interrupted calls the handler that Start wired to it. Awake makes the component reachable
 * through Instance. A countdown that ends before Start has run ends silently, since its callback
 * is still empty.
 */
#include "game/battle/manager/animation_delay.h"

#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "game/battle/manager/rpg_game_manager.h"

void AnimationDelay::AddDelayTime(float value)
{
    _isUpdating = true;
    // Times add up instead of overlapping: 0.5 followed at once by 0.3 waits 0.8 seconds in all.
    _animationDelayRemaining += value;
}

void AnimationDelay::UpdateDelay(float deltaTime)
{
    // An idle countdown rests at 0, so without this test it would finish again on every frame.
    if (!_isUpdating)
        return;
    _animationDelayRemaining -= deltaTime;
    if (_animationDelayRemaining <= 0)
        Finish();
}

void AnimationDelay::InterruptDelayTimer()
{
    Finish();
}

void AnimationDelay::Finish()
{
    // Both fields are reset before the callback runs, so a handler may call AddDelayTime and start
    // a new countdown that is not wiped out afterwards.
    _animationDelayRemaining = 0;
    _isUpdating = false;
    if (onAnimationDelayFinished)
        onAnimationDelayFinished();
}

namespace {
engine::Static<engine::Ref<AnimationDelayManager>> delayManager;

/// Runs a manager handler if the battle manager still lives.
template <void (RPGGameManager::*Handler)()> void Forward()
{
    // The manager is looked up when the countdown ends, not when Start stores the handler.
    if (RPGGameManager* manager = RPGGameManager::Instance())
        (manager->*Handler)();
}
} // namespace

AnimationDelayManager* AnimationDelayManager::Instance()
{
    return delayManager->Get();
}

AnimationDelay* AnimationDelayManager::GetDelayByType(Source type)
{
    switch (type) {
    case Source::Player:
        return &animationDelay_Player;
    case Source::Enemy:
        return &animationDelay_Enemy;
    case Source::UI:
        return &animationDelay_UI;
    case Source::Match:
        return &animationDelay_Match;
    }
    return nullptr;
}

void AnimationDelayManager::AddDelayTime(Source type, float value)
{
    if (AnimationDelay* delay = GetDelayByType(type))
        delay->AddDelayTime(value);
}

void AnimationDelayManager::InterruptDelayTimer(Source type)
{
    if (AnimationDelay* delay = GetDelayByType(type))
        delay->InterruptDelayTimer();
}

void AnimationDelayManager::UpdateDelays(float deltaTime)
{
    animationDelay_UI.UpdateDelay(deltaTime);
    animationDelay_Enemy.UpdateDelay(deltaTime);
    animationDelay_Player.UpdateDelay(deltaTime);
    animationDelay_Match.UpdateDelay(deltaTime);
}

void AnimationDelayManager::Awake()
{
    *delayManager = this;
}

void AnimationDelayManager::Start()
{
    // Each source's end moves the current turn on through the battle manager.
    animationDelay_Player.onAnimationDelayFinished = &Forward<&RPGGameManager::OnAnimationDelayFinished_Player>;
    animationDelay_Enemy.onAnimationDelayFinished = &Forward<&RPGGameManager::OnAnimationDelayFinished_Enemy>;
    animationDelay_UI.onAnimationDelayFinished = &Forward<&RPGGameManager::OnAnimationDelayFinished_UI>;
    animationDelay_Match.onAnimationDelayFinished = &Forward<&RPGGameManager::OnAnimationDelayFinished_Match>;
}

void AnimationDelayManager::Update()
{
    UpdateDelays(engine::Time().DeltaTime());
}
