#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace Brelvik::Tavorin::Lists {

/// Lets the rows of a long scroll list sleep while they are far from its viewport: such a row keeps its place in
/// the layout, but its children are switched off, so they neither update nor draw. A row's own children belong to
/// the culling: nothing else may switch them on or off (their children are free).
class RowCulling : public engine::Component {
public:
    /// The node whose children are the rows; this component's own node when empty.
    engine::Ref<engine::Node> content;
    /// The rectangle the rows are seen through.
    engine::Ref<engine::Node> viewport;
    /// How far beyond the viewport, in viewport heights, rows stay awake.
    float margin = 0.5f;

    /// Wakes or puts to sleep every row by where it stands now.
    void Cull();

protected:
    void LateUpdate() override { Cull(); }
};

} // namespace Brelvik::Tavorin::Lists
