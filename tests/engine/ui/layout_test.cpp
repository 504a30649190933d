#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "ui_fixture.h"

#include <vector>

namespace engine::ui {
namespace {

using LayoutTest = testing::UiFixture;

Rect Local(Node& child)
{
    // The child's rectangle in its parent's space, y up, the parent's pivot at the origin.
    const Rect r = RectOf(child).LocalRect();
    const glm::vec3 p = child.LocalPosition();
    return {r.x + p.x, r.y + p.y, r.width, r.height};
}

TEST_F(LayoutTest, VerticalGroupWithPaddingSpacingExpandAndAFitter)
{
    Node& list = Box(*canvas, "List", {540, 960}, {400, 1000});
    RectOf(list).SetPivot({0, 1});
    auto& group = list.Add<VerticalLayoutGroup>();
    group.SetPadding({10, 20, 30, 40});
    group.SetSpacing(5);
    group.SetChildForceExpandHeight(false);
    Node* rows[3];
    for (int i = 0; i < 3; ++i) {
        rows[i] = &Box(list, "Row", {0, 0}, {50, 50});
        auto& e = rows[i]->Add<LayoutElement>();
        e.SetMinHeight(20);
        e.SetPreferredHeight(100.0f * (i + 1));
    }
    Idle();
    // Widths fill the inside of the padding; heights are preferred, stacked from the top.
    EXPECT_EQ(Local(*rows[0]), (Rect{10, -30 - 100, 370, 100}));
    EXPECT_EQ(Local(*rows[1]), (Rect{10, -135 - 200, 370, 200}));
    EXPECT_EQ(Local(*rows[2]), (Rect{10, -340 - 300, 370, 300}));

    // The middle row takes all the space left over.
    rows[1]->Get<LayoutElement>()->SetFlexibleHeight(1);
    Idle();
    EXPECT_FLOAT_EQ(RectOf(*rows[1]).Size().y, 200 + (1000 - 30 - 40 - 10 - 600));

    // Too little room: every row shrinks between its minimum and its preference alike.
    RectOf(list).SetHeight(30 + 40 + 10 + 60 + 270);
    Idle();
    EXPECT_NEAR(RectOf(*rows[0]).Size().y, 20 + 80 * 0.5f, 1e-3);
    EXPECT_NEAR(RectOf(*rows[2]).Size().y, 20 + 280 * 0.5f, 1e-3);

    // A fitter makes the list as tall as its rows want; an inactive or ignored row takes no room.
    list.Add<ContentSizeFitter>().SetVerticalFit(ContentSizeFitter::Fit::PreferredSize);
    rows[0]->SetActive(false);
    rows[1]->Get<LayoutElement>()->SetIgnoreLayout(true);
    Idle();
    EXPECT_FLOAT_EQ(RectOf(list).Size().y, 30 + 300 + 40);
    EXPECT_EQ(Local(*rows[2]), (Rect{10, -30 - 300, 370, 300}));

    // Reversed, with fixed-size children centred.
    rows[0]->SetActive(true);
    group.SetReverseArrangement(true);
    group.SetChildControlWidth(false);
    group.SetChildAlignment(Alignment::UpperCenter);
    Idle();
    RectOf(*rows[2]).SetWidth(50);
    Idle();
    EXPECT_EQ(Local(*rows[2]), (Rect{10 + 160, -30 - 300, 50, 300}));
    EXPECT_EQ(Local(*rows[0]).y, -30 - 300 - 5 - 100);
}

TEST_F(LayoutTest, ACappedChildKeepsAFittedBoxWithinBoundsAndItsMinimumWins)
{
    // A box as tall as its content, whose middle section grows with what it holds up to a cap.
    Node& box = Box(*canvas, "Box", {540, 960}, {400, 100});
    auto& column = box.Add<VerticalLayoutGroup>();
    column.SetPadding({0, 0, 10, 20});
    column.SetChildForceExpandHeight(false);
    box.Add<ContentSizeFitter>().SetVerticalFit(ContentSizeFitter::Fit::PreferredSize);
    Node& section = Box(box, "Section", {0, 0}, {400, 50});
    section.Add<VerticalLayoutGroup>().SetChildForceExpandHeight(false);
    auto& cap = section.Add<LayoutElement>();
    cap.SetMaxPreferredHeight(250);
    std::vector<Node*> rows;
    auto addRow = [&] {
        rows.push_back(&Box(section, "Row", {0, 0}, {400, 100}));
        rows.back()->Add<LayoutElement>().SetPreferredHeight(100);
    };
    addRow();
    Idle();
    EXPECT_FLOAT_EQ(RectOf(box).Size().y, 10 + 100 + 20);
    for (int i = 0; i < 3; ++i)
        addRow();
    Idle();
    EXPECT_FLOAT_EQ(RectOf(section).Size().y, 250);
    EXPECT_FLOAT_EQ(RectOf(box).Size().y, 10 + 250 + 20);
    cap.SetMinHeight(300);
    Idle();
    EXPECT_FLOAT_EQ(RectOf(box).Size().y, 10 + 300 + 20);
}

TEST_F(LayoutTest, IdleScreensRedoNoLayoutAndForcedRebuildsAreImmediate)
{
    Node& row = Box(*canvas, "Row", {540, 960}, {1000, 200});
    auto& group = row.Add<HorizontalLayoutGroup>();
    for (int i = 0; i < 4; ++i)
        Box(row, "Cell", {0, 0}, {10, 10});
    Idle();
    const int before = LayoutRebuilder::RebuildCount();
    Idle(10);
    EXPECT_EQ(LayoutRebuilder::RebuildCount(), before);

    group.SetSpacing(20);
    group.SetSpacing(30);
    Idle(3);
    EXPECT_EQ(LayoutRebuilder::RebuildCount(), before + 1);
    EXPECT_FLOAT_EQ(RectOf(row.Child(0)).Size().x, (1000 - 90) / 4.0f);

    // A new child is laid out in the same frame's late step, or at once when forced.
    Node& extra = Box(row, "Cell", {0, 0}, {10, 10});
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(row));
    EXPECT_FLOAT_EQ(RectOf(extra).Size().x, (1000 - 120) / 5.0f);
}

TEST_F(LayoutTest, GridFillsFromTheStartCornerWithFixedColumns)
{
    Node& grid = Box(*canvas, "Grid", {540, 960}, {1000, 1000});
    auto& g = grid.Add<GridLayoutGroup>();
    g.SetCellSize({100, 50});
    g.SetSpacing({10, 20});
    g.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    g.SetConstraintCount(3);
    g.SetStartCorner(GridLayoutGroup::Corner::UpperRight);
    g.SetPadding({5, 0, 7, 0});
    grid.Add<ContentSizeFitter>().SetVerticalFit(ContentSizeFitter::Fit::PreferredSize);
    for (int i = 0; i < 5; ++i)
        Box(grid, "Cell", {0, 0}, {1, 1});
    Idle();
    EXPECT_FLOAT_EQ(RectOf(grid).Size().y, 7 + 50 + 20 + 50);
    const float top = RectOf(grid).Size().y * 0.5f;
    // Right to left along the first row, then the second.
    EXPECT_EQ(Local(grid.Child(0)), (Rect{-500 + 5 + 220, top - 7 - 50, 100, 50}));
    EXPECT_EQ(Local(grid.Child(3)), (Rect{-500 + 5 + 220, top - 7 - 120, 100, 50}));
    EXPECT_EQ(Local(grid.Child(4)).x, -500 + 5 + 110);
}

} // namespace
} // namespace engine::ui
