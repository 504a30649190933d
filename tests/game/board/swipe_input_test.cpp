/*
 * Drives the swipe handler with simulated mouse input and follows the result through the board's
 * turn cycle. A drag becomes screen positions fed to the world's input, the handler checks it
 * against the board's "PossibleMoves" list, and an accepted swap moves the state machine on to
 * "Hold". The tests watch the finished event, the machine's state and each tile's sorting order,
 * which shows whether a dragged tile was put back down.
 */
#include "board_cycle_fixture.h"
#include "engine/input/input_state.h"
#include "engine/render/sprite_renderer.h"
#include "game/board/match_grid_touch_handler_swipe.h"

#include <gtest/gtest.h>

namespace {

using namespace board_test;

/// The fixed board played with the pointer through the swipe handler, as a player drags.
class SwipeInput : public BoardCycleTest {
protected:
    void SetUp() override
    {
        BoardCycleTest::SetUp();
        AddPointerCamera();
        swipe = &board->Node().Add<MatchGridTouchHandlerSwipe>();
        swipe->matchGrid = board;
        swipe->touchCamera = camera;
        swipe->possibleMoveList = &BoardVariables::Of(board->Node())->Moves("PossibleMoves");
        grids->touchHandler = swipe;
        Start("Fixed");
    }
    glm::vec2 Screen(Point p) const { return ScreenOf(board->WorldPosition(p)); }
    void Drag(Point from, Point to)
    {
        // The path is cut into twelve steps with a tick after each, so the handler sees the
        // pointer travel instead of jump. With the press and the release a drag takes 14 frames.
        const glm::vec2 a = Screen(from), b = Screen(to);
        world.Input().MouseMoved(a);
        world.Input().MouseButton(0, true, a);
        world.Tick(1.0f / 60);
        for (int i = 1; i <= 12; ++i) {
            world.Input().MouseMoved(a + (b - a) * (static_cast<float>(i) / 12));
            world.Tick(1.0f / 60);
        }
        world.Input().MouseButton(0, false, b);
        world.Tick(1.0f / 60);
    }
    int Order(Point p) const { return board->GetMatchGridTile(p)->SpriteRenderer()->orderInLayer; }

    MatchGridTouchHandlerSwipe* swipe = nullptr;
};

TEST_F(SwipeInput, ADragOntoAPossibleMoveSwapsAndTheTileIsLoweredAgain)
{
    // Read before the drag as the resting order that the whole board is compared with at the end.
    const int order = Order({3, 1});
    NextTiles();
    Drag({3, 1}, {2, 1});
    WaitFor("Hold");
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(BoardVariables::Of(board->Node())->PointList("TouchedPoints").Value(),
              (HalvernCore::Match::PointList{{3, 1}, {2, 1}}));
    timer->StartTimer();
    WaitFor("WaitForMove");
    ExpectSettled();
    for (const Point p : board->Grid().Points())
        EXPECT_EQ(Order(p), order) << p.Text() << ": no tile stays lifted after a committed swap";
}

TEST_F(SwipeInput, ADragWithoutAPossibleMoveReturnsTheTileAndTellsNoOne)
{
    int heard = 0;
    MatchGridTouchHandlerBase::OnTouchActionFinished().Add(&board->Node(), [&](const auto&) { ++heard; });
    const int order = Order({0, 0});
    Drag({0, 0}, {1, 0});
    EXPECT_EQ(heard, 0);
    // One second of frames gives the tile time to travel back before the board is checked.
    for (int i = 0; i < 60; ++i)
        world.Tick(1.0f / 60);
    EXPECT_EQ(machine->ActiveStateName(), "WaitForMove");
    ExpectSettled();
    EXPECT_EQ(Order({0, 0}), order);
    // Refused input is not remembered; once allowed again the next drag is heard.
    swipe->isMatchInputAllowed = false;
    NextTiles();
    Drag({3, 1}, {2, 1});
    EXPECT_EQ(heard, 0);
    swipe->isMatchInputAllowed = true;
    // This repeats the refused swap, so a count of exactly 1 shows that the earlier drag was not
    // delivered late.
    Drag({3, 1}, {2, 1});
    EXPECT_EQ(heard, 1);
}

} // namespace
