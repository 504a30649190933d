#pragma once

#include "engine/scene/trackable.h"

#include <boost/describe/enum.hpp>
#include <vector>

namespace HalvernCore::Match {

class MatchGrid;
class MatchGridTile;

/// A swap that would make a chain: the tile that moves, the one it swaps with (the same tile for
/// the adjacency scans) and the tiles of the chain it makes.
struct PossibleMove {
    PossibleMove(MatchGridTile* target, MatchGridTile* destination);

    engine::Ref<MatchGridTile> TargetTile;
    engine::Ref<MatchGridTile> DestinationTile;
    std::vector<engine::Ref<MatchGridTile>> tiles;
};

/// The board's possible moves, most tiles first; moves of equal size keep the order they were
/// found in. It describes the board at the time of the last scan.
class PossibleMoveList {
public:
    std::vector<PossibleMove>& Value() { return value; }
    const std::vector<PossibleMove>& Value() const { return value; }

    /// Inserts before the first move with fewer tiles.
    void AddToPossibleMove(PossibleMove move);
    /// A move drawn uniformly from the first ceil(clamp(priority, 0, 1) x count) (the first one
    /// when that is 0); nullptr when there is none. The automatic player's choice.
    const PossibleMove* GetMove(float highestCountPriority) const;
    /// Every move between these two tiles, in either order, in list order.
    std::vector<const PossibleMove*> GetPossibleMove(const MatchGridTile* targetTile,
                                                     const MatchGridTile* destinationTile) const;

private:
    std::vector<PossibleMove> value;
};

/// Which swaps the move scan tries.
enum class ScanType { HorizontalVertical = 0, Adjacent = 1, HorizontalVerticalDiagonal = 2, AdjacentWithDiagonal = 3 };
BOOST_DESCRIBE_ENUM(ScanType, HorizontalVertical, Adjacent, HorizontalVerticalDiagonal, AdjacentWithDiagonal)

/// Lists every swap of active, interactible tiles that would make a chain of at least
/// `minChain`. Swaps are tried in place on the board's grid and undone at once; the board is
/// visited column by column. A swap is recorded once from each side that makes a chain, and a
/// swap that completes a row and a column through the destination gives two moves.
void ScanBoardMoves(MatchGrid& grid, ScanType type, int minChain, PossibleMoveList& out);

} // namespace HalvernCore::Match
