#include "game/core/animation/play_on_enable.h"

#include "game/core/animation/generic_animator.h"

void PlayOnEnable::OnEnable()
{
    if (!animator)
        return;
    animator->Refresh();
    animator->PlayAnimations();
}
