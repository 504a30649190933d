/*
 * Implements the ways of finding chains: straight runs along an axis, both axes combined, a
 * connected set of any shape, and the input passed through as one chain. The straight methods
 * clear their marks, then send each point through RunsThrough, which floods along the axis and
 * keeps results that are long enough. The marks last for the whole call, so a run is reported once
 * although several of its cells are tried. The combined methods only join the results of the two
 * straight ones.
 */
#include "game/board/chain_methods.h"

#include "game/board/match_grid.h"
#include "game/board/match_grid_tile.h"
#include "game/data/definitions/tile_type.h"

namespace HalvernCore::Match {

namespace {

// The runs of one direction through `point`: from the tile itself, or, for a wild tile, from
// each of its two neighbours in turn with the wild cell's mark cleared before each side.
void RunsThrough(const MatchGrid& grid, FloodMarks& marks, engine::grid::Point point, int minChain, ScanDirection axis,
                 engine::grid::Point forward, ChainList& result)
{
    const MatchGridTile* tile = grid.GetMatchGridTile(point);
    if (!tile || !tile->TileType())
        return;
    // A run that is too short is dropped but its cells stay marked, so they are not flooded again
    // from their other cells. A start that is already marked gives an empty chain, which is
    // dropped the same way.
    auto tryFrom = [&](engine::grid::Point start) {
        PointList chain;
        ChainFlood::GetConnectedSameTile(*tile, start, chain, grid, marks, axis);
        if (static_cast<int>(chain.size()) >= minChain)
            result.push_back(std::move(chain));
    };
    if (!tile->TileType()->IsWild()) {
        tryFrom(point);
        return;
    }
    // Starting from a neighbour lets each side bring its own kind. In A A W B B with W wild and a
    // minimum of 3, the right side gives B B W and the left side gives A A W. Without clearing W's
    // mark before each side, the second run would stop short of W and come out with 2 cells. At
    // the board's edge only the side that exists is tried.
    for (engine::grid::Point side : {point + forward, point - forward}) {
        if (!grid.Contains(side))
            continue;
        marks[point] = 0;
        tryFrom(side);
    }
}

// Marks for a call on `grid`: made at first use, anew for a board of another size, and cleared.
void ClearMarks(FloodMarks& marks, const MatchGrid& grid)
{
    // Default-made marks differ in size from a real board, so the first call also takes this
    // branch. Later calls on a board of the same size reuse the storage.
    if (marks.Width() != grid.ColumnCount() || marks.Height() != grid.RowCount())
        marks = ChainFlood::MarksFor(grid);
    else
        marks.ForEach([](engine::grid::Point, char& mark) { mark = 0; });
}

void Append(ChainList& to, ChainList more)
{
    for (PointList& chain : more)
        to.push_back(std::move(chain));
}

} // namespace

ChainList ChainMethodBase::FindChains(const MatchGrid& /*matchGrid*/, const PointList& /*points*/) const
{
    return {};
}

ChainList ChainMethodHorizontal::FindChains(const MatchGrid& matchGrid, const PointList& /*points*/) const
{
    return FindChainsFromPoint(matchGrid, matchGrid.Grid().Points());
}

ChainList ChainMethodHorizontal::FindChainsFromPoint(const MatchGrid& matchGrid, const PointList& points) const
{
    // Clearing happens once per call and not per point, because the marks are what stops a run
    // from being found again from its next cell.
    ClearMarks(marks, matchGrid);
    ChainList result;
    for (engine::grid::Point p : points)
        FindHorizontalChainsFromPoint(matchGrid, result, p);
    return result;
}

void ChainMethodHorizontal::FindHorizontalChainsFromPoint(const MatchGrid& matchGrid, ChainList& result,
                                                          engine::grid::Point point) const
{
    // Called directly, this clears the marks only when the board's size has changed; otherwise
    // cells taken earlier still count as taken.
    if (marks.Width() != matchGrid.ColumnCount() || marks.Height() != matchGrid.RowCount())
        ClearMarks(marks, matchGrid);
    RunsThrough(matchGrid, marks, point, minChain, ScanDirection::Right | ScanDirection::Left, {1, 0}, result);
}

ChainList ChainMethodVertical::FindChains(const MatchGrid& matchGrid, const PointList& /*points*/) const
{
    return FindChainsFromPoint(matchGrid, matchGrid.Grid().Points());
}

// Works as the horizontal version does, with its own marks, so a cell used in a horizontal run can
// still be part of a vertical one.
ChainList ChainMethodVertical::FindChainsFromPoint(const MatchGrid& matchGrid, const PointList& points) const
{
    ClearMarks(marks, matchGrid);
    ChainList result;
    for (engine::grid::Point p : points)
        FindVerticalChainsFromPoint(matchGrid, result, p);
    return result;
}

void ChainMethodVertical::FindVerticalChainsFromPoint(const MatchGrid& matchGrid, ChainList& result,
                                                      engine::grid::Point point) const
{
    if (marks.Width() != matchGrid.ColumnCount() || marks.Height() != matchGrid.RowCount())
        ClearMarks(marks, matchGrid);
    RunsThrough(matchGrid, marks, point, minChain, ScanDirection::Up | ScanDirection::Down, {0, 1}, result);
}

ChainList ChainMethodHorizontalAndVertical::FindChains(const MatchGrid& matchGrid, const PointList& points) const
{
    // A method that is not set contributes no chains. A cell where two runs cross appears in both,
    // so the chains' lengths can add up to more than the cells involved.
    ChainList result = chainMethodHorizontal ? chainMethodHorizontal->FindChains(matchGrid, points) : ChainList{};
    if (chainMethodVertical)
        Append(result, chainMethodVertical->FindChains(matchGrid, points));
    return result;
}

ChainList ChainMethodHorizontalAndVerticalFromPoint::FindChains(const MatchGrid& matchGrid,
                                                                const PointList& points) const
{
    // Calls FindChainsFromPoint because the straight methods' FindChains would ignore the points
    // and search the whole board.
    ChainList result =
        chainMethodHorizontal ? chainMethodHorizontal->FindChainsFromPoint(matchGrid, points) : ChainList{};
    if (chainMethodVertical)
        Append(result, chainMethodVertical->FindChainsFromPoint(matchGrid, points));
    return result;
}

bool ChainMethodAdjacentSet::CheckMatch(const MatchGridTile* x, const MatchGridTile* y)
{
    if (!x || !y || !x->IsInteractible() || !y->IsInteractible() || !x->TileType() || !y->TileType())
        return false;
    return x->TileType()->Matches(*y->TileType());
}

ChainList ChainMethodAdjacentSet::FindChains(const MatchGrid& matchGrid, const PointList& points) const
{
    ChainList result;
    if (points.empty())
        return result;
    // Only the first point is a starting place; the rest of the list is not read. With the default
    // minimum of 2, a tile with no matching neighbour yields nothing.
    PointList set = matchGrid.Grid().ConnectedSet(points.front(), [&](engine::grid::Point a, engine::grid::Point b) {
        return CheckMatch(matchGrid.GetMatchGridTile(a), matchGrid.GetMatchGridTile(b));
    });
    if (static_cast<int>(set.size()) >= minChain)
        result.push_back(std::move(set));
    return result;
}

ChainList ChainMethodInputOutput::FindChains(const MatchGrid& /*matchGrid*/, const PointList& points) const
{
    // The result has exactly one chain, even when the points are empty; the chain is then empty
    // too.
    return {points};
}

} // namespace HalvernCore::Match
