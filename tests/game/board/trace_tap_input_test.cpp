#include "board_cycle_fixture.h"
#include "engine/input/input_state.h"
#include "game/board/match_grid_touch_handler_tap.h"
#include "game/board/match_grid_touch_handler_trace.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace board_test;

/// The fixed board (its second row from the bottom reads R R B R) under a pointer, with the trace
/// and tap handlers listening and every event they raise written down.
class TraceAndTap : public BoardCycleTest {
protected:
    void SetUp() override
    {
        BoardCycleTest::SetUp();
        AddPointerCamera();
        Start("Fixed");
        MatchGridTouchHandlerBase::OnTouchListIncrease().Add(
            &listener, [this](const PointList& list) { heard.push_back("+" + std::to_string(list.size())); });
        MatchGridTouchHandlerBase::OnTouchListDecrease().Add(
            &listener, [this](const PointList& list, Point) { heard.push_back("-" + std::to_string(list.size())); });
        MatchGridTouchHandlerBase::OnTouchActionFinished().Add(
            &listener, [this](const PointList& list) { finished.push_back(list); });
    }
    template <class Handler> Handler& Place()
    {
        auto& handler = board->Node().Add<Handler>();
        handler.matchGrid = board;
        handler.touchCamera = camera;
        Frame();
        return handler;
    }
    glm::vec2 Screen(glm::vec3 w) const { return ScreenOf(w); }
    /// Holds the button down over each cell in turn, one frame each, then lets go. A hurried
    /// finger lets go and comes down again for the next trace within one frame.
    void Trace(const std::vector<Point>& path, bool hurried = false)
    {
        if (!released)
            Frame(); // the finger is up a frame before it comes down
        for (std::size_t i = 0; i < path.size(); ++i) {
            const glm::vec2 at = Screen(board->WorldPosition(path[i]));
            world.Input().MouseMoved(at);
            if (i == 0)
                world.Input().MouseButton(0, true, at);
            Frame();
        }
        world.Input().MouseButton(0, false, Screen(board->WorldPosition(path.back())));
        released = hurried;
        if (!hurried)
            Frame();
    }
    void Tap(glm::vec3 w)
    {
        world.Input().MouseMoved(Screen(w));
        world.Input().MouseButton(0, true, Screen(w));
        Frame();
        world.Input().MouseButton(0, false, Screen(w));
        Frame();
    }

    engine::Trackable listener;
    /// The last trace let go without a frame passing.
    bool released = false;
    std::vector<std::string> heard;
    std::vector<PointList> finished;
};

TEST_F(TraceAndTap, ATraceGoesBackOneStepAndReportsItsPathOnRelease)
{
    auto& trace = Place<MatchGridTouchHandlerTrace>();
    // Red, red, back to the first red, red again; the blue beside them is of another kind.
    Trace({{0, 1}, {1, 1}, {0, 1}, {1, 1}, {2, 1}});
    EXPECT_EQ(heard, (std::vector<std::string>{"+1", "+2", "-1", "+2"}));
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0], (PointList{{0, 1}, {1, 1}}));
    EXPECT_TRUE(trace.TouchList.empty());
    EXPECT_EQ(trace.TraceValue(), ~0) << "the next trace starts from every kind again";
}

TEST_F(TraceAndTap, ATraceAcrossAGapWaitsForANeighbourOfItsLastPoint)
{
    Place<MatchGridTouchHandlerTrace>();
    // The red two cells on is no neighbour, so nothing joins until a neighbour does.
    Trace({{1, 1}, {3, 1}, {0, 1}});
    EXPECT_EQ(heard, (std::vector<std::string>{"+1", "+2"}));
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0], (PointList{{1, 1}, {0, 1}}));
}

TEST_F(TraceAndTap, AQuickSecondTraceKeepsItsFirstCell)
{
    Place<MatchGridTouchHandlerTrace>();
    // Each finger lets go and comes down again within one frame: the reds, then the blue just above
    // them (the purple beside it is of another kind), then the yellow at the top.
    Trace({{0, 1}, {1, 1}}, true);
    Trace({{0, 2}, {1, 2}}, true);
    Trace({{1, 3}});
    ASSERT_EQ(finished.size(), 3u);
    EXPECT_EQ(finished[0], (PointList{{0, 1}, {1, 1}}));
    EXPECT_EQ(finished[1], (PointList{{0, 2}}));
    EXPECT_EQ(finished[2], (PointList{{1, 3}}));
}

TEST_F(TraceAndTap, AWildStartMaskLetsEveryKindJoin)
{
    engine::assets::DefinitionSet wild;
    engine::assets::DefinitionLoader loader(wild);
    GameDefinitions::RegisterTypes(loader);
    loader.LoadText("wild.json", R"([{"type": "TileType", "id": "Wild", "tileName": "Wild", "matchValue": 0}])");
    loader.ResolveReferences();
    auto& trace = Place<MatchGridTouchHandlerTrace>();
    trace.wildTileType = wild.Find<TileType>("Wild");
    trace.StartTouchListener();
    Trace({{1, 1}, {2, 1}});
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0], (PointList{{1, 1}, {2, 1}}));
}

TEST_F(TraceAndTap, ATraceIgnoresAFingerFarFromTheCellsCentre)
{
    auto& trace = Place<MatchGridTouchHandlerTrace>();
    trace.cellSensivity = 0.1f;
    const glm::vec3 offCentre = board->WorldPosition({0, 1}) + glm::vec3(0.3f, 0, 0);
    world.Input().MouseMoved(Screen(offCentre));
    world.Input().MouseButton(0, true, Screen(offCentre));
    Frame();
    world.Input().MouseButton(0, false, Screen(offCentre));
    Frame();
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(finished.empty());
}

TEST_F(TraceAndTap, ATapReportsTheTileUnderTheReleaseAndNothingOffTheBoard)
{
    auto& tap = Place<MatchGridTouchHandlerTap>();
    Tap(board->WorldPosition({2, 3}));
    Tap(board->WorldPosition({9, 9}));
    board->SetMatchGridTile({1, 0}, nullptr); // an empty cell
    Tap(board->WorldPosition({1, 0}));
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0], (PointList{{2, 3}}));
    tap.StopTouchListener();
    Tap(board->WorldPosition({2, 3}));
    EXPECT_EQ(finished.size(), 1u);
}

} // namespace
