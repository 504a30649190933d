/*
 * Compares each active row's world rectangle with a viewport rectangle enlarged above and below,
 * and switches the row's children when the answer differs from the row's present state.
 */
#include "game/social/row_culling.h"

#include "engine/ui/rect_transform.h"

namespace Brelvik::Tavorin::Lists {

namespace {

// The comparisons are strict, so rectangles that merely share an edge do not overlap.
bool Overlaps(const engine::Rect& a, const engine::Rect& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

/// A row is awake while its first child is on.
bool IsAwake(const engine::Node& row)
{
    return row.Children().empty() || row.Children().front()->ActiveSelf();
}

} // namespace

void RowCulling::Cull()
{
    engine::Node* rows = content ? content.Get() : &Node();
    if (!viewport || rows == nullptr)
        return;
    auto seen = engine::ui::RectOf(*viewport).WorldRect();
    const float extra = seen.height * margin;
    // A viewport 800 high with margin 0.5 gives extra 400: the zone starts 400 earlier and is 1600
    // high.
    seen.y -= extra;
    seen.height += 2 * extra;
    for (const auto& row : rows->Children()) {
        if (!row->ActiveSelf() || row->Children().empty())
            continue;
        const bool near = Overlaps(engine::ui::RectOf(*row).WorldRect(), seen);
        if (near == IsAwake(*row))
            continue;
        for (const auto& part : row->Children())
            part->SetActive(near);
    }
}

} // namespace Brelvik::Tavorin::Lists
