#include "game/core/animation/play_on_enable.h"

#include "engine/scene/node.h"
#include "game/core/animation/generic_animator.h"

void PlayOnEnable::OnEnable()
{
    Play();
}

void PlayOnEnable::OnDisable()
{
    pending = false;
}

void PlayOnEnable::Update()
{
    if (pending)
        Play();
}

void PlayOnEnable::Play()
{
    pending = false;
    if (!animator)
        return;
    // An animator on a later sibling wakes after this object within the same activation: it plays on the
    // next frame instead.
    if (!animator->Node().ActiveInHierarchy()) {
        pending = true;
        return;
    }
    animator->Refresh();
    animator->PlayAnimations();
}
