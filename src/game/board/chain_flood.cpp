/*
 * Collects connected matching tiles by a depth-first recursive flood over the board. The short
 * overloads take the starting kind from a target tile and call the long one, which marks each cell
 * it takes so that it is not taken again. The marks belong to the caller, so several floods can
 * share them and skip each other's cells.
 */
#include "game/board/chain_flood.h"

#include "game/board/match_grid.h"
#include "game/board/match_grid_tile.h"
#include "game/data/definitions/tile_type.h"

namespace HalvernCore::Match {

namespace {

struct Step {
    ScanDirection flag;
    engine::grid::Point offset;
    ScanDirection opposite;
};

// The table's order is the order in which neighbours are visited, and so the order of the
// collected tiles and points. Up is +y.
constexpr Step steps[] = {
    {ScanDirection::Right, {1, 0}, ScanDirection::Left},
    {ScanDirection::Left, {-1, 0}, ScanDirection::Right},
    {ScanDirection::Up, {0, 1}, ScanDirection::Down},
    {ScanDirection::Down, {0, -1}, ScanDirection::Up},
    {ScanDirection::UpperRight, {1, 1}, ScanDirection::LowerLeft},
    {ScanDirection::LowerLeft, {-1, -1}, ScanDirection::UpperRight},
    {ScanDirection::UpperLeft, {-1, 1}, ScanDirection::LowerRight},
    {ScanDirection::LowerRight, {1, -1}, ScanDirection::UpperLeft},
};

// A tile without a type gives 0, which the flood treats as a kind not yet decided.
int MaskOf(const MatchGridTile& tile)
{
    const TileType* type = tile.TileType();
    return type ? type->MatchValue() : 0;
}

} // namespace

FloodMarks ChainFlood::MarksFor(const MatchGrid& grid)
{
    return FloodMarks(grid.ColumnCount(), grid.RowCount());
}

void ChainFlood::GetConnectedSameTile(int& matchValue, engine::grid::Point point, std::vector<MatchGridTile*>* tiles,
                                      const MatchGrid& grid, FloodMarks& marks, ScanDirection original,
                                      ScanDirection direction, PointList* points)
{
    char* mark = marks.TryGet(point);
    if (!mark || *mark)
        return;
    // The cell is marked only after it has matched, so a tile refused here stays free for a later
    // flood of another kind.
    MatchGridTile* tile = grid.GetMatchGridTile(point);
    // An empty cell (a hole under a static tile) matches nothing.
    if (!tile || !tile->Matches(matchValue))
        return;
    *mark = 1;
    if (tiles)
        tiles->push_back(tile);
    if (points)
        points->push_back(point);
    // None is -1, which has every bit set and would pass all the flag tests below. This return
    // makes it mean the single cell instead.
    if (direction == ScanDirection::None)
        return;
    // matchValue is a reference shared by the whole recursion, so the first tile with a non-zero
    // mask decides the kind for every cell visited after it.
    if (matchValue == 0)
        matchValue = MaskOf(*tile);
    // The next set is built from the original flags, not the current ones, so only the last step's
    // opposite is missing. For Right|Left (3), a step right passes 3 ^ 2 = 1 and runs on to the
    // right; for AllSides (15) it passes 13, which is right, up and down. The XOR removes a flag
    // only if it was set, so callers pass both directions of an axis.
    for (const Step& step : steps)
        if ((static_cast<int>(direction) & static_cast<int>(step.flag)) != 0)
            GetConnectedSameTile(
                matchValue, point + step.offset, tiles, grid, marks, original,
                static_cast<ScanDirection>(static_cast<int>(original) ^ static_cast<int>(step.opposite)), points);
}

void ChainFlood::GetConnectedSameTile(const MatchGridTile& target, engine::grid::Point point, PointList& points,
                                      const MatchGrid& grid, FloodMarks& marks, ScanDirection direction)
{
    // A local copy, so a kind settled during the flood does not carry over to the next call.
    int matchValue = MaskOf(target);
    GetConnectedSameTile(matchValue, point, nullptr, grid, marks, direction, direction, &points);
}

void ChainFlood::GetConnectedSameTile(const MatchGridTile& target, engine::grid::Point point,
                                      std::vector<MatchGridTile*>& tiles, const MatchGrid& grid, FloodMarks& marks,
                                      ScanDirection direction)
{
    int matchValue = MaskOf(target);
    GetConnectedSameTile(matchValue, point, &tiles, grid, marks, direction, direction, nullptr);
}

} // namespace HalvernCore::Match
