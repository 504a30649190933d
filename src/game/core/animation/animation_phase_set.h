#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/trackable.h"
#include "game/core/animation/generic_animation.h"

#include <string>
#include <vector>

class UIAnimator;

/// One step of a phase list: an animator played after a delay. Its subscriptions end with the
/// record, so a list of phases is laid out in full before its phases are hooked.
class AnimationPhase : public engine::Trackable {
public:
    /// Raised when the animator reports that all its animations ended.
    engine::Event<> onPhaseFinished;
    engine::Event<> onPhaseStart;
    std::string displayName;
    /// Seconds of scaled time before the phase plays.
    float delay = 0;
    engine::Ref<UIAnimator> activeAnim;

    /// Hooks the phase to its animator's end; each call adds one more hook, so call it once.
    void Init();
    void Play();
    void Refresh();

private:
    void PhaseEnded();
};

/// Plays its phases one after another: each waits its delay after the last animation of the
/// phase before has ended, then plays; the set raises onEndAnim after the last phase. A phase
/// whose animator never reports (empty, or with a member that never ends) stalls the set.
class GenericAnimationPhaseSet : public GenericAnimation {
public:
    std::vector<AnimationPhase> _animationPhases;

    /// Starts over at the first phase; `delay` is not used.
    void PlayAnim(float delay = 0) override;
    /// Stops the phase sequence; animations already playing run on.
    void StopAnim() override;
    /// Waits the current phase's delay again, then plays it.
    void NextPhase();

    bool isAnimPhaseComplete() const;
    /// The phase being waited for or played; none once all are done.
    AnimationPhase* activePhase();
    int AnimationPhaseIndex() const { return _animationPhaseIndex; }

private:
    engine::Routine PhaseRoutine();
    void PhaseFinished();

    int _animationPhaseIndex = 0;
    engine::RoutineHandle _animationSet;
    bool arePhasesInit = false;
};

/// Appends to a phase list a phase that plays `animation` alone after `delay`, through an animator added to the
/// animation's own object. Lay out every phase before the list first plays.
void AddAnimationPhase(std::vector<AnimationPhase>& phases, std::string name, float delay, GenericAnimation& animation);
