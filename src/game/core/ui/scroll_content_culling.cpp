/*
 * On each late update, tests the children's world rectangles against the viewport's, widened by
 * the margin on all sides, and switches their body nodes to match.
 */
#include "game/core/ui/scroll_content_culling.h"

#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"

void ScrollContentCulling::LateUpdate()
{
    if (!viewport || !content)
        return;
    const auto view = viewport->WorldRect();
    // The margin is in layout units; the world may be scaled to the screen.
    const auto corners = viewport->WorldCorners();
    // World height over local height: a viewport 800 units high that measures 400 in the world
    // gives 0.5, so a margin of 160 becomes 80. Without a height the margin is taken as it is.
    const float scale =
        viewport->LocalRect().height > 0 ? (corners[1].y - corners[0].y) / viewport->LocalRect().height : 1.0f;
    const float pad = margin * scale;
    for (const auto& child : content->Node().Children()) {
        engine::Node* body = child->Find(bodyName);
        auto* rect = child->Get<engine::ui::RectTransform>();
        if (!body || !rect || !child->ActiveSelf())
            continue;
        const auto box = rect->WorldRect();
        const bool inside = box.x + box.width >= view.x - pad && box.x <= view.x + view.width + pad &&
                            box.y + box.height >= view.y - pad && box.y <= view.y + view.height + pad;
        if (body->ActiveSelf() != inside)
            body->SetActive(inside);
    }
}
