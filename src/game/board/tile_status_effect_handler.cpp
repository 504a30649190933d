/*
 * Keeps the link between a tile and its one effect object, and answers the board's match and touch
 * questions from that object's shared data. Adding an effect ends the old one, creates the new one
 * and subscribes to the board's countdown, which then reaches the object through Tick. The object
 * calls back into RemoveTileStatusEffect when it ends, so link and subscription go together.
 */
#include "game/board/tile_status_effect_handler.h"

#include "engine/scene/node.h"
#include "game/board/board_tile_status_effect_manager.h"
#include "game/board/match_grid_tile.h"
#include "game/board/tile_status_effect_data.h"
#include "game/board/tile_status_effect_prefab.h"

bool TileStatusEffectHandler::CanBeMatched() const
{
    const TileStatusEffectPrefab* effect = currentStatusEffect.Get();
    // A tile without an effect, or whose effect has no data yet, can be matched.
    return !effect || !effect->Data || effect->Data->canBeMatched;
}

bool TileStatusEffectHandler::IsInteractable() const
{
    const TileStatusEffectPrefab* effect = currentStatusEffect.Get();
    return !effect || !effect->Data || effect->Data->isInteractable;
}

void TileStatusEffectHandler::OnMatched()
{
    if (TileStatusEffectPrefab* effect = currentStatusEffect.Get())
        effect->OnMatched();
}

void TileStatusEffectHandler::Reset()
{
    if (TileStatusEffectPrefab* effect = currentStatusEffect.Get())
        effect->TileDestroyInstant();
}

void TileStatusEffectHandler::AddTileStatusEffect(std::shared_ptr<const TileStatusEffectData> data)
{
    if (!data)
        return;
    // Ending the old object also clears the link and the subscription through
    // RemoveTileStatusEffect.
    if (TileStatusEffectPrefab* old = currentStatusEffect.Get())
        old->TileDestroyInstant();
    HalvernCore::Match::MatchGridTile* tile = matchGridTile.Get();
    if (!tile)
        tile = Node().Get<HalvernCore::Match::MatchGridTile>();
    if (!tile)
        return;
    currentStatusEffect = TileStatusEffectData::InstantiateStatusEffect(std::move(data), *tile);
    // A kind that leaves no object returns nullptr and gets no ticks.
    if (currentStatusEffect) {
        // Removing first keeps a single subscription, so one board tick never counts twice.
        BoardTileStatusEffectManager::OnCountdownTick().Remove(this, &TileStatusEffectHandler::Tick);
        BoardTileStatusEffectManager::OnCountdownTick().Add(this, &TileStatusEffectHandler::Tick);
    }
}

void TileStatusEffectHandler::RemoveTileStatusEffect()
{
    // Only unlinks; the caller sends the object back to the pool.
    currentStatusEffect = nullptr;
    BoardTileStatusEffectManager::OnCountdownTick().Remove(this, &TileStatusEffectHandler::Tick);
}

void TileStatusEffectHandler::Tick()
{
    if (TileStatusEffectPrefab* effect = currentStatusEffect.Get())
        effect->OnCountdownTick();
}

void TileStatusEffectHandler::OnDestroy()
{
    BoardTileStatusEffectManager::OnCountdownTick().Remove(this, &TileStatusEffectHandler::Tick);
}
