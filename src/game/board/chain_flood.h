#pragma once

#include "engine/grid/grid.h"
#include "game/board/shared_lists.h"

#include <vector>

namespace HalvernCore::Match {

class MatchGrid;
class MatchGridTile;

/// Direction flags of the directional flood. A flood never turns straight back: after a step
/// towards a flag its own opposite is taken out of the set.
enum class ScanDirection : int {
    None = -1,
    Right = 1,
    Left = 2,
    Up = 4,
    Down = 8,
    UpperRight = 16,
    LowerLeft = 32,
    UpperLeft = 64,
    LowerRight = 128,
    AllSides = 15,
    AllSidesWithDiagonals = 255,
};
constexpr ScanDirection operator|(ScanDirection a, ScanDirection b)
{
    return static_cast<ScanDirection>(static_cast<int>(a) | static_cast<int>(b));
}

/// Marks of the cells a flood took, one per board cell.
using FloodMarks = engine::grid::Grid<char>;

/// The directional flood that collects a straight run (or, with more flags, a connected shape) of
/// tiles matching one kind.
struct ChainFlood {
    /// Board-sized marks, all clear.
    static FloodMarks MarksFor(const MatchGrid& grid);

    /// From `point`: stops off the board, at a marked cell, at an empty cell or at a tile that
    /// does not match `matchValue`; otherwise marks and collects the cell, and follows each flag
    /// of `direction` in the order right, left, up, down, up-right, down-left, up-left,
    /// down-right, depth first. A `matchValue` of 0 takes the kind of the first non-wild tile
    /// reached, for the whole flood. `tiles` and `points` may be null.
    static void GetConnectedSameTile(int& matchValue, engine::grid::Point point, std::vector<MatchGridTile*>* tiles,
                                     const MatchGrid& grid, FloodMarks& marks, ScanDirection original,
                                     ScanDirection direction, PointList* points);
    /// The short forms: the flood's value starts as `target`'s mask.
    static void GetConnectedSameTile(const MatchGridTile& target, engine::grid::Point point, PointList& points,
                                     const MatchGrid& grid, FloodMarks& marks, ScanDirection direction);
    static void GetConnectedSameTile(const MatchGridTile& target, engine::grid::Point point,
                                     std::vector<MatchGridTile*>& tiles, const MatchGrid& grid, FloodMarks& marks,
                                     ScanDirection direction);
};

} // namespace HalvernCore::Match
