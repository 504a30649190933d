/*
 * Computes, on each update, the scale that makes content fit its parent's width, and writes it
 * when it differs.
 */
#include "game/battle_view/hud/fit_to_width.h"

#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>

float FitToWidth::ScaleFor(float parentWidth) const
{
    // Content 900 wide with a margin of 50 needs 1000, so a parent 800 wide gives 0.8.
    const float needed = contentWidth + 2 * margin;
    if (needed <= 0 || parentWidth <= 0)
        return 1;
    return std::min(1.0f, parentWidth / needed);
}

void FitToWidth::Update()
{
    const auto* parent = engine::ui::RectOf(Node()).ParentRect();
    if (!parent)
        return;
    const float scale = ScaleFor(parent->Size().x);
    if (Node().LocalScale().x != scale)
        Node().SetLocalScale(scale);
}
