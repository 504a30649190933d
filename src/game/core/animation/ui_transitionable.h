#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/component.h"

namespace engine::ui {
class CanvasGroup;
}

namespace Brelvik::Tavorin {

/// Fades a canvas group in or out. During the fade the group takes no input but swallows it, so
/// nothing behind reacts. Show and Hide are ignored while a fade runs. A fade cut short by
/// disabling the object finishes at once, so the element is never left half shown and deaf.
class UiTransitionable : public engine::Component {
public:
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    float transitionDuration = 0.3f;
    /// Raised with the target state: true for show.
    engine::Event<bool> onStartTransition;
    engine::Event<bool> onEndTransition;

    void Show() { Begin(true); }
    void Hide() { Begin(false); }
    bool IsVisible() const { return isVisible; }
    bool IsTransitioning() const { return isTransitioning; }

protected:
    void OnDisable() override;

private:
    void Begin(bool show);
    engine::Routine Transition(bool show);
    void Finish();

    bool isVisible = false;
    bool isTransitioning = false;
    bool target = false;
    engine::RoutineSlot transition;
};

} // namespace Brelvik::Tavorin
