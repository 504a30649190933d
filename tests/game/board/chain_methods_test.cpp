/*
 * Runs the chain methods on boards written as text and compares the chains they return, including
 * the order of chains and of the points within them. A table names the board, the method, the
 * input points and the expected chains as strings. Two further tests cover one method used on
 * boards of different sizes and the mask rule that decides whether two tiles match.
 */
#include "board_fixture.h"
#include "game/board/chain_methods.h"

namespace board_test {
namespace {

using HalvernCore::Match::ChainMethodBase;

// One row of the table. A new case for Adjacent with no points passes an empty list, unlike the
// other methods.
struct ChainCase {
    const char* name;
    std::vector<std::string> rows;
    const char* method;
    /// The points given to the method; none means every board point in grid order.
    PointList points;
    // The expected chains as Text prints them, in the order found; an empty list means no chain.
    std::vector<std::string> chains;
};

class ChainFinding : public BoardFixture {};

// Order is part of the result. In RRWBB the red run ends with the wild tile at (2, 0); the blue
// run starts at (3, 0), goes right to (4, 0) and only then takes the same wild tile on its left.
// One tile may therefore stand in two chains. In RRXR the X is red, but leaves runs of two and
// one, both too short.
TEST_F(ChainFinding, EachMethodFindsExactlyTheseChainsInThisOrder)
{
    const ChainCase cases[] = {
        {"a wild tile joins the run on each side, right side first",
         {"RRWBB"},
         "H",
         {},
         {"(0, 0) (1, 0) (2, 0)", "(3, 0) (4, 0) (2, 0)"}},
        {"a wild tile inside one kind makes one run", {"RRWRR"}, "H", {}, {"(0, 0) (1, 0) (2, 0) (3, 0) (4, 0)"}},
        {"a wild tile at the edge is reached last", {"WRR"}, "H", {}, {"(1, 0) (2, 0) (0, 0)"}},
        {"three wild tiles start from the middle one", {"WWW"}, "H", {}, {"(1, 0) (2, 0) (0, 0)"}},
        {"a tile that may not be matched breaks the run", {"RRXR"}, "H", {}, {}},
        {"an empty cell breaks the run", {"RR.RRR"}, "H", {}, {"(3, 0) (4, 0) (5, 0)"}},
        {"vertical runs go up first", {"R", "R", "R", "G"}, "V", {}, {"(0, 1) (0, 2) (0, 3)"}},
        {"a cross stays a row and a column, rows first",
         {"GRY", "RRR", "YRG"},
         "HV",
         {},
         {"(0, 1) (1, 1) (2, 1)", "(1, 0) (1, 1) (1, 2)"}},
        {"the whole-board method ignores the given point",
         {"RRRG", "GBBB"},
         "H",
         {{3, 0}},
         {"(1, 0) (2, 0) (3, 0)", "(0, 1) (1, 1) (2, 1)"}},
        {"the from-point method keeps to the runs through the point",
         {"RRRG", "GBBB"},
         "HVPoint",
         {{0, 1}},
         {"(0, 1) (1, 1) (2, 1)"}},
        {"an adjacency set of any shape, start first", {"RR", "RG"}, "Adjacent", {{0, 1}}, {"(0, 1) (1, 1) (0, 0)"}},
        {"an adjacency set below its minimum is no chain", {"RG", "GR"}, "Adjacent", {{0, 1}}, {}},
        {"no point, no adjacency set", {"RR", "RG"}, "Adjacent", {}, {}},
        {"the identity returns its input untested", {"RG"}, "Identity", {{0, 0}, {1, 0}}, {"(0, 0) (1, 0)"}},
    };
    for (const ChainCase& c : cases) {
        MatchGrid& grid = Board(c.rows);
        const auto& method = Def<ChainMethodBase>(c.method);
        // For Adjacent the lack of a point is itself the case under test, so it must not be
        // replaced by the whole board.
        const bool adjacencyWithoutPoints = std::string(c.method) == "Adjacent" && c.points.empty();
        const PointList points = c.points.empty() && !adjacencyWithoutPoints ? grid.Grid().Points() : c.points;
        std::vector<std::string> found;
        for (const PointList& chain : method.FindChains(grid, points))
            found.push_back(Text(chain));
        EXPECT_EQ(found, c.chains) << c.name;
        // Removes the board, with the tiles that are its children, before the next case builds its
        // own.
        grid.Node().Destroy();
        world.Tick(1.0f / 60);
    }
}

// One method object searches 3 cells and then 30. Marks still sized for the first board would miss
// most of the second, where the bottom row is a single chain of ten. The two rows above give each
// column at most two equal tiles, so no vertical chain is added.
TEST_F(ChainFinding, MarksFitEachBoardSoABiggerBoardLaterIsSearchedWhole)
{
    const auto& method = Def<ChainMethodBase>("HV");
    MatchGrid& small = Board({"RRR"});
    EXPECT_EQ(method.FindChains(small, small.Grid().Points()).size(), 1u);
    MatchGrid& large = Board({"GYGYGYGYGY", "GYGYGYGYGY", "BBBBBBBBBB"});
    const auto chains = method.FindChains(large, large.Grid().Points());
    ASSERT_EQ(chains.size(), 1u);
    EXPECT_EQ(chains.front().size(), 10u);
}

// Two masks match when either is 0 or when they share a bit other than the sign bit: 3 and 2 share
// bit 2, while 1 and 2 share none. The last pair shares only the sign bit, which makes a negative
// int, so a test for nonzero would wrongly accept it.
TEST_F(ChainFinding, MatchingRuleTreatsZeroAsWildAndTheSignBitAsNoMatch)
{
    struct {
        int a, b;
        bool match;
    } const masks[] = {{0, 0, true},
                       {0, 8, true},
                       {1, 2, false},
                       {3, 2, true},
                       {31, 1, true},
                       {31, 16, true},
                       {static_cast<int>(0x80000000u), static_cast<int>(0x80000001u), false}};
    for (const auto& m : masks)
        EXPECT_EQ(TileType::MasksMatch(m.a, m.b), m.match) << m.a << " and " << m.b;

    // The status effect is asked on the tile's own side only.
    MatchGrid& grid = Board({"XW"});
    MatchGridTile& blocked = *grid.GetMatchGridTile({0, 0});
    MatchGridTile& wild = *grid.GetMatchGridTile({1, 0});
    // The same pair gives both answers: the blocked tile refuses, the wild tile accepts it, and
    // the types alone match because one of them is wild.
    EXPECT_FALSE(blocked.Matches(wild));
    EXPECT_TRUE(wild.Matches(blocked));
    EXPECT_TRUE(blocked.TileType()->Matches(*wild.TileType()));
}

} // namespace
} // namespace board_test
