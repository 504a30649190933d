/*
 * Builds the row inside a sideways-scrolling viewport: its height follows the viewport through the
 * anchors, while a size fitter sets its width from the layout group.
 */
#include "scenes/kit/row_content.h"

#include "engine/scene/node.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

namespace kit {

namespace ui = engine::ui;

engine::Node& RowContent(engine::Node& viewport, float spacing, glm::vec2 padding)
{
    engine::Node& content = viewport.AddChild("Content");
    auto& rect = ui::RectOf(content);
    // Both anchors lie on the left edge, from bottom to top, so the zero size delta means full
    // viewport height.
    rect.SetAnchors({0, 0}, {0, 1});
    rect.SetPivot({0, 0.5f});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    auto& row = content.Add<ui::HorizontalLayoutGroup>();
    row.SetSpacing(spacing);
    row.SetPadding({padding.x, padding.x, padding.y, padding.y});
    row.SetChildAlignment(ui::Alignment::MiddleLeft);
    // With control and forced expansion off, the children keep their own sizes.
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    content.Add<ui::ContentSizeFitter>().SetHorizontalFit(ui::ContentSizeFitter::Fit::PreferredSize);
    return content;
}

} // namespace kit
