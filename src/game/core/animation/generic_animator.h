#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/component.h"

#include <vector>

class GenericAnimation;

/// Plays a set of animations together and reports when every one of them has ended since the
/// last Refresh. An empty set, or one holding a member that never ends (a canvas-group fade, a
/// follow, a sprite sheet, an outline, a path, a looping shake), never reports: author round it.
class GenericAnimator : public engine::Component {
public:
    engine::Event<> onAllAnimationsFinished;
    std::vector<engine::Ref<GenericAnimation>> _animations;

    /// Forgets the ends counted so far; call it before playing the set again.
    virtual void Refresh();
    /// Plays every animation with no delay, in order. It does not forget earlier ends, so a
    /// replay without Refresh never reports.
    virtual void PlayAnimations();
    void StopAnimations();

    int FinishedAnims() const { return finishedAnims; }

private:
    void AnimationEnded();

    bool isOnFinish_Init = false;
    int finishedAnims = 0;
};

class UIAnimator : public GenericAnimator {};

class WorldAnimator : public GenericAnimator {
public:
    void PlayAnimations() override { GenericAnimator::PlayAnimations(); }
};
