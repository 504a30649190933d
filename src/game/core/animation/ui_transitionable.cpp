/*
 * Drives a canvas group's fade as a routine, or in one step when the object is inactive. Both ways
 * meet in Finish, which settles the flags, sets the group's input state and reports the end.
 * OnDisable completes a fade under way by the same route.
 */
#include "game/core/animation/ui_transitionable.h"

#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"

#include <glm/common.hpp>

namespace Brelvik::Tavorin {

void UiTransitionable::Show()
{
    Begin(true);
}

void UiTransitionable::Hide()
{
    Begin(false);
}

void UiTransitionable::Begin(bool show)
{
    if (isTransitioning)
        return;
    if (!IsActiveAndEnabled()) {
        // Nothing can run a fade on an inactive object: land on the target state at once.
        isTransitioning = true;
        target = show;
        if (canvasGroup)
            canvasGroup->SetAlpha(show ? 1.0f : 0.0f);
        Finish();
        return;
    }
    task.Restart(this, Transition(show));
}

engine::Routine UiTransitionable::Transition(bool show)
{
    isTransitioning = true;
    target = show;
    if (canvasGroup) {
        canvasGroup->SetInteractable(false);
        canvasGroup->SetBlocksRaycasts(true);
    }
    onStartTransition.Raise(show);
    // The fade starts from the group's present alpha, so it does not jump. From 0.5 to 0 over 0.3
    // s, the alpha is 0.25 after 0.15 s.
    const float start = canvasGroup ? canvasGroup->Alpha() : (show ? 0.0f : 1.0f);
    const float end = show ? 1.0f : 0.0f;
    float elapsed = 0;
    // A duration of zero or less skips the loop and lands on the end alpha.
    while (elapsed < transitionDuration) {
        if (canvasGroup)
            canvasGroup->SetAlpha(glm::mix(start, end, elapsed / transitionDuration));
        co_await engine::NextFrame{};
        elapsed += engine::Time().DeltaTime();
    }
    if (canvasGroup)
        canvasGroup->SetAlpha(end);
    Finish();
}

void UiTransitionable::Finish()
{
    // Both flags are settled before the event, so listeners already read the final state.
    isTransitioning = false;
    isVisible = target;
    if (canvasGroup) {
        canvasGroup->SetInteractable(target);
        canvasGroup->SetBlocksRaycasts(target);
    }
    onEndTransition.Raise(target);
}

void UiTransitionable::OnDisable()
{
    if (!isTransitioning)
        return;
    task.Stop();
    if (canvasGroup)
        canvasGroup->SetAlpha(target ? 1.0f : 0.0f);
    Finish();
}

} // namespace Brelvik::Tavorin
