/*
 * Applies tile effects through the board's effect manager and builds their visible objects from
 * pooled templates. Execute repeats ApplyEffect and then asks for a delayed move scan, while tile
 * generation scans at once because changed colours change which swaps make a chain. Without a
 * manager, applying an effect does nothing.
 */
#include "game/board/tile_status_effect_data.h"

#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/scene/pool.h"
#include "engine/scene/registry.h"
#include "game/board/board_actions.h"
#include "game/board/board_tile_status_effect_manager.h"
#include "game/board/match_grid_tile.h"
#include "game/board/tile_status_effect_prefab.h"
#include "game/data/definitions/tile_type.h"

void TileStatusEffectData::Execute(int targetUnitCount) const
{
    // A count of 0 or less applies nothing, but the delayed scan is still requested, once for the
    // whole batch.
    for (int i = 0; i < targetUnitCount; ++i)
        ApplyEffect();
    if (auto* manager = BoardTileStatusEffectManager::Instance())
        manager->DelayScanPossibleMoves(spawnDelay);
}

void TileStatusEffectData::ApplyEffect() const
{
    if (auto* manager = BoardTileStatusEffectManager::Instance())
        manager->ExecuteTileStatusEffectInstant(*this, 0);
}

void StatusEffect_TileGeneration::ApplyEffect() const
{
    auto* manager = BoardTileStatusEffectManager::Instance();
    if (!manager || !tileType)
        return;
    // Tiles with a colour outside the generated kind's, and wild tiles, can be turned.
    manager->ExecuteTileStatusEffectInstant(*this, ~tileType->MatchValue());
    if (auto* scan = HalvernCore::Match::FlowdeckActions::ScanPossibleMoves::Instance())
        scan->Scan();
}

TileStatusEffectPrefab* TileStatusEffectData::InstantiateStatusEffect(std::shared_ptr<const TileStatusEffectData> data,
                                                                      HalvernCore::Match::MatchGridTile& tile)
{
    engine::Pool* pool = TileStatusEffectPrefab::spawnPool();
    if (!data || !pool || !engine::FindTemplate(data->prefab)) {
        // Null data and a missing pool are reported with this message too; null data shows an
        // empty name.
        engine::ReportFault("board",
                            "a tile effect names no registered template: \"" + (data ? data->prefab : "") + "\"");
        return nullptr;
    }
    engine::Node& object = pool->Spawn(data->prefab, &tile.Node());
    auto* effect = object.Get<TileStatusEffectPrefab>();
    if (!effect) {
        // The component can only be looked for once the object is spawned, so one without it goes
        // back to the pool instead of staying on the tile.
        pool->Despawn(object);
        engine::ReportFault("board", "the tile effect template \"" + data->prefab + "\" has no effect component");
        return nullptr;
    }
    // data is moved only here, as the checks and messages above still read it.
    return effect->InstantiateStatusEffect(std::move(data), tile);
}
