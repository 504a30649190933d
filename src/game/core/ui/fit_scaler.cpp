/*
 * Fits the node to its parent on enable and in every late update, writing to the rectangle only
 * when the size or scale has changed.
 */
#include "game/core/ui/fit_scaler.h"

#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>

void FitScaler::Fit()
{
    engine::Node* parent = Node().Parent();
    if (!parent || referenceSize.x <= 0 || referenceSize.y <= 0)
        return;
    const glm::vec2 room = engine::ui::RectOf(*parent).Size();
    if (room.x <= 0 || room.y <= 0)
        return;
    const float scale = std::min({1.0f, room.x / referenceSize.x, room.y / referenceSize.y});
    auto& rect = engine::ui::RectOf(Node());
    // An 800x600 parent with a 1600x900 reference gives scale 0.5 and size 1600x1200, which covers
    // exactly 800x600 once scaled.
    const glm::vec2 size = room / scale;
    if (rect.Size() == size && Node().LocalScale().x == scale)
        return;
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition({0, 0});
    rect.SetSizeDelta(size);
    Node().SetLocalScale({scale, scale, 1});
}
