/*
 * Holds the board's cells together with the map that places them, and answers questions about
 * points: which tile is there, how far a tile can fall, which points are neighbours and whether a
 * point is on the board.
 */
#include "game/board/match_grid.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/board/match_grid_tile.h"

namespace HalvernCore::Match {

engine::Node& MatchGrid::Root() const
{
    return root ? *root : Node();
}

void MatchGrid::Initialize(Cells newGrid, engine::grid::GridMap newMap)
{
    // Cells and map are replaced together, because lookups use the one and world positions the
    // other, and both must describe the same board.
    grid = std::move(newGrid);
    map = newMap;
    initialized = true;
}

MatchGridTile* MatchGrid::GetMatchGridTile(engine::grid::Point point) const
{
    const auto* cell = grid.TryGet(point);
    return cell ? cell->Get() : nullptr;
}

void MatchGrid::SetMatchGridTile(engine::grid::Point point, MatchGridTile* tile)
{
    // No bounds test is made here, unlike in the lookup, so the point has to be on the board.
    grid[point] = engine::Ref<MatchGridTile>(tile);
}

engine::grid::Point Extensions::FindFloor(const MatchGrid& grid, engine::grid::Point start)
{
    // With a tile in row 1 and rows 2 to 4 empty, a start in row 4 walks down to row 2 and returns
    // it. If row 4 is occupied the result is row 5, which may lie off the board, so callers must
    // check it.
    engine::grid::Point floor = start + engine::grid::Point{0, 1};
    for (engine::grid::Point p = start; grid.Contains(p) && !grid.GetMatchGridTile(p); p.y -= 1)
        floor = p;
    return floor;
}

int Extensions::RandomIndex(int min, int maxExclusive)
{
    return engine::Rng().Range(min, maxExclusive);
}

void GridPointExtension::InitAllSides(glm::ivec2 (&table)[8], glm::ivec2 start)
{
    // Writes the first four entries only; the other four keep what they held.
    table[0] = start + glm::ivec2(1, 0);
    table[1] = start + glm::ivec2(-1, 0);
    table[2] = start + glm::ivec2(0, 1);
    table[3] = start + glm::ivec2(0, -1);
}

void GridPointExtension::InitAllSidesWithDiagonals(glm::ivec2 (&table)[8], glm::ivec2 start)
{
    InitAllSides(table, start);
    table[4] = start + glm::ivec2(1, 1);
    table[5] = start + glm::ivec2(-1, -1);
    table[6] = start + glm::ivec2(-1, 1);
    table[7] = start + glm::ivec2(1, -1);
}

bool GridPointExtension::IsValidVectPoint(glm::ivec2 vector, const MatchGrid& matchGrid)
{
    return vector.x >= 0 && vector.x < matchGrid.ColumnCount() && vector.y >= 0 && vector.y < matchGrid.RowCount();
}

bool GridPointExtension::IsValidRectPoint(engine::grid::Point point, const MatchGrid& matchGrid)
{
    return IsValidVectPoint({point.x, point.y}, matchGrid);
}

} // namespace HalvernCore::Match
