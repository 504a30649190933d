/*
 * Holds the current board manager, follows the state of a match and serves tile requests from the
 * rest of the game. Awake publishes the instance and Start subscribes to the manager's own match
 * events, whose handlers set the state and trigger the combo display and streak sound.
 * RequestRandomTiles and Shuffle work on matchGrid and cope with its absence. Effect requests are
 * passed on to the tile effect manager.
 */
#include "game/board/grid_manager.h"

#include "engine/scene/node.h"
#include "engine/scene/pool.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "game/board/board_tile_status_effect_manager.h"
#include "game/board/combo_data.h"
#include "game/board/match_canvas.h"
#include "game/board/match_grid.h"
#include "game/board/match_grid_tile.h"
#include "game/board/match_grid_touch_handler_base.h"
#include "game/board/tile_motor.h"
#include "game/board/tile_status_effect_data.h"
#include "game/core/audio/sfx_manager.h"
#include "game/data/definitions/tile_type.h"

#include <algorithm>

namespace {

// A Ref rather than a raw pointer, reached through a function so that it is created at first use.
engine::Ref<GridManager>& Current()
{
    static engine::Static<engine::Ref<GridManager>> current;
    return *current;
}

} // namespace

GridManager* GridManager::Instance()
{
    return Current().Get();
}

HalvernCore::Match::MatchGridTouchHandlerBase* GridManager::TouchHandler() const
{
    return touchHandler.Get();
}

::BoardTileStatusEffectManager* GridManager::BoardTileStatusEffectManager() const
{
    return boardTileStatusEffectManager.Get();
}

engine::Pool* GridManager::StatusEffectSpawnPool() const
{
    return statusEffectSpawnPool.Get();
}

void GridManager::AddTileStatusEffectRequest(const StatusEffect_TileObject& statusEffect_TileObject)
{
    // Without an effect manager the request is dropped, not kept for later.
    if (auto* manager = boardTileStatusEffectManager.Get())
        manager->AddTileStatusEffectRequest(statusEffect_TileObject._statusData);
}

void GridManager::Awake()
{
    Current() = this;
}

void GridManager::OnDestroy()
{
    // Only the current manager clears the reference. If a newer one has already taken over in its
    // Awake, destroying the older one leaves it in place.
    if (Current().Get() == this)
        Current() = nullptr;
}

void GridManager::Start()
{
    onMatchStarted.Add(this, &GridManager::MatchStarted);
    onMatchExecuted.Add(this, &GridManager::OnMatchExecuted);
    onMatchEnded.Add(this, &GridManager::MatchEnded);
}

void GridManager::MatchStarted()
{
    currentState = State::MatchStarted;
}

void GridManager::OnMatchExecuted(ComboData& comboData)
{
    currentState = State::MatchExecuted;
    // A single chain shows nothing. The indicator index starts at 0 for a combo of 2, so a combo
    // of 5 passes 3. The record keeps its last type across resets, so with no groups null is
    // passed instead of a type from an earlier move.
    if (comboData.ComboCount() > 1)
        if (auto* canvas = MatchCanvas::Instance())
            canvas->ShowComboIndicator(comboData.ComboCount() - 2, comboData.TileChainsGroups().empty()
                                                                       ? nullptr
                                                                       : comboData.LastMatchedTileType());
    SFXManager::PlayStreakSound(comboData.GridClearCount());
}

void GridManager::MatchEnded(ComboData& /*comboData*/)
{
    currentState = State::MatchEnded;
}

bool GridManager::IsSameTile(std::span<const HalvernCore::Match::TileType* const> tileTypes,
                             const HalvernCore::Match::TileType* compareTileType)
{
    // A null type counts as not listed, even if the list itself contains null, so a tile without a
    // type is not excluded.
    return compareTileType && std::ranges::find(tileTypes, compareTileType) != tileTypes.end();
}

std::vector<HalvernCore::Match::MatchGridTile*>
GridManager::RequestRandomTiles(int count, const HalvernCore::Match::TileType& tileType,
                                std::span<const HalvernCore::Match::TileType* const> excludeTileType)
{
    return RequestRandomTiles(count, tileType.MatchValue(), excludeTileType);
}

std::vector<HalvernCore::Match::MatchGridTile*>
GridManager::RequestRandomTiles(int count, int tileMatchValue,
                                std::span<const HalvernCore::Match::TileType* const> excludeTileType)
{
    using HalvernCore::Match::MatchGridTile;
    std::vector<MatchGridTile*> candidates;
    auto* grid = matchGrid.Get();
    if (grid)
        grid->Grid().ForEach([&](engine::grid::Point, const engine::Ref<MatchGridTile>& cell) {
            MatchGridTile* tile = cell.Get();
            // Inclusion goes by match value but exclusion by the type object itself, so another
            // type with the same value is still eligible.
            if (tile && tile->Matches(tileMatchValue) && !IsSameTile(excludeTileType, tile->TileType()))
                candidates.push_back(tile);
        });
    // With the order shuffled once, taking the first unused candidate below is a random draw.
    HalvernCore::Match::Extensions::BetterShuffle(candidates);
    std::vector<MatchGridTile*> result;
    for (int i = 0; i < count; ++i) {
        // Queued points come before random picks, and each uses up one of the count. They skip the
        // match and exclusion tests, and a point without a tile is consumed with nothing added.
        // For a count of 3 with one queued point on a tile, the result is that tile and up to 2
        // random ones.
        if (!overrideRandomPoints.empty()) {
            const engine::grid::Point p = overrideRandomPoints.front();
            overrideRandomPoints.pop_front();
            if (MatchGridTile* tile = grid ? grid->GetMatchGridTile(p) : nullptr)
                result.push_back(tile);
            continue;
        }
        // Tiles already in the result are passed over, including those from queued points. When
        // the candidates run out, the remaining rounds add nothing, so the result can be shorter
        // than count.
        const auto next = std::ranges::find_if(
            candidates, [&](MatchGridTile* tile) { return std::ranges::find(result, tile) == result.end(); });
        if (next != candidates.end())
            result.push_back(*next);
    }
    return result;
}

void GridManager::Shuffle(float duration)
{
    using HalvernCore::Match::MatchGridTile;
    auto* grid = matchGrid.Get();
    if (!grid)
        return;
    // This rearranges the grid's cells only. The loop after it brings the tiles into line, sending
    // each to the world position of its new cell.
    grid->Grid().Shuffle(engine::Rng());
    grid->Grid().ForEach([&](engine::grid::Point p, const engine::Ref<MatchGridTile>& cell) {
        MatchGridTile* tile = cell.Get();
        if (!tile)
            return;
        if (auto* motor = tile->TileMotor())
            motor->Move(grid->WorldPosition(p), duration, false);
        // Done for tiles without a motor too, so that a tile's recorded point agrees with the cell
        // that holds it.
        tile->SetCurrentRectPoint(p);
    });
}
