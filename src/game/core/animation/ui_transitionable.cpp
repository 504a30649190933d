#include "game/core/animation/ui_transitionable.h"

#include "engine/math/mathf.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"

namespace Brelvik::Tavorin {

void UiTransitionable::Begin(bool show)
{
    if (isTransitioning || !IsActiveAndEnabled())
        return;
    transition.Restart(this, Transition(show));
}

engine::Routine UiTransitionable::Transition(bool show)
{
    isTransitioning = true;
    target = show;
    canvasGroup->SetInteractable(false);
    canvasGroup->SetBlocksRaycasts(true);
    onStartTransition.Raise(show);

    const float start = canvasGroup->Alpha();
    const float end = show ? 1.0f : 0.0f;
    float elapsed = 0;
    while (elapsed < transitionDuration) {
        canvasGroup->SetAlpha(engine::mathf::Lerp(start, end, elapsed / transitionDuration));
        co_await engine::NextFrame{};
        elapsed += engine::Time().DeltaTime();
    }
    Finish();
}

void UiTransitionable::Finish()
{
    isTransitioning = false;
    isVisible = target;
    if (canvasGroup) {
        canvasGroup->SetAlpha(target ? 1.0f : 0.0f);
        canvasGroup->SetInteractable(target);
        canvasGroup->SetBlocksRaycasts(target);
    }
    onEndTransition.Raise(target);
}

void UiTransitionable::OnDisable()
{
    transition.Stop();
    if (isTransitioning)
        Finish();
}

} // namespace Brelvik::Tavorin
