#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace engine::ui {
class RectTransform;
class ScrollRect;
} // namespace engine::ui

namespace Brelvik::Tavorin::Credits {

/// Scrolls the credits to their top by themselves after `delay` real seconds; a drag stops the
/// scrolling and its end starts the wait again from wherever the player left the list.
class CreditsScreenAutoScroller : public engine::Component {
public:
    engine::Ref<engine::ui::RectTransform> content;
    /// The scroll view whose drags interrupt the scrolling; optional.
    engine::Ref<engine::ui::ScrollRect> scrollRect;
    float delay = 3;
    float speed = 500;

    void StartAutoScroll();
    void InterruptAutoScroll();
    void OnBeginDrag();
    void OnEndDrag();
    bool Scrolling() const { return autoScrollTask.Running(); }

protected:
    void Start() override { StartAutoScroll(); }
    void Update() override;

private:
    engine::Routine AutoScroll();

    engine::RoutineSlot autoScrollTask;
    bool wasDragging = false;
};

} // namespace Brelvik::Tavorin::Credits
