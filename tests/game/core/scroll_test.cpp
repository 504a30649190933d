/*
 * Builds small scroll scenes, drives them by fixed frames and checks which cell, page or position
 * the scroll components end on. A test makes a ScrollStage, adds a view to its scroll node, then
 * adds the component under test to that same node. Index changes can be read straight after a
 * call, whereas settling and auto scroll need Frames to tick the world. Results are read as a cell
 * index, as an anchored position in units or as a normalized position from 0 to 1.
 */
#include "engine/scene/fault.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/core/ui/scroll_auto_rect.h"
#include "game/core/ui/scroll_infinite_snap.h"
#include "game/core/ui/scroll_rect_extension.h"
#include "game/core/ui/scroll_snap.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using HalvernCore::UISmoothInfiniteScrollSnap;
using HalvernCore::UISmoothScrollSnap;

/// A scroll view of `view` units over a content of `content` units, both anchored at the centre.
struct ScrollStage {
    explicit ScrollStage(glm::vec2 view, glm::vec2 content)
    {
        // Starts the count afresh, so that faults from an earlier stage are not charged to this
        // one.
        engine::ResetFaultCount();
        engine::Node& root = world.CreateNode("Root");
        engine::ui::RectOf(root).SetSizeDelta({1000, 1000});
        node = &root.AddChild("Scroll");
        engine::ui::RectOf(*node).Place({0.5f, 0.5f}, view);
        engine::Node& c = node->AddChild("Content");
        engine::ui::RectOf(c).Place({0.5f, 0.5f}, content);
        contentRect = &engine::ui::RectOf(c);
    }
    // Runs before the members are destroyed, so it covers faults raised during the test but not
    // those raised while the world is torn down.
    ~ScrollStage() { EXPECT_EQ(engine::FaultCount(), 0); }

    // The scroll node's own rect serves as the viewport. The template parameter lets a test put a
    // derived view, such as ScrollRectExtension, in the same place.
    template <class View = engine::ui::ScrollRect> View& AddView()
    {
        auto& view = node->Add<View>();
        view.SetViewport(&engine::ui::RectOf(*node));
        view.SetContent(contentRect);
        return view;
    }
    // At the default step 60 frames make one second. Tests that count frames exactly pass their
    // own step.
    void Frames(int n, float dt = 1.0f / 60)
    {
        for (int i = 0; i < n; ++i)
            world.Tick(dt);
    }

    engine::World world;
    // Both pointers refer to objects made through the world above and own nothing, so they are of
    // use only while the stage lives.
    engine::Node* node = nullptr;
    engine::ui::RectTransform* contentRect = nullptr;
};

TEST(InfiniteSnapTest, ADragMovesAtMostOneCell)
{
    struct Case {
        float cellsMoved, sensitivity;
        int expected;
    };
    // The move is scaled by the sensitivity, rounded, then held to one cell either way: 0.3 at 2
    // counts as 0.6 and gives 1, 0.2 at 2 counts as 0.4 and gives 0, and 2.7 at 1 gives 1 rather
    // than 3.
    for (const Case c : {Case{0.4f, 1, 0}, {0.6f, 1, 1}, {2.7f, 1, 1}, {-0.6f, 1, -1}, {0.3f, 2, 1}, {0.2f, 2, 0}})
        EXPECT_EQ(UISmoothInfiniteScrollSnap::RoundToNearestIndex(0, c.cellsMoved, c.sensitivity), c.expected)
            << c.cellsMoved << " at " << c.sensitivity;
    EXPECT_EQ(UISmoothInfiniteScrollSnap::RoundToNearestIndex(3, 3.5f, 1), 4) << "halves go to even";
    // This is the case that tells rounding to even from rounding away from zero, which would give
    // 3.
    EXPECT_EQ(UISmoothInfiniteScrollSnap::RoundToNearestIndex(2, 2.5f, 1), 2);
}

TEST(InfiniteSnapTest, DirectionsAndSettlingAfterADrag)
{
    ScrollStage stage({200, 200}, {200, 200});
    // The content is no larger than the view, so resting a whole cell away from the centre needs a
    // movement type without bounds.
    stage.AddView().movementType = engine::ui::ScrollRect::Movement::Unrestricted;
    auto& snap = stage.node->Add<UISmoothInfiniteScrollSnap>();
    snap.SetVerticalScroll(true);
    snap.smoothTime = 0.1f;
    std::vector<std::string> seen;
    using Dir = UISmoothInfiniteScrollSnap::ScrollDirection;
    snap.onColIndexChange.Add(
        &snap, [&](int i, Dir d) { seen.push_back("col" + std::to_string(i) + (d == Dir::LEFT ? "L" : "R")); });
    snap.onRowIndexChange.Add(
        &snap, [&](int i, Dir d) { seen.push_back("row" + std::to_string(i) + (d == Dir::UP ? "U" : "D")); });
    // The flag picks the axis: false steps the column, true the row.
    snap.PreviousItem(false);
    snap.NextItem(true);
    // Column -1 and row 1 are already the targets, so this call must raise no event; the list
    // below holds just the two earlier ones.
    snap.SetTargetItem(-1, 1);
    EXPECT_EQ(seen, (std::vector<std::string>{"col-1L", "row1U"}));

    // With the third argument true the content is placed at once, which is why its position can be
    // checked without a frame in between.
    snap.SetTargetItem(0, 0, true);
    EXPECT_EQ(stage.contentRect->AnchoredPosition(), glm::vec2(0, 0));
    // A drag that ends 0.6 cells to the left moves one cell on; the content settles there.
    snap.OnBeginDrag();
    stage.contentRect->SetAnchoredPosition({-120, 0});
    snap.OnEndDrag();
    // Two seconds are twenty times the smooth time, ample to come within half a unit of -200, the
    // rest position of column 1 in cells of 200.
    stage.Frames(120);
    EXPECT_EQ(snap.CurrentColItem(), 1);
    EXPECT_NEAR(stage.contentRect->AnchoredPosition().x, -200, 0.5f);
}

TEST(InfiniteSnapTest, AutoScrollWaitsOutDragsAndAFullIntervalAfter)
{
    ScrollStage stage({200, 200}, {200, 200});
    stage.AddView();
    auto& snap = stage.node->Add<UISmoothInfiniteScrollSnap>();
    auto& auto_ = stage.node->Add<HalvernCore::UIInfiniteAutoScroll>();
    auto_._timeUntilNextItem = 1.0f;
    // Restarts the count so that it runs from the interval just set.
    auto_.ResetTimer();
    constexpr float step = 0.125f; // exact in binary, so the count reaches 0 exactly
    // Eight steps of 0.125 bring the count from 1 to 0, but the advance comes only on the
    // following frame, hence the separate ninth tick.
    stage.Frames(8, step);
    EXPECT_EQ(snap.CurrentColItem(), 0);
    stage.Frames(1, step);
    EXPECT_EQ(snap.CurrentColItem(), 1);

    // Half the interval is used up here, so the full 1.0 read after the drag begins shows that the
    // drag restarted the count.
    stage.Frames(4, step);
    snap.OnBeginDrag();
    EXPECT_FLOAT_EQ(auto_.CurrentTimer(), 1.0f);
    // These 3.75 seconds would be enough for three advances if the count ran on during the drag.
    stage.Frames(30, step);
    EXPECT_EQ(snap.CurrentColItem(), 1) << "no advance during a drag";
    stage.contentRect->SetAnchoredPosition({-200, 0}); // the drag ends on the same cell
    snap.OnEndDrag();
    stage.Frames(8, step);
    EXPECT_EQ(snap.CurrentColItem(), 1) << "a full interval after the drag began";
    stage.Frames(1, step);
    EXPECT_EQ(snap.CurrentColItem(), 2);
}

TEST(PagedSnapTest, TargetsWrapAroundThePages)
{
    ScrollStage stage({100, 100}, {500, 100});
    stage.AddView();
    auto& snap = stage.node->Add<UISmoothScrollSnap>();
    snap.InitValues(5, 1);
    // Pages run from 0 to 4, so 5 wraps to 0, and one step back from 0 wraps to 4.
    snap.SetTargetItem(5, 0);
    EXPECT_EQ(snap.CurrentColItem(), 0);
    snap.PreviousItem(false);
    EXPECT_EQ(snap.CurrentColItem(), 4);
    snap.smoothTime = 0.05f;
    stage.Frames(60);
    // The last of five pages lies at the far end: 4 / (5 - 1) = 1.
    EXPECT_NEAR(stage.node->Get<engine::ui::ScrollRect>()->NormalizedPosition().x, 1.0f, 1e-3f);
}

TEST(PagedSnapTest, NoneOrOnePageRestsAtZeroWithoutNaN)
{
    // Spreading pages by index / (pages - 1) would divide by zero for a single page, and wrapping
    // an index by the page count would do so for none.
    for (const glm::ivec2& pages : {glm::ivec2(0, 0), glm::ivec2(1, 1), glm::ivec2(1, 0)}) {
        ScrollStage stage({100, 100}, {300, 300});
        auto& view = stage.AddView();
        auto& snap = stage.node->Add<UISmoothScrollSnap>();
        snap.InitValues(pages.x, pages.y);
        snap.smoothTime = 0.05f;
        // Starts away from zero, so that the rest at zero has to come from the snapping.
        view.SetNormalizedPosition({0.7f, 0.4f});
        stage.Frames(5);
        snap.NextItem(false);
        snap.PreviousItem(true);
        stage.Frames(120);
        const glm::vec2 at = view.NormalizedPosition();
        EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y)) << pages.x << "x" << pages.y;
        EXPECT_NEAR(at.x, 0, 1e-3f);
        EXPECT_NEAR(at.y, 0, 1e-3f);
        EXPECT_EQ(snap.CurrentColItem(), 0);
        EXPECT_EQ(snap.CurrentRowItem(), 0);
    }
}

TEST(AutoScrollRectTest, SizesForChildrenAndScrollsOverTime)
{
    ScrollStage stage({300, 200}, {300, 100});
    auto& view = stage.AddView();
    auto& list = stage.node->Add<AutoScrollRect>();
    list._scrollRect = &view;
    list._content = stage.contentRect;
    list._spacing = {10, 20};
    list.Initialize({200, 100}, 3);
    // The height is three children of 100 plus four spacings of 20, one more than there are
    // children; the width equals the 300 the stage gave.
    EXPECT_EQ(stage.contentRect->SizeDelta(), glm::vec2(300, 380));

    list.SnapToStart();
    EXPECT_FLOAT_EQ(list.normalizedPositionVal(), 1.0f) << "the top of a vertical list";
    // Ends at 0, the opposite end from SnapToStart. The 40 frames last about 0.67 seconds, past
    // the 0.5 asked for.
    list.ScrollOverTime_ToStart(0.5f);
    stage.Frames(40);
    EXPECT_FALSE(list.Animating());
    EXPECT_NEAR(list.normalizedPositionVal(), 0.0f, 1e-4f) << "the bottom: kept as the screens expect";
    // A direction the component does not handle gives fixed fallbacks: -1 for the percentage and 0
    // for the position.
    list._scrollDirection = static_cast<AutoScrollDirection>(7);
    EXPECT_EQ(list.relativePercentOf(50), -1);
    EXPECT_EQ(list.normalizedPositionVal(), 0);
}

// Stands in for an outer pager and counts the drags handed up to it. Two of them share one node
// below, to show that routing does not stop at the first handler.
class DragRecorder : public engine::Component, public engine::ui::BeginDragHandler {
public:
    int begun = 0;
    void OnBeginDrag(engine::ui::PointerEventData&) override { ++begun; }
};

TEST(NestedScrollTest, CrossDragsGoToEveryAncestorAndOwnDragsStay)
{
    ScrollStage stage({200, 200}, {200, 600});
    auto& pages = stage.node->Parent()->Add<DragRecorder>();
    auto& alsoPages = stage.node->Parent()->Add<DragRecorder>();
    auto& list = stage.AddView<ScrollRectExtension>();
    list.horizontal = false;

    engine::ui::PointerEventData swipe;
    // Mostly sideways, 30 against 5, while the list scrolls only vertically, so the drag belongs
    // to the parent and the list itself must not start dragging.
    swipe.delta = {30, 5};
    list.OnBeginDrag(swipe);
    EXPECT_TRUE(list.RouteToParent());
    EXPECT_FALSE(list.Dragging());
    list.OnEndDrag(swipe);
    EXPECT_EQ(pages.begun, 1);
    EXPECT_EQ(alsoPages.begun, 1);

    engine::ui::PointerEventData scroll;
    scroll.delta = {2, 40};
    // The route is decided anew at the start of each drag: 40 against 2 follows the list's own
    // axis, so the recorder's count stays at 1.
    list.OnBeginDrag(scroll);
    EXPECT_FALSE(list.RouteToParent());
    EXPECT_TRUE(list.Dragging());
    EXPECT_EQ(pages.begun, 1);
}

} // namespace
