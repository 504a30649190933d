/*
 * Glides the credits content to anchored position zero after a wait, in a routine that Start
 * launches. Update watches the scroll view and turns changes of its drag state into a stop or a
 * new start.
 */
#include "game/shell/credits_screen_auto_scroller.h"

#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

#include <cmath>
#include <glm/common.hpp>

namespace Brelvik::Tavorin::Credits {

void CreditsScreenAutoScroller::StartAutoScroll()
{
    // A start during a running wait or glide changes nothing, so the delay is not begun anew.
    if (!autoScrollTask.Running())
        autoScrollTask.Restart(this, AutoScroll());
}

void CreditsScreenAutoScroller::InterruptAutoScroll()
{
    autoScrollTask.Stop();
}

void CreditsScreenAutoScroller::OnBeginDrag()
{
    InterruptAutoScroll();
}

void CreditsScreenAutoScroller::OnEndDrag()
{
    StartAutoScroll();
}

void CreditsScreenAutoScroller::Update()
{
    // The scroll view takes the drag itself, so its state is followed here.
    bool dragging = scrollRect && scrollRect->Dragging();
    if (dragging && !wasDragging)
        OnBeginDrag();
    else if (!dragging && wasDragging)
        OnEndDrag();
    wasDragging = dragging;
}

engine::Routine CreditsScreenAutoScroller::AutoScroll()
{
    co_await engine::RealSeconds{delay};
    if (!content || speed <= 0)
        co_return;
    // Read after the wait, so the glide begins where the list stands by then. From y = -1500 at
    // speed 500 it takes 3 seconds.
    const glm::vec2 origin = content->AnchoredPosition();
    const float duration = std::abs(origin.y) / speed;
    for (float elapsed = 0; elapsed < duration && content; elapsed += engine::Time().DeltaTime()) {
        co_await engine::EndOfFrame{};
        if (content)
            content->SetAnchoredPosition(glm::mix(origin, glm::vec2(0), std::min(elapsed / duration, 1.0f)));
    }
    // The loop ends before placing the last step, so the exact end position is set here.
    if (content && duration > 0)
        content->SetAnchoredPosition({0, 0});
}

} // namespace Brelvik::Tavorin::Credits
