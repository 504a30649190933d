/*
 * Tests what the game does to a resting board: picking random tiles, shuffling, hinting at a move
 * and moving a tile's node. The random results are checked by count and by set, so the tests hold
 * for whatever is drawn. Hints and motion depend on time, so those tests advance the world in
 * steps of a sixtieth of a second and read the outcome afterwards.
 */
#include "board_fixture.h"
#include "game/board/grid_manager.h"
#include "game/board/hint_manager.h"
#include "game/board/possible_moves.h"
#include "game/board/tile_motor.h"

#include <algorithm>
#include <set>

namespace board_test {
namespace {

using HalvernCore::Match::HintManager;
using HalvernCore::Match::PossibleMove;
using HalvernCore::Match::PossibleMoveList;

class GridManagerTest : public BoardFixture {
protected:
    // The manager sits on a node of its own and only points to the board, so the link must be set
    // before it is asked for tiles.
    GridManager& Manager(MatchGrid& grid)
    {
        auto& manager = world.CreateNode("GridManager").Add<GridManager>();
        manager.matchGrid = &grid;
        return manager;
    }
};

TEST_F(GridManagerTest, RandomTilesMatchTheMaskSkipExcludedTypesAndTakeOverridesFirst)
{
    MatchGrid& grid = Board({"RGRB", "XRWY"});
    GridManager& manager = Manager(grid);
    // An array cannot have length zero, so this one holds a null that is left out by passing a
    // span of length 0.
    const TileType* none[] = {nullptr};
    const TileType* noWild[] = {Type('W')};

    // Asks for more than there are, so the result is the complete set of candidates and its size
    // can be checked.
    const auto reds = manager.RequestRandomTiles(10, 1, std::span(none, 0));
    std::set<MatchGridTile*> unique(reds.begin(), reds.end());
    EXPECT_EQ(reds.size(), 4u) << "three reds and the wild; the blocked red is never a candidate";
    EXPECT_EQ(unique.size(), reds.size());
    // The wild tile at (2, 0) drops out, which leaves the reds at (0, 1), (2, 1) and (1, 0).
    EXPECT_EQ(manager.RequestRandomTiles(10, 1, noWild).size(), 3u);
    // Eight tiles less the blocked one.
    EXPECT_EQ(manager.RequestRandomTiles(10, 0, std::span(none, 0)).size(), 7u) << "mask 0 takes every other tile";

    // These points hold a blue tile and the blocked red one. Both come first and in this order
    // though the mask asks for blue, and the list is used up by the call.
    manager.overrideRandomPoints = {{3, 1}, {0, 0}};
    const auto picked = manager.RequestRandomTiles(3, 16, std::span(none, 0));
    ASSERT_EQ(picked.size(), 3u);
    EXPECT_EQ(picked[0], grid.GetMatchGridTile({3, 1}));
    EXPECT_EQ(picked[1], grid.GetMatchGridTile({0, 0})) << "an override point is taken whatever it holds";
    EXPECT_TRUE(manager.overrideRandomPoints.empty());
    EXPECT_FALSE(GridManager::IsSameTile(noWild, nullptr));
}

// Sets of tile addresses are compared: a tile lost or placed twice would make the second set
// smaller than the first. The check inside the loop catches a tile that moved in the grid but
// still carries its old point.
TEST_F(GridManagerTest, AShuffleKeepsEveryTileOnceAndTellsEachItsNewCell)
{
    MatchGrid& grid = Board({"RGRB", "PRWY"});
    GridManager& manager = Manager(grid);
    std::set<MatchGridTile*> before;
    for (const Point p : grid.Grid().Points())
        before.insert(grid.GetMatchGridTile(p));
    manager.Shuffle(0.5f);
    std::set<MatchGridTile*> after;
    for (const Point p : grid.Grid().Points()) {
        after.insert(grid.GetMatchGridTile(p));
        EXPECT_EQ(grid.GetMatchGridTile(p)->CurrentRectPoint(), p);
    }
    EXPECT_EQ(before, after);
}

TEST_F(GridManagerTest, HintsComeAfterTheCountdownAndThenEveryIntervalPlusCountdown)
{
    MatchGrid& grid = Board({"RRBR"});
    PossibleMoveList list;
    // Swapping these two tiles would complete RRR, and being the only entry it is the one that can
    // be hinted.
    list.Value().emplace_back(grid.GetMatchGridTile({3, 0}), grid.GetMatchGridTile({2, 0}));
    auto& hints = world.CreateNode("Hints").Add<HintManager>();
    hints.possibleMoveList = &list;
    std::vector<double> times;
    hints.onRandomPossibleMove.Add(&hints, [&](const PossibleMove&) { times.push_back(engine::Time().Time()); });
    const double start = engine::Time().Time();
    hints.StartCountdown(3);
    // Twenty seconds of ticks cover hints at 3, 11 and 19 seconds; the next would fall at 27. The
    // step of 8 is the countdown of 3 plus an interval of 5.
    for (int i = 0; i < 60 * 20; ++i)
        world.Tick(1.0f / 60);
    ASSERT_EQ(times.size(), 3u);
    // The tolerance of 0.05 seconds is three ticks, as a hint can only come on a tick.
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(times[static_cast<std::size_t>(i)] - start, 3 + 8 * i, 0.05) << i;
    hints.StopCountdown();
    list.Value().clear();
    hints.StartCountdown(0.5f);
    // One second is enough for the countdown of half a second to run out, so a hint would have
    // shown.
    for (int i = 0; i < 60; ++i)
        world.Tick(1.0f / 60);
    EXPECT_EQ(times.size(), 3u) << "an empty list raises no hint";
}

TEST_F(GridManagerTest, AMotorMovesOnlyWhenThereIsSomewhereToGoAndOvershootsOnceForTheLatestMove)
{
    auto& node = world.CreateNode("Tile");
    auto& motor = node.Add<HalvernCore::Match::TileMotor>();
    motor.durationOrSpeed = 10;
    int started = 0;
    motor.OnMoveStarted.Add(&node, [&started] { ++started; });
    // The node already stands at the origin, so the move has no distance and raises no start.
    motor.Move({0, 0, 0});
    EXPECT_EQ(started, 0);
    EXPECT_FALSE(motor.IsMoving());

    // The second call comes before any tick and replaces the first target, yet each call raises
    // its own start.
    motor.MoveElasticEffect({1, 0, 0});
    motor.MoveElasticEffect({0, 2, 0});
    EXPECT_EQ(started, 2);
    EXPECT_TRUE(motor.IsMoving());
    // Ends when the motor stops and gives up after two seconds, so a motor that never stops fails
    // the next check instead of hanging the test.
    for (int i = 0; i < 120 && motor.IsMoving(); ++i)
        world.Tick(1.0f / 60);
    EXPECT_FALSE(motor.IsMoving());
    EXPECT_EQ(node.Position(), glm::vec3(0, 2, 0)) << "it ends exactly at the latest target";
}

} // namespace
} // namespace board_test
