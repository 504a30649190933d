/*
 * Places effects on random board tiles, gathers the damage they deal, and switches particles on
 * and off by tile type. Placement requests and non-instant damage wait in two lists until
 * SpawnTileBoardStatusEffectRequested and ApplyTotalDamageToPlayer drain them; placement then runs
 * through ExecuteTileStatusEffectInstant, and damage leaves through onDamageToPlayer. The board
 * and the manager itself are looked up through GridManager on demand, so both can be null. The
 * lock and death managers keep their own pair lists but share the two particle helpers.
 */
#include "game/board/board_tile_status_effect_manager.h"

#include "engine/render/particle_system.h"
#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "game/board/board_actions.h"
#include "game/board/grid_manager.h"
#include "game/board/match_grid.h"
#include "game/board/match_grid_tile.h"
#include "game/board/tile_status_effect_data.h"
#include "game/board/tile_status_effect_handler.h"
#include "game/board/tile_status_effect_prefab.h"
#include "game/data/definitions/tile_type.h"

#include <algorithm>

engine::Event<>& BoardTileStatusEffectManager::OnCountdownTick()
{
    // One event serves the whole program and is created on the first call, so listeners can
    // register before a manager exists.
    static engine::Static<engine::Event<>> event;
    return *event;
}

BoardTileStatusEffectManager* BoardTileStatusEffectManager::Instance()
{
    auto* grid = GridManager::Instance();
    return grid ? grid->BoardTileStatusEffectManager() : nullptr;
}

HalvernCore::Match::MatchGrid* BoardTileStatusEffectManager::matchGrid() const
{
    auto* grid = GridManager::Instance();
    return grid ? grid->matchGrid.Get() : nullptr;
}

void BoardTileStatusEffectManager::CountdownTick()
{
    if (OnCountdownTick().HasListeners())
        OnCountdownTick().Raise();
}

void BoardTileStatusEffectManager::AddTileStatusEffectRequest(const TileStatusEffectData& effect)
{
    // The queue holds a clone, so the caller's record may change or go away before the request is
    // carried out.
    tileStatusEffectRequests.push_back(effect.Clone());
}

void BoardTileStatusEffectManager::SpawnTileBoardStatusEffectRequested()
{
    // The queue is emptied before the loop. A request added while an effect is being placed lands
    // in the fresh list and waits for the next call, rather than growing the vector under
    // iteration.
    const auto requests = std::exchange(tileStatusEffectRequests, {});
    for (const auto& request : requests)
        ExecuteTileStatusEffectInstant(*request, 0);
}

void BoardTileStatusEffectManager::ExecuteTileStatusEffectInstant(const TileStatusEffectData& effect, int matchValue)
{
    using HalvernCore::Match::MatchGridTile;
    auto* grid = matchGrid();
    if (!grid)
        return;
    std::vector<TileStatusEffectHandler*> candidates;
    grid->Grid().ForEach([&](engine::grid::Point, const engine::Ref<MatchGridTile>& cell) {
        MatchGridTile* tile = cell.Get();
        if (!tile)
            return;
        auto* handler = tile->Node().Get<TileStatusEffectHandler>();
        if (!handler || !tile->Matches(matchValue))
            return;
        // A tile that already carries an effect is a candidate only when the record permits it.
        if (effect.spawnOnExistingStatusEffects || !handler->CurrentStatusEffect())
            candidates.push_back(handler);
    });
    const auto shared = effect.Clone();
    // Each pick is erased from the candidates, so one call gives a tile the effect at most once.
    // With affectedTileCount 5 and 3 candidates, the loop ends after 3 placements. All handlers
    // receive the same shared record.
    for (int i = 0; i < effect.affectedTileCount && !candidates.empty(); ++i) {
        const int pick = engine::Rng().Range(0, static_cast<int>(candidates.size()));
        TileStatusEffectHandler* handler = candidates[static_cast<std::size_t>(pick)];
        candidates.erase(candidates.begin() + pick);
        handler->AddTileStatusEffect(shared);
    }
}

void BoardTileStatusEffectManager::AddDamageToPlayer(int value, CharacterElement::ElementType elementType, bool instant)
{
    if (instant) {
        onDamageToPlayer.Raise(elementType, value);
        return;
    }
    // Totals are kept per element: 3 and then 4 of one element become a single entry of 7, raised
    // later as one event. A linear search keeps the entries in order of first damage.
    auto it = std::ranges::find(totalDamageToChars, elementType, &std::pair<CharacterElement::ElementType, int>::first);
    if (it == totalDamageToChars.end())
        totalDamageToChars.emplace_back(elementType, value);
    else
        it->second += value;
}

void BoardTileStatusEffectManager::ApplyTotalDamageToPlayer()
{
    // Taking the list out first means that damage added by a listener during the loop counts
    // towards the next call.
    const auto totals = std::exchange(totalDamageToChars, {});
    for (const auto& [element, total] : totals)
        if (total != 0)
            onDamageToPlayer.Raise(element, total);
}

void BoardTileStatusEffectManager::DelayScanPossibleMoves(float delay)
{
    StartRoutine(ScanAfter(delay + 0.5f));
}

engine::Routine BoardTileStatusEffectManager::ScanAfter(float seconds)
{
    // The scanner is looked up after the wait, so no pointer is held across the delay, and a
    // scanner that is gone by then means no scan.
    co_await engine::Seconds{seconds};
    if (auto* scan = HalvernCore::Match::FlowdeckActions::ScanPossibleMoves::Instance())
        scan->Scan();
}

namespace {

// Works for both pair structs because each has a tileType and a lockParticle. Everything is
// switched off first, so changing type leaves no earlier particle running, and a null type amounts
// to a plain stop.
template <class Pairs> void PlayExact(Pairs& pairs, const HalvernCore::Match::TileType* type)
{
    for (auto& pair : pairs)
        if (auto* particle = pair.lockParticle.Get()) {
            particle->Stop();
            particle->Node().SetActive(false);
        }
    if (!type)
        return;
    // The values must be equal; a shared bit is not enough. For a type of value 3, a pair of value
    // 1 stays off. If several pairs have the same value, all of them play.
    for (auto& pair : pairs)
        if (auto* particle = pair.lockParticle.Get();
            particle && pair.tileType && pair.tileType->MatchValue() == type->MatchValue()) {
            particle->Node().SetActive(true);
            particle->Play();
        }
}

template <class Pairs> void StopAll(Pairs& pairs)
{
    for (auto& pair : pairs)
        if (auto* particle = pair.lockParticle.Get()) {
            particle->Stop();
            particle->Node().SetActive(false);
        }
}

} // namespace

void TileLockManager::PlayLockParticle(const HalvernCore::Match::TileType* type)
{
    PlayExact(lockPairs, type);
}

void TileLockManager::StopLockParticle()
{
    StopAll(lockPairs);
}

void TileDeathManager::PlayDeathParticle(const HalvernCore::Match::TileType* type)
{
    PlayExact(lockPairs, type);
}

void TileDeathManager::StopLockParticle()
{
    StopAll(lockPairs);
}
