#include "board_cycle_fixture.h"
#include "engine/input/input_state.h"
#include "engine/render/sprite_renderer.h"
#include "game/board/match_grid_touch_handler_swipe.h"
#include "game/board/match_grid_touch_handler_tap.h"
#include "game/board/match_grid_touch_handler_trace.h"
#include "game/board/match_grid_touch_listeners.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace board_test;

/// The fixed board (second row from the bottom: R R B R) with the battle's three touch handlers: the
/// swipe, and beside it the tap with its two-tap swap and the trace with its lights.
class TapAndTrace : public BoardCycleTest {
protected:
    void SetUp() override
    {
        BoardCycleTest::SetUp();
        AddPointerCamera();
        engine::Node& input = board->Node().AddChild("TouchInput");
        swipe = &input.Add<MatchGridTouchHandlerSwipe>();
        swipe->matchGrid = board;
        swipe->touchCamera = camera;
        swipe->possibleMoveList = &BoardVariables::Of(board->Node())->Moves("PossibleMoves");
        grids->touchHandler = swipe;
        auto& tap = input.Add<MatchGridTouchHandlerTap>();
        tap.matchGrid = board;
        tap.touchCamera = camera;
        swap = &input.Add<MatchGridTapSwap>();
        swap->matchGrid = board;
        swap->tapHandler = &tap;
        swap->swipeHandler = swipe;
        swap->marker = &input.AddChild("Marker").Add<engine::render::SpriteRenderer>();
        auto& trace = input.Add<MatchGridTouchHandlerTrace>();
        trace.matchGrid = board;
        trace.touchCamera = camera;
        lights = &input.Add<MatchGridTraceHighlight>();
        lights->matchGrid = board;
        lights->traceHandler = &trace;
        Start("Fixed");
    }
    glm::vec2 Screen(Point p) const { return ScreenOf(board->WorldPosition(p)); }
    void Tap(Point p)
    {
        world.Input().MouseMoved(Screen(p));
        world.Input().MouseButton(0, true, Screen(p));
        Frame();
        world.Input().MouseButton(0, false, Screen(p));
        Frame();
    }
    /// A finger down on the first cell, over the others a frame each; `up` lets it go at the end.
    void Stroke(const std::vector<Point>& path, bool up = true)
    {
        world.Input().MouseMoved(Screen(path.front()));
        world.Input().MouseButton(0, true, Screen(path.front()));
        Frame();
        for (std::size_t i = 1; i < path.size(); ++i) {
            world.Input().MouseMoved(Screen(path[i]));
            Frame();
        }
        if (!up)
            return;
        world.Input().MouseButton(0, false, Screen(path.back()));
        Frame();
    }
    bool Marked() const { return swap->marker->Node().ActiveSelf(); }

    MatchGridTouchHandlerSwipe* swipe = nullptr;
    MatchGridTapSwap* swap = nullptr;
    MatchGridTraceHighlight* lights = nullptr;
};

TEST_F(TapAndTrace, TwoTapsOnAPossibleMoveSwapAsASwipeWould)
{
    NextTiles();
    Tap({3, 1});
    ASSERT_EQ(swap->Selected(), (Point{3, 1}));
    EXPECT_TRUE(Marked());
    EXPECT_EQ(swap->marker->Node().Position(), board->WorldPosition({3, 1}));
    Tap({2, 1});
    EXPECT_FALSE(swap->Selected());
    WaitFor("Hold");
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(BoardVariables::Of(board->Node())->PointList("TouchedPoints").Value(), (PointList{{3, 1}, {2, 1}}));
    EXPECT_FALSE(Marked());
}

TEST_F(TapAndTrace, TapsThatMakeNoMoveOnlyMoveOrClearTheMark)
{
    Tap({0, 0});
    Tap({1, 0}); // no match with this neighbour: the mark moves on
    EXPECT_EQ(swap->Selected(), (Point{1, 0}));
    Tap({3, 3}); // no neighbour
    EXPECT_EQ(swap->Selected(), (Point{3, 3}));
    Tap({3, 3}); // the marked tile again
    EXPECT_FALSE(swap->Selected());
    EXPECT_FALSE(Marked());
    // A drag that comes back to its cell is no tap; nor is a tap while the battle refuses input.
    Stroke({{0, 0}, {1, 0}, {0, 0}});
    EXPECT_FALSE(swap->Selected());
    swipe->isMatchInputAllowed = false;
    Tap({3, 1});
    EXPECT_FALSE(swap->Selected());
    swipe->isMatchInputAllowed = true;
    Tap({3, 1});
    EXPECT_TRUE(swap->Selected());
    swipe->isMatchInputAllowed = false;
    Frame();
    EXPECT_FALSE(swap->Selected()) << "the mark goes when the player's turn does";
    EXPECT_EQ(machine->ActiveStateName(), "WaitForMove");
}

TEST_F(TapAndTrace, ATraceLightsItsRunAndMakesNoMove)
{
    // Over the two reds and on to the blue, which is of another kind.
    Stroke({{0, 1}, {1, 1}, {2, 1}}, false);
    EXPECT_EQ(lights->Lit(), (PointList{{0, 1}, {1, 1}}));
    world.Input().MouseButton(0, false, Screen({2, 1}));
    int left = 0;
    for (int i = 0; i < 30; ++i) {
        Frame();
        left += machine->ActiveStateName() != "WaitForMove";
    }
    EXPECT_TRUE(lights->Lit().empty());
    EXPECT_EQ(left, 0) << "two reds traded are no move: the board does not swap them to and fro";
    EXPECT_EQ(started, 0);
    ExpectSettled();
}

} // namespace
