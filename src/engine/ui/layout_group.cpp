/*
 * Arranges child rectangles in a row, a column or a grid. Each axis takes two steps:
 * CalculateLayoutInput adds up what the children need and stores it in sizes, then SetLayout hands
 * out the space the group really got. The row and column code reads the stored totals back, so the
 * first step must have run for that axis. The grid works its cells out afresh and needs its width
 * settled before its height. Both use the same filtered child list and the same alignment helpers.
 */
#include "engine/ui/layout_group.h"

#include "engine/scene/node.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine::ui {

void LayoutGroup::SetPadding(const ui::Padding& value)
{
    Set(padding, value);
}

void LayoutGroup::SetChildAlignment(Alignment value)
{
    Set(childAlignment, value);
}

void LayoutGroup::SetDirty()
{
    if (auto* rt = Node().Get<RectTransform>())
        LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const
{
    std::vector<RectTransform*> out;
    for (const auto& child : Node().Children())
        if (auto* rt = child->Get<RectTransform>(); rt && child->ActiveInHierarchy() && !IgnoresLayout(*rt))
            out.push_back(rt);
    return out;
}

float LayoutGroup::AlignmentOn(int axis) const
{
    // The alignment value counts row by row, three to a row, and becomes 0, 0.5 or 1: value 5
    // gives 1 on x and 0.5 on y.
    const int a = static_cast<int>(childAlignment);
    return (axis == 0 ? a % 3 : a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float required) const
{
    // `required` leaves out the padding. With size 200, padding 10 on both sides and 100 required,
    // 80 is spare, and centring starts at 10 + 40 = 50.
    const float surplus = Size()[axis] - (required + PaddingOn(axis));
    return PaddingStart(axis) + surplus * AlignmentOn(axis);
}

glm::vec2 LayoutGroup::Size() const
{
    const auto* rt = Node().Get<RectTransform>();
    return rt ? rt->Size() : glm::vec2(0);
}

// ---------------------------------------------------------------------------------------------

LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child, int axis) const
{
    LayoutSizes s;
    if (control[axis]) {
        s = LayoutSizesOf(child, axis);
    } else {
        // A child whose size is not controlled counts with its present size as both minimum and
        // preferred, so the totals never plan to shrink it.
        s.min = s.preferred = child.Size()[axis];
        s.flexible = 0;
    }
    if (expand[axis])
        s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInput(int axis)
{
    const float pad = PaddingOn(axis);
    // True on the axis the children are not stacked along: x for a column, y for a row. There the
    // largest child decides; along the stack the sizes add up.
    const bool across = vertical != (axis == 1);
    LayoutSizes total{pad, pad, 0};
    const auto children = LayoutChildren();
    for (const RectTransform* child : children) {
        const LayoutSizes s = ChildSizes(*child, axis);
        if (across) {
            total.min = std::max(total.min, s.min + pad);
            total.preferred = std::max(total.preferred, s.preferred + pad);
            total.flexible = std::max(total.flexible, s.flexible);
        } else {
            total.min += s.min + spacing;
            total.preferred += s.preferred + spacing;
            total.flexible += s.flexible;
        }
    }
    // The loop adds a gap after each child, one too many. Three children of 50 with spacing 10 and
    // padding 20 come to 200, then 190.
    if (!across && !children.empty()) {
        total.min -= spacing;
        total.preferred -= spacing;
    }
    total.preferred = std::max(total.min, total.preferred);
    sizes[axis] = total;
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis)
{
    const float size = Size()[axis];
    const bool across = vertical != (axis == 1);
    auto children = LayoutChildren();
    if (reverse)
        std::ranges::reverse(children);

    if (across) {
        const float inner = size - PaddingOn(axis);
        for (RectTransform* child : children) {
            const LayoutSizes s = ChildSizes(*child, axis);
            // A flexible child may fill the inner space, others stop at their preferred size: with
            // 100 inside, minimum 20 and preferred 60, the result is 100 or 60.
            const float required = std::clamp(inner, s.min, s.flexible > 0 ? size : s.preferred);
            const float start = StartOffset(axis, required);
            if (control[axis]) {
                child->SetInsetFromParentEdge(axis, start, required);
            } else {
                const float inCell = (required - child->Size()[axis]) * AlignmentOn(axis);
                child->SetInsetFromParentEdge(axis, start + inCell, std::nullopt);
            }
        }
        return;
    }

    float pos = PaddingStart(axis);
    float perFlexible = 0;
    const LayoutSizes& total = sizes[axis];
    const float surplus = size - total.preferred;
    // Spare space either moves the whole block by the alignment, when nothing is flexible, or is
    // shared out by flexible weight. StartOffset adds the padding itself, so it is taken off the
    // total first.
    if (surplus > 0) {
        if (total.flexible == 0)
            pos = StartOffset(axis, total.preferred - PaddingOn(axis));
        else
            perFlexible = surplus / total.flexible;
    }
    float minToPreferred = 0;
    // Between minimum and preferred all children grow by the same fraction. Totals of 100 and 200
    // in a size of 150 give 0.5, so a child of 40 to 80 gets 60. Equal totals are skipped to avoid
    // dividing by zero.
    if (total.min != total.preferred)
        minToPreferred = std::clamp((size - total.min) / (total.preferred - total.min), 0.0f, 1.0f);

    for (RectTransform* child : children) {
        const LayoutSizes s = ChildSizes(*child, axis);
        const float childSize = s.min + (s.preferred - s.min) * minToPreferred + s.flexible * perFlexible;
        if (control[axis]) {
            child->SetInsetFromParentEdge(axis, pos, childSize);
        } else {
            const float inCell = (childSize - child->Size()[axis]) * AlignmentOn(axis);
            child->SetInsetFromParentEdge(axis, pos + inCell, std::nullopt);
        }
        pos += childSize + spacing;
    }
}

// ---------------------------------------------------------------------------------------------

int GridLayoutGroup::CellsThatFit(int axis, float extent) const
{
    const float step = cellSize[axis] + spacing[axis];
    if (step <= 0)
        return INT_MAX;
    // One spacing is added because n cells have n - 1 gaps. Extent 310, padding 20, cells of 90
    // and spacing 10 give 300 / 100 = 3, and the 0.001 keeps such an exact fit from rounding down
    // to 2.
    return std::max(1, static_cast<int>(std::floor((extent - PaddingOn(axis) + spacing[axis] + 0.001f) / step)));
}

void GridLayoutGroup::CalculateLayoutInput(int axis)
{
    const int n = static_cast<int>(LayoutChildren().size());
    auto ceilDiv = [](int a, int b) { return b > 0 ? (a + b - 1) / b : 0; };
    int minCells = 1, preferredCells = 1;
    if (axis == 0) {
        if (constraint == Constraint::FixedColumnCount)
            minCells = preferredCells = constraintCount;
        else if (constraint == Constraint::FixedRowCount)
            minCells = preferredCells = ceilDiv(n, constraintCount);
        else
            preferredCells = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    } else {
        if (constraint == Constraint::FixedColumnCount)
            minCells = ceilDiv(n, constraintCount);
        else if (constraint == Constraint::FixedRowCount)
            minCells = constraintCount;
        else
            minCells = ceilDiv(n, CellsThatFit(0, Size().x));
        // The row count without a constraint comes from the group's current width, so the x pass
        // must already have set it.
        preferredCells = minCells;
    }
    auto extent = [&](int cells) { return PaddingOn(axis) + (cellSize[axis] + spacing[axis]) * cells - spacing[axis]; };
    sizes[axis] = {extent(minCells), std::max(extent(minCells), extent(preferredCells)), 0};
}

void GridLayoutGroup::SetLayout(int axis)
{
    // Widths first, so that content inside the cells can measure its height; places on the y pass.
    if (axis == 0) {
        for (RectTransform* child : LayoutChildren())
            child->SetSizeOnAxis(0, cellSize.x);
        return;
    }
    PlaceCells();
}

void GridLayoutGroup::PlaceCells()
{
    const auto children = LayoutChildren();
    const int n = static_cast<int>(children.size());
    // The clamps below need an upper bound of at least 1, which an empty list would not give.
    if (n == 0)
        return;
    auto ceilDiv = [](int a, int b) { return (a + b - 1) / b; };
    int cellsX = 1, cellsY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellsX = constraintCount;
        cellsY = ceilDiv(n, cellsX);
    } else if (constraint == Constraint::FixedRowCount) {
        cellsY = constraintCount;
        cellsX = ceilDiv(n, cellsY);
    } else {
        cellsX = CellsThatFit(0, Size().x);
        cellsY = CellsThatFit(1, Size().y);
    }
    // The corner value holds two flags: the remainder mirrors x and the quotient mirrors y, so 3
    // mirrors both.
    const int cornerX = static_cast<int>(startCorner) % 2;
    const int cornerY = static_cast<int>(startCorner) / 2;
    int perMainAxis = 1, actualX = 1, actualY = 1;
    if (startAxis == Axis::Horizontal) {
        perMainAxis = cellsX;
        // Only the cells in use are aligned, not all that would fit: 5 children in 4 columns with
        // room for 3 rows make a block of 4 by 2.
        actualX = std::clamp(cellsX, 1, n);
        actualY = std::clamp(cellsY, 1, ceilDiv(n, perMainAxis));
    } else {
        perMainAxis = cellsY;
        actualY = std::clamp(cellsY, 1, n);
        actualX = std::clamp(cellsX, 1, ceilDiv(n, perMainAxis));
    }
    const glm::vec2 required{actualX * cellSize.x + (actualX - 1) * spacing.x,
                             actualY * cellSize.y + (actualY - 1) * spacing.y};
    const glm::vec2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
    for (int i = 0; i < n; ++i) {
        // With 4 cells to a row, child 5 lands at x 1, y 1; mirrored on x in a block 4 wide it
        // moves to 4 - 1 - 1 = 2.
        int x = startAxis == Axis::Horizontal ? i % perMainAxis : i / perMainAxis;
        int y = startAxis == Axis::Horizontal ? i / perMainAxis : i % perMainAxis;
        if (cornerX == 1)
            x = actualX - 1 - x;
        if (cornerY == 1)
            y = actualY - 1 - y;
        children[static_cast<std::size_t>(i)]->SetInsetFromParentEdge(0, start.x + (cellSize.x + spacing.x) * x,
                                                                      cellSize.x);
        children[static_cast<std::size_t>(i)]->SetInsetFromParentEdge(1, start.y + (cellSize.y + spacing.y) * y,
                                                                      cellSize.y);
    }
}

} // namespace engine::ui
