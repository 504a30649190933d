/*
 * Checks the order, borders and searches of a small grid, and the mapping between its cells and
 * world positions. Results are compared as ordered lists of points, so the order in which
 * neighbours and connected cells come out is part of what is tested.
 */
#include "engine/grid/grid.h"
#include "engine/grid/grid_map.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <unordered_set>
#include <vector>

namespace engine::grid {

// gtest finds this through the namespace of Point, so it has to stay outside the unnamed namespace
// below.
void PrintTo(Point p, std::ostream* out)
{
    *out << p.Text();
}

namespace {

using Points = std::vector<Point>;

TEST(GridTest, PointsVisitRowsBottomUpAndPrintAsPairs)
{
    Grid<int> grid(3, 2);
    EXPECT_EQ(grid.Points(), (Points{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}}));
    int n = 0;
    grid.ForEach([&](Point, int& cell) { cell = n++; });
    // The cells are numbered in visiting order, so the first cell of the second row gets 1 * 3 + 0
    // = 3.
    EXPECT_EQ(grid[Point(0, 1)], 3);
    EXPECT_EQ(Point(2, -1).Text(), "(2, -1)");
    EXPECT_THROW((void)grid[Point(3, 0)], std::out_of_range);
    EXPECT_EQ(grid.TryGet({-1, 0}), nullptr);
    std::unordered_set<Point> set{{1, 2}, {2, 1}, {1, 2}};
    EXPECT_EQ(set.size(), 2u);
}

TEST(GridTest, NeighboursStayInsideTheGrid)
{
    // The lists fix the order as well: sides come before diagonals, and neighbours off the grid
    // are left out without a gap. A position off the grid has no neighbours here.
    const Grid<int> grid(4, 3);
    const struct {
        Point at;
        Neighbourhood set;
        Points expected;
    } cases[] = {
        {{0, 0}, Neighbourhood::Sides, {{1, 0}, {0, 1}}},
        {{0, 0}, Neighbourhood::Diagonals, {{1, 1}}},
        {{0, 0}, Neighbourhood::SidesAndDiagonals, {{1, 0}, {0, 1}, {1, 1}}},
        {{3, 2}, Neighbourhood::SidesAndDiagonals, {{2, 2}, {3, 1}, {2, 1}}},
        {{3, 0}, Neighbourhood::Diagonals, {{2, 1}}},
        {{1, 1}, Neighbourhood::Sides, {{2, 1}, {0, 1}, {1, 2}, {1, 0}}},
        {{1, 1}, Neighbourhood::Diagonals, {{2, 2}, {0, 0}, {0, 2}, {2, 0}}},
        {{5, 5}, Neighbourhood::SidesAndDiagonals, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(grid.Neighbours(c.at, c.set), c.expected) << c.at.Text();
}

TEST(GridTest, ConnectedSetStartsAtTheStartAndSpreadsBreadthFirst)
{
    // Bottom row first:  1 1 2
    //                    2 1 1
    //                    1 2 1
    Grid<std::optional<int>> grid(3, 3);
    const int rows[3][3] = {{1, 1, 2}, {2, 1, 1}, {1, 2, 1}};
    grid.ForEach([&](Point p, std::optional<int>& cell) { cell = rows[p.y][p.x]; });
    // Without this the cell would hold 1 and join the set through its side neighbour (2, 1).
    grid[Point{2, 2}].reset();
    const auto same = [&](Point a, Point b) { return grid[a] && grid[b] && *grid[a] == *grid[b]; };

    EXPECT_EQ(grid.ConnectedSet({0, 0}, same), (Points{{0, 0}, {1, 0}, {1, 1}, {2, 1}}));
    grid.SetNeighbourSetting(Neighbourhood::SidesAndDiagonals);
    // (0, 2) also holds 1 but touches the set only at the corner of (1, 1), so it joins once
    // diagonals count.
    EXPECT_EQ(grid.ConnectedSet({0, 0}, same), (Points{{0, 0}, {1, 0}, {1, 1}, {2, 1}, {0, 2}}));
    // An empty cell matches nothing, not even itself, yet the start belongs to the set without
    // being compared.
    EXPECT_EQ(grid.ConnectedSet({2, 2}, same), (Points{{2, 2}}));
    EXPECT_TRUE(grid.ConnectedSet({9, 9}, same).empty());
}

TEST(GridTest, SeededShuffleMovesEveryValueAndRepeats)
{
    Grid<int> a(4, 4);
    int n = 0;
    a.ForEach([&](Point, int& cell) { cell = n++; });
    Grid<int> b = a;
    // Equal seeds must give equal shuffles, and a fixed seed keeps the check for an unsorted
    // result from failing by chance.
    Random first(42);
    Random second(42);
    a.Shuffle(first);
    b.Shuffle(second);
    std::vector<int> values;
    a.ForEach([&](Point p, int& cell) {
        values.push_back(cell);
        EXPECT_EQ(cell, b[p]);
    });
    EXPECT_FALSE(std::ranges::is_sorted(values));
    // Sorting brings back 0 to 15, which proves that no value was lost or doubled.
    std::ranges::sort(values);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(values[i], i);
}

TEST(GridTest, CellsAndWorldPositionsMapBothWays)
{
    const GridMap map(7, 8, {1.5f, 2.0f}, {10, -4, 3});
    // The given position is the centre of the map. Of 7 columns the middle one is 3, while 8 rows
    // have their middle between 3 and 4, at 3.5, which gives (5.5, -11, 3).
    EXPECT_EQ(map.ToWorld({0, 0}), glm::vec3(10 - 3 * 1.5f, -4 - 3.5f * 2, 3));
    EXPECT_EQ(map.ToWorld({3, 4}), glm::vec3(10, -4 + 1, 3));
    for (const Point p : {Point{0, 0}, Point{6, 7}, Point{3, 2}, Point{-2, 9}})
        EXPECT_EQ(map.ToCell(map.ToWorld(p)), p) << p.Text();
    // Any point inside a cell maps to it; off-grid points map to cells off the grid.
    EXPECT_EQ(map.ToCell(map.ToWorld({2, 5}) + glm::vec3(0.7f, -0.9f, 5)), Point(2, 5));
    // x gives -110 / 1.5 + 3 = -70.3, nearest to -70. y gives 104 / 2 + 3.5 = 55.5, right on a
    // border, and goes to the upper cell.
    EXPECT_EQ(map.ToCell(glm::vec2(-100, 100)), Point(-70, 56));
}

} // namespace
} // namespace engine::grid
