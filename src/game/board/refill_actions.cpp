/*
 * Turns a set of matched chains into a settled, refilled board, one small action at a time. The
 * actions hand work on through named grids and lists and the board's spawner: hits leave dead
 * tiles, the dead list drives the death wait, and the tallied columns say where new tiles are
 * spawned. Clearing must follow the death wait, and the tally must follow the drop. DropTiles
 * changes cells only; the motors move the nodes afterwards.
 */
#include "game/board/refill_actions.h"

#include "engine/flow/action_factory.h"
#include "engine/scene/node.h"
#include "game/board/board_variables.h"
#include "game/board/match_grid.h"
#include "game/board/match_grid_tile.h"
#include "game/board/match_grid_tile_spawner.h"
#include "game/board/tile_motor.h"
#include "game/board/tile_parts.h"
#include "game/data/definitions/tile_type.h"

#include <stdexcept>

namespace HalvernCore::Match::FlowdeckActions {

namespace {

// An empty cell or a tile without a health part counts as not dead, so callers pass over it.
bool IsDead(const MatchGridTile* tile)
{
    const auto* health = tile ? tile->TileHealth() : nullptr;
    return health && health->IsDead();
}

bool IsMovable(const MatchGridTile* tile)
{
    return tile && tile->TileType() && !tile->TileType()->IsStatic();
}

} // namespace

void DamageChains::OnEnter()
{
    MatchGrid& grid = GridNamed(*matchGrid);
    // A copy: a dying tile's listeners may change the shared list.
    const ChainList chains = Variables().Chains(*chainList).Value();
    // Each point is looked up afresh, so a cell emptied by a listener is skipped. A tile where two
    // chains cross takes 2 damage.
    for (const PointList& chain : chains)
        for (const engine::grid::Point p : chain)
            if (MatchGridTile* tile = grid.GetMatchGridTile(p))
                if (auto* health = tile->TileHealth())
                    health->DealDamage(1);
    Finish();
}

void FindDeadTiles::OnEnter()
{
    MatchGrid& grid = GridNamed(*matchGrid);
    PointList dead;
    for (const engine::grid::Point p : grid.Grid().Points())
        if (IsDead(grid.GetMatchGridTile(p)))
            dead.push_back(p);
    Variables().PointList(*outDeadList).SetValue(std::move(dead));
    Finish();
}

// Runs on entry too, so an empty death list sends the event at once. An emptied cell counts as
// finished, so the cells must keep their tiles until this wait is over.
void WaitWhileAnyTileDeathAnimating::OnUpdate()
{
    if (!Active())
        return;
    MatchGrid& grid = GridNamed(*matchGrid);
    for (const engine::grid::Point p : Variables().PointList(*deathList).Value()) {
        const MatchGridTile* tile = grid.GetMatchGridTile(p);
        if (tile && tile->TileDeath() && tile->TileDeath()->IsPlaying())
            return;
    }
    SendEvent(*OnTileFinishedDeathAnimating);
}

void ClearDeadTiles::OnEnter()
{
    MatchGrid& grid = GridNamed(*matchGrid);
    MatchGridTileSpawner* spawner = Variables().Spawner();
    // Goes over the whole board, not the dead list, so a tile that died after the list was made is
    // cleared as well.
    for (const engine::grid::Point p : grid.Grid().Points()) {
        MatchGridTile* tile = grid.GetMatchGridTile(p);
        if (!IsDead(tile))
            continue;
        if (spawner)
            spawner->Despawn(*tile);
        grid.SetMatchGridTile(p, nullptr);
    }
    Finish();
}

void DropTiles::OnEnter()
{
    MatchGrid& source = GridNamed(*sourceMatchGrid);
    MatchGrid& destination = GridNamed(*destMatchGrid);
    for (const engine::grid::Point p : source.Grid().Points()) {
        MatchGridTile* tile = source.GetMatchGridTile(p);
        if (!IsMovable(tile))
            continue;
        // Lifted first because source and destination may be the same grid, as they are by
        // default: the tile's own cell must count as empty while its floor is sought.
        source.SetMatchGridTile(p, nullptr);
        // With 8 destination rows, FROM_TOP starts a tile from source cell (2, 0) at (2, 7).
        const engine::grid::Point start =
            *dropMode == DropMode::FROM_ORIGIN ? p : engine::grid::Point{p.x, destination.RowCount() - 1};
        const engine::grid::Point floor = Extensions::FindFloor(destination, start);
        if (!destination.Contains(floor)) {
            // The column is full: the tile stays where it was rather than being lost.
            source.SetMatchGridTile(p, tile);
            continue;
        }
        destination.SetMatchGridTile(floor, tile);
        tile->SetCurrentRectPoint(floor);
    }
    Finish();
}

void TallyReplacementTiles::OnEnter()
{
    MatchGrid& grid = GridNamed(*matchGrid);
    std::vector<int> columns;
    // Walks each column down from the top and stops at the first tile, so a hole below a tile is
    // not counted. With 8 rows, column 2 empty at rows 7 and 6 and filled at 5 adds 2 twice; a
    // wholly empty column adds itself 8 times.
    for (int x = 0; x < grid.ColumnCount(); ++x)
        for (engine::grid::Point p{x, grid.RowCount() - 1}; grid.Contains(p) && !grid.GetMatchGridTile(p); p.y -= 1)
            columns.push_back(x);
    Variables().Ints(*outReplacementList).SetValue(std::move(columns));
    Finish();
}

void ReplaceTiles::OnEnter()
{
    MatchGrid& refill = GridNamed(*replacementGrid);
    MatchGridTileSpawner* spawner = Variables().Spawner();
    if (!spawner)
        throw std::runtime_error(Describe() + ": the board has no tile spawner");
    // Turns the list into a count per column: {0, 2, 2} over three columns gives 1, 0, 2. Columns
    // outside the refill grid are dropped.
    std::vector<int> requestedColumns(static_cast<std::size_t>(refill.ColumnCount()), 0);
    for (const int c : Variables().Ints(*replacementList).Value())
        if (c >= 0 && c < refill.ColumnCount())
            ++requestedColumns[static_cast<std::size_t>(c)];
    for (int c = 0; c < refill.ColumnCount(); ++c) {
        // The refill grid's height caps the count: 5 requests with 4 rows spawn 4 tiles.
        for (int i = 0; i < requestedColumns[static_cast<std::size_t>(c)] && i < refill.RowCount(); ++i) {
            const engine::grid::Point p{c, i};
            MatchGridTile* tile = spawner->Spawn(refill.WorldPosition(p));
            refill.SetMatchGridTile(p, tile);
            if (tile)
                tile->SetCurrentRectPoint(p);
        }
    }
    Finish();
}

void ActivateTileMotors::OnEnter()
{
    MatchGrid& grid = GridNamed(*matchGrid);
    for (const engine::grid::Point p : grid.Grid().Points()) {
        MatchGridTile* tile = grid.GetMatchGridTile(p);
        if (!IsMovable(tile) || !tile->TileMotor())
            continue;
        if (*isElastic)
            tile->TileMotor()->MoveElasticEffect(grid.WorldPosition(p));
        else
            tile->TileMotor()->Move(grid.WorldPosition(p));
    }
    Finish();
}

// An elastic move counts as moving until its overshoot ends, so the event waits for that too.
void WaitWhileAnyTileMoving::OnUpdate()
{
    if (!Active())
        return;
    MatchGrid& grid = GridNamed(*matchGrid);
    for (const engine::grid::Point p : grid.Grid().Points()) {
        const MatchGridTile* tile = grid.GetMatchGridTile(p);
        if (IsMovable(tile) && tile->TileMotor() && tile->TileMotor()->IsMoving())
            return;
    }
    SendEvent(*OnTilesFinishedMoving);
}

void RegisterRefillActions(engine::flow::ActionFactory& factory)
{
    engine::flow::RegisterEnum<DropTiles::DropMode>("DropTiles.DropMode");
    factory.Add<DamageChains>("DamageChains");
    factory.Add<FindDeadTiles>("FindDeadTiles");
    factory.Add<AnimateResolvingTiles>("AnimateResolvingTiles");
    factory.Add<WaitWhileAnyTileDeathAnimating>("WaitWhileAnyTileDeathAnimating");
    factory.Add<ClearDeadTiles>("ClearDeadTiles");
    factory.Add<DropTiles>("DropTiles");
    factory.Add<TallyReplacementTiles>("TallyReplacementTiles");
    factory.Add<ReplaceTiles>("ReplaceTiles");
    factory.Add<ActivateTileMotors>("ActivateTileMotors");
    factory.Add<WaitWhileAnyTileMoving>("WaitWhileAnyTileMoving");
}

} // namespace HalvernCore::Match::FlowdeckActions
