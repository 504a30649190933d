/*
 * Sets up a whole board in one pass: the layout gives the size, the grid is initialized with it,
 * and then each cell with a type gets a spawned tile. Nothing is built unless grid, spawner and
 * layout are all set.
 */
#include "game/board/match_grid_builder.h"

#include "engine/scene/node.h"
#include "game/board/match_grid.h"
#include "game/board/match_grid_tile.h"
#include "game/board/match_grid_tile_spawner.h"
#include "game/data/definitions/board_layout.h"

namespace HalvernCore::Match {

void MatchGridBuilder::Build()
{
    auto* grid = matchGrid.Get();
    auto* tiles = spawner.Get();
    if (!grid || !tiles || !gridData)
        return;
    const int columns = gridData->ColumnCount();
    const int rows = gridData->RowCount();
    const auto neighbours = neighborSettings == NEIGHBOR_SETTINGS::DIAGONALS ? engine::grid::Neighbourhood::Diagonals
                            : neighborSettings == NEIGHBOR_SETTINGS::MAIN_AND_DIAGONALS
                                ? engine::grid::Neighbourhood::SidesAndDiagonals
                                : engine::grid::Neighbourhood::Sides;
    // Has to come before the loop, which walks the new cells and asks the new map for world
    // positions.
    grid->Initialize(MatchGrid::Cells(columns, rows, neighbours),
                     engine::grid::GridMap(columns, rows, LevelSettings::Instance().cellDimensions.Vector()));
    for (const engine::grid::Point p : grid->Grid().Points()) {
        // Board rows count from the bottom, so the layout is read through its y-inverting
        // accessor.
        const TileType* type = gridData->GetInvertedYTile(p.x, p.y);
        if (!type)
            continue;
        MatchGridTile* tile = tiles->Spawn(grid->WorldPosition(p), type);
        grid->SetMatchGridTile(p, tile);
        // Recorded too, so tile effects and the automatic player can read a built board's tiles.
        if (tile)
            tile->SetCurrentRectPoint(p);
    }
}

void MatchGridOffset::Start()
{
    // Added to the position the node has at that moment, so earlier placement is kept.
    Node().SetPosition(Node().Position() + offset);
}

} // namespace HalvernCore::Match
