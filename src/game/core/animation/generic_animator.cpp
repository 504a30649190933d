/*
 * Starts a group of animations together and counts their onEndAnim events until the count equals
 * the size of the list.
 */
#include "game/core/animation/generic_animator.h"

#include "game/core/animation/generic_animation.h"

void GenericAnimator::Refresh()
{
    finishedAnims = 0;
}

void GenericAnimator::PlayAnimations()
{
    // Subscribed once for the animator's life, so a replay never counts an end twice.
    if (!isOnFinish_Init) {
        // Animations added to the list after the first play are played but not hooked.
        isOnFinish_Init = true;
        for (const auto& animation : _animations)
            if (animation)
                animation->onEndAnim.Add(this, &GenericAnimator::AnimationEnded);
    }
    for (const auto& animation : _animations)
        if (animation)
            animation->PlayAnim(0);
}

void GenericAnimator::StopAnimations()
{
    for (const auto& animation : _animations)
        if (animation)
            animation->StopAnim();
}

void GenericAnimator::AnimationEnded()
{
    ++finishedAnims;
    // Tested for equality, so further ends past the full count do not raise the event again.
    if (finishedAnims == static_cast<int>(_animations.size()))
        onAllAnimationsFinished.Raise();
}
