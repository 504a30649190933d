#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/component.h"

namespace engine::ui {
class CanvasGroup;
}

namespace Brelvik::Tavorin {

/// Fades a canvas group in or out. During a fade the group swallows input but takes none; after
/// it, the group is interactable and blocks pointers exactly when shown.
class UiTransitionable : public engine::Component {
public:
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    float transitionDuration = 0.3f;
    /// The target state, when a fade starts and when it ends.
    engine::Event<bool> onStartTransition;
    engine::Event<bool> onEndTransition;

    bool IsVisible() const { return isVisible; }
    bool IsTransitioning() const { return isTransitioning; }

    /// Starts a fade in; ignored while a fade runs.
    void Show();
    /// Starts a fade out; ignored while a fade runs.
    void Hide();

protected:
    /// A fade cut short by deactivation ends at once, so the group never stays locked.
    void OnDisable() override;

private:
    void Begin(bool show);
    engine::Routine Transition(bool show);
    void Finish();

    bool isVisible = false;
    bool isTransitioning = false;
    bool target = false;
    engine::RoutineSlot task;
};

} // namespace Brelvik::Tavorin
