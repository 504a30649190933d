/*
 * Finds the moves that would make a chain by trying them on the real grid. ScanBoardMoves visits
 * each usable tile and, by scan type, either floods from where it stands or swaps it with each
 * neighbour, floods, and swaps back. Runs that are long enough go into a PossibleMoveList, longest
 * first, from which GetMove picks one and GetPossibleMove looks up a pair. The grid is briefly
 * altered during a scan, so nothing else may read it meanwhile.
 */
#include "game/board/possible_moves.h"

#include "engine/scene/world.h"
#include "game/board/chain_flood.h"
#include "game/board/match_grid.h"
#include "game/board/match_grid_tile.h"
#include "game/data/definitions/tile_type.h"

#include <algorithm>
#include <cmath>

namespace HalvernCore::Match {

PossibleMove::PossibleMove(MatchGridTile* target, MatchGridTile* destination)
    : TargetTile(target), DestinationTile(destination)
{
}

void PossibleMoveList::AddToPossibleMove(PossibleMove move)
{
    // Goes in before the first strictly shorter move, so equals keep their order of arrival: a new
    // 4 in 5, 4, 3 lands after the old 4. GetMove depends on this order.
    const auto at =
        std::ranges::find_if(value, [&](const PossibleMove& m) { return m.tiles.size() < move.tiles.size(); });
    value.insert(at, std::move(move));
}

const PossibleMove* PossibleMoveList::GetMove(float highestCountPriority) const
{
    if (value.empty())
        return nullptr;
    const float priority = std::clamp(highestCountPriority, 0.0f, 1.0f);
    // Priority sets how much of the list's front is drawn from. With 10 moves, 0 gives the
    // longest, 0.25 gives ceil(2.5) = 3 candidates, and 1 gives all ten.
    const int bound = static_cast<int>(std::ceil(priority * static_cast<float>(value.size())));
    const int index = bound <= 0 ? 0 : engine::Rng().Range(0, bound);
    // Points into `value`, so it holds only until the list next changes.
    return &value[static_cast<std::size_t>(index)];
}

std::vector<const PossibleMove*> PossibleMoveList::GetPossibleMove(const MatchGridTile* targetTile,
                                                                   const MatchGridTile* destinationTile) const
{
    std::vector<const PossibleMove*> out;
    for (const PossibleMove& move : value) {
        const MatchGridTile* t = move.TargetTile.Get();
        const MatchGridTile* d = move.DestinationTile.Get();
        // The scan tries a swap from both of its tiles, so one pair can return several moves, with
        // target and destination exchanged.
        if ((t == targetTile && d == destinationTile) || (t == destinationTile && d == targetTile))
            out.push_back(&move);
    }
    return out;
}

namespace {

bool Usable(const MatchGridTile* tile)
{
    return tile && tile->CurrentTileState() == MatchGridTile::TileState::Active && tile->IsInteractible();
}

int MaskOf(const MatchGridTile& tile)
{
    // A tile without a type gets 0, the same mask as a wild one.
    return tile.TileType() ? tile.TileType()->MatchValue() : 0;
}

// Swaps the two tiles in the grid, floods from `start` with the target's kind, and swaps back.
void VirtuallyMoveTile(MatchGrid& grid, MatchGridTile& target, MatchGridTile& destination, engine::grid::Point p,
                       engine::grid::Point q, engine::grid::Point start, std::vector<MatchGridTile*>& tiles,
                       FloodMarks& marks, ScanDirection direction)
{
    // The flood reads tiles from the grid, so the swap has to be written there first. Nothing may
    // return before both cells are restored.
    grid.SetMatchGridTile(q, &target);
    grid.SetMatchGridTile(p, &destination);
    int matchValue = MaskOf(target);
    ChainFlood::GetConnectedSameTile(matchValue, start, &tiles, grid, marks, direction, direction, nullptr);
    grid.SetMatchGridTile(p, &target);
    grid.SetMatchGridTile(q, &destination);
}

PossibleMove MoveOf(MatchGridTile& target, MatchGridTile& destination, const std::vector<MatchGridTile*>& tiles)
{
    PossibleMove move(&target, &destination);
    for (MatchGridTile* tile : tiles)
        move.tiles.emplace_back(tile);
    return move;
}

void ScanAdjacent(MatchGrid& grid, MatchGridTile& target, engine::grid::Point p, ScanDirection direction, int minChain,
                  PossibleMoveList& out)
{
    FloodMarks marks = ChainFlood::MarksFor(grid);
    std::vector<MatchGridTile*> tiles;
    // With the target as its own destination and p for both cells the swap changes nothing; this
    // only floods from p.
    VirtuallyMoveTile(grid, target, target, p, p, p, tiles, marks, direction);
    if (static_cast<int>(tiles.size()) >= minChain)
        out.AddToPossibleMove(MoveOf(target, target, tiles));
}

void ScanSwap(MatchGrid& grid, MatchGridTile& target, engine::grid::Point p, MatchGridTile& destination,
              engine::grid::Point q, int minChain, PossibleMoveList& out)
{
    // A wild tile has no kind of its own and may join different kinds on its left and right, so
    // its sides are tried one by one. A plain tile's two sides belong to one run.
    const bool wild = MaskOf(target) == 0;
    // Row and column have separate marks, so the tile at q can count in both and a swap can yield
    // two moves.
    FloodMarks marksH = ChainFlood::MarksFor(grid);
    FloodMarks marksV = ChainFlood::MarksFor(grid);
    std::vector<MatchGridTile*> h, v;
    // The order matters: indexes 0 and 1 lie in the row, 2 and 3 in the column, and the skip below
    // relies on these pairs.
    const engine::grid::Point sides[4] = {q + engine::grid::Point{1, 0}, q + engine::grid::Point{-1, 0},
                                          q + engine::grid::Point{0, 1}, q + engine::grid::Point{0, -1}};
    for (int k = 0; k < 4; ++k) {
        const engine::grid::Point n = sides[k];
        if (!grid.Contains(n))
            continue;
        const bool horizontal = k < 2;
        FloodMarks& marks = horizontal ? marksH : marksV;
        std::vector<MatchGridTile*>& tiles = horizontal ? h : v;
        // An earlier flood along this line may have marked the start cell, so its mark is reset.
        marks[n] = 0;
        if (wild)
            marks[q] = 0;
        // In a straight swap one of the sides is p itself; the flood then meets the destination
        // tile there, as it would after the real move.
        VirtuallyMoveTile(grid, target, destination, p, q, n, tiles, marks,
                          horizontal ? ScanDirection::Right | ScanDirection::Left
                                     : ScanDirection::Up | ScanDirection::Down);
        if (static_cast<int>(tiles.size()) >= minChain) {
            out.AddToPossibleMove(MoveOf(target, destination, tiles));
            // For a plain tile the first side's flood already held the whole run through q.
            if (!wild && (k == 0 || k == 2))
                ++k;
        }
        // Together with resetting the mark at q, this keeps one side's tiles out of the opposite
        // side's count.
        if (wild)
            tiles.clear();
    }
}

} // namespace

void ScanBoardMoves(MatchGrid& grid, ScanType type, int minChain, PossibleMoveList& out)
{
    // Pointers handed out by GetMove or GetPossibleMove before this are no longer valid.
    out.Value().clear();
    const bool adjacency = type == ScanType::Adjacent || type == ScanType::AdjacentWithDiagonal;
    const bool diagonals = type == ScanType::HorizontalVerticalDiagonal;
    // The straight steps come first, so a limit of 4 leaves the diagonals out.
    static constexpr engine::grid::Point offsets[8] = {{1, 0}, {-1, 0},  {0, 1},  {0, -1},
                                                       {1, 1}, {-1, -1}, {-1, 1}, {1, -1}};
    for (int x = 0; x < grid.ColumnCount(); ++x) {
        for (int y = 0; y < grid.RowCount(); ++y) {
            const engine::grid::Point p{x, y};
            MatchGridTile* target = grid.GetMatchGridTile(p);
            if (!Usable(target))
                continue;
            if (adjacency) {
                ScanAdjacent(grid, *target, p,
                             type == ScanType::Adjacent ? ScanDirection::AllSides
                                                        : ScanDirection::AllSidesWithDiagonals,
                             minChain, out);
                continue;
            }
            for (int i = 0; i < (diagonals ? 8 : 4); ++i) {
                const engine::grid::Point q = p + offsets[i];
                MatchGridTile* destination = grid.GetMatchGridTile(q);
                if (!Usable(destination))
                    continue;
                ScanSwap(grid, *target, p, *destination, q, minChain, out);
            }
        }
    }
}

} // namespace HalvernCore::Match
