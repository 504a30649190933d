/*
 * Chains animation phases by events and an index. PlayAnim rewinds to phase 0, PhaseRoutine waits
 * the delay and plays the phase, and the animator's finished event comes back through PhaseEnded
 * to PhaseFinished, which moves on.
 */
#include "game/core/animation/animation_phase_set.h"

#include "engine/scene/world.h"
#include "game/core/animation/generic_animator.h"

void AnimationPhase::Init()
{
    if (activeAnim)
        activeAnim->onAllAnimationsFinished.Add(this, &AnimationPhase::PhaseEnded);
}

void AnimationPhase::Play()
{
    onPhaseStart.Raise();
    if (activeAnim)
        activeAnim->PlayAnimations();
}

void AnimationPhase::Refresh()
{
    if (activeAnim)
        activeAnim->Refresh();
}

void AnimationPhase::PhaseEnded()
{
    onPhaseFinished.Raise();
}

void GenericAnimationPhaseSet::PlayAnim(float /*delay*/)
{
    _animationPhaseIndex = 0;
    // Hooks are added once; a second set on replay would advance the index twice for each finished
    // phase.
    if (!arePhasesInit) {
        arePhasesInit = true;
        for (AnimationPhase& phase : _animationPhases) {
            phase.onPhaseFinished.Add(this, &GenericAnimationPhaseSet::PhaseFinished);
            phase.Init();
        }
    }
    // Clears every animator's count of ends, because a leftover count would keep a replayed phase
    // from reporting.
    for (AnimationPhase& phase : _animationPhases)
        phase.Refresh();
    NextPhase();
}

void GenericAnimationPhaseSet::StopAnim()
{
    _animationSet.Stop();
}

void GenericAnimationPhaseSet::NextPhase()
{
    _animationSet.Stop();
    // An empty list stops here, so nothing plays and onEndAnim is not raised.
    if (!activePhase())
        return;
    _animationSet = StartRoutine(PhaseRoutine());
}

bool GenericAnimationPhaseSet::isAnimPhaseComplete() const
{
    return _animationPhaseIndex == static_cast<int>(_animationPhases.size());
}

AnimationPhase* GenericAnimationPhaseSet::activePhase()
{
    if (_animationPhaseIndex < 0 || _animationPhaseIndex >= static_cast<int>(_animationPhases.size()))
        return nullptr;
    return &_animationPhases[static_cast<std::size_t>(_animationPhaseIndex)];
}

engine::Routine GenericAnimationPhaseSet::PhaseRoutine()
{
    // A delay of 0 still waits a frame, so phases that end at once do not nest.
    if (AnimationPhase* phase = activePhase())
        co_await engine::Seconds{phase->delay};
    // The phase may finish inside Play, which starts the next routine: this one ends untouched.
    if (AnimationPhase* phase = activePhase())
        phase->Play();
}

void GenericAnimationPhaseSet::PhaseFinished()
{
    // With two phases, the first end moves the index to 1 and starts the next phase; the second
    // moves it to 2, the list's size, and raises onEndAnim.
    ++_animationPhaseIndex;
    if (!isAnimPhaseComplete())
        NextPhase();
    else
        onEndAnim.Raise();
}

void AddAnimationPhase(std::vector<AnimationPhase>& phases, std::string name, float delay, GenericAnimation& animation)
{
    auto& animator = animation.Node().Add<UIAnimator>();
    animator._animations.emplace_back(&animation);
    auto& phase = phases.emplace_back();
    phase.displayName = std::move(name);
    phase.delay = delay;
    phase.activeAnim = &animator;
}
