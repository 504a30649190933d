#pragma once

#include "engine/grid/grid.h"
#include "engine/grid/grid_map.h"
#include "engine/scene/component.h"

#include <glm/vec2.hpp>
#include <vector>

namespace engine {
class Node;
}

namespace HalvernCore::Match {

class MatchGridTile;

/// A board: a grid of cells that each hold at most one tile, and the map that places the cells in
/// the world. Points are column x from the left and row y from the bottom; walks go row by row
/// from the bottom. The turn cycle uses a second one, the refill grid, where new tiles appear.
class MatchGrid : public engine::Component {
public:
    using Cells = engine::grid::Grid<engine::Ref<MatchGridTile>>;

    /// The node under which the board is laid out (the grid's own node when unset).
    engine::Ref<engine::Node> root;

    Cells& Grid() { return grid; }
    const Cells& Grid() const { return grid; }
    void SetGrid(Cells value) { grid = std::move(value); }
    const engine::grid::GridMap& Map() const { return map; }
    void SetMap(engine::grid::GridMap value) { map = value; }

    int ColumnCount() const { return grid.Width(); }
    int RowCount() const { return grid.Height(); }
    bool IsInitialized() const { return initialized; }
    engine::Node& Root() const;

    void Initialize(Cells newGrid, engine::grid::GridMap newMap);
    /// The tile in a cell; nullptr for an empty cell or a point off the board.
    MatchGridTile* GetMatchGridTile(engine::grid::Point point) const;
    /// Puts a tile into a cell (nullptr empties it).
    void SetMatchGridTile(engine::grid::Point point, MatchGridTile* tile);
    bool Contains(engine::grid::Point point) const { return grid.Contains(point); }
    glm::vec3 WorldPosition(engine::grid::Point point) const { return map.ToWorld(point); }

private:
    Cells grid;
    engine::grid::GridMap map;
    bool initialized = false;
};

/// Board helpers shared by the actions, the effects and the automatic player.
struct Extensions {
    /// From `start` downwards while the cell is on the grid and empty: the lowest empty cell of
    /// that run. When `start` itself is off the grid or occupied, the point above it.
    static engine::grid::Point FindFloor(const MatchGrid& grid, engine::grid::Point start);

    /// An unbiased shuffle in place with the engine's generator; any length.
    template <class T> static std::vector<T>& BetterShuffle(std::vector<T>& list) { return Shuffle(list); }
    /// For i from 0, swaps element i with one drawn from [i, count).
    template <class T> static std::vector<T>& Shuffle(std::vector<T>& list)
    {
        const int count = static_cast<int>(list.size());
        for (int i = 0; i + 1 < count; ++i) {
            const int j = RandomIndex(i, count);
            std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
        }
        return list;
    }

private:
    static int RandomIndex(int min, int maxExclusive);
};

/// Neighbour tables and bounds tests of board points.
struct GridPointExtension {
    /// Entries 0..3: right, left, up, down of `start`.
    static void InitAllSides(glm::ivec2 (&table)[8], glm::ivec2 start);
    /// Entries 0..3 as above, then up-right, down-left, up-left, down-right.
    static void InitAllSidesWithDiagonals(glm::ivec2 (&table)[8], glm::ivec2 start);
    static bool IsValidVectPoint(glm::ivec2 vector, const MatchGrid& matchGrid);
    static bool IsValidRectPoint(engine::grid::Point point, const MatchGrid& matchGrid);
    static engine::grid::Point ToRectPoint(glm::ivec2 vector) { return {vector.x, vector.y}; }
};

} // namespace HalvernCore::Match
