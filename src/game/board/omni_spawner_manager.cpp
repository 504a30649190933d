/*
 * Rewards large clears with wild tiles. OnMatchExecuted gathers chains that share tiles into
 * groups and adds what they earn to requestOmniTileCount, which waits there until SpawnOmniTiles
 * spends it. RandomSpawn then puts a pooled effect on each chosen tile, and the effect's routine
 * changes the tile after a delay, hands itself back to the pool and raises OnOmniSpawned.
 * AnyTransforming tells whether such routines are still under way.
 */
#include "game/board/omni_spawner_manager.h"

#include "engine/render/particle_system.h"
#include "engine/scene/node.h"
#include "engine/scene/pool.h"
#include "engine/scene/statics.h"
#include "game/board/board_actions.h"
#include "game/board/combo_data.h"
#include "game/board/grid_manager.h"
#include "game/board/match_grid.h"
#include "game/board/match_grid_tile.h"
#include "game/board/tile_status_gate.h"

#include <algorithm>

engine::Event<>& OmniTransformationEffect::OnOmniSpawned()
{
    static engine::Static<engine::Event<>> event;
    return *event;
}

void OmniTransformationEffect::Transform(HalvernCore::Match::MatchGridTile& matchGridTile)
{
    // Effects are pooled and used again, so a routine left from an earlier use must not go on
    // beside the new one.
    transforming.Stop();
    transforming = StartRoutine(_Transform(&matchGridTile));
}

// The tile is held by Ref because it may be gone by the time the delay ends, hence the test after
// the wait.
engine::Routine OmniTransformationEffect::_Transform(engine::Ref<HalvernCore::Match::MatchGridTile> tile)
{
    if (auto* particle = spawnParticle.Get())
        particle->Play();
    co_await engine::Seconds{transformDelay};
    if (tile) {
        auto* manager = OmniSpawnerManager::Instance();
        if (manager && manager->OmniTile())
            tile->Initialize(manager->OmniTile());
        // The wild tile carries no tile effect.
        if (auto* status = tile->TileStatus())
            status->Reset();
    }
    // The delay is passed to the pool, not awaited here, so Transforming() doesn't wait for
    // destroyDelay.
    if (auto* manager = OmniSpawnerManager::Instance())
        if (auto* pool = manager->SpawnPool())
            pool->Despawn(Node(), destroyDelay);
    // Raised even if the tile vanished during the wait, so whoever waits for the event isn't left
    // hanging.
    if (OnOmniSpawned().HasListeners())
        OnOmniSpawned().Raise();
}

namespace {

engine::Ref<OmniSpawnerManager>& Current()
{
    static engine::Static<engine::Ref<OmniSpawnerManager>> current;
    return *current;
}

} // namespace

OmniSpawnerManager* OmniSpawnerManager::Instance()
{
    return Current().Get();
}

void OmniSpawnerManager::Awake()
{
    Current() = this;
}

void OmniSpawnerManager::OnDestroy()
{
    if (Current().Get() == this)
        Current() = nullptr;
}

void OmniSpawnerManager::Start()
{
    if (auto* grid = GridManager::Instance())
        grid->onMatchExecuted.Add(this, &OmniSpawnerManager::OnMatchExecuted);
}

void OmniSpawnerManager::OnMatchExecuted(ComboData& comboData)
{
    using HalvernCore::Match::MatchGridTile;
    // The groups describe one clear only, while requestOmniTileCount carries over from clear to
    // clear.
    connectedTileList.clear();
    const auto* manager = GridManager::Instance();
    const auto* board = manager ? manager->matchGrid.Get() : nullptr;
    if (!board)
        return;
    for (const TileChainData& group : comboData.TileChainsGroups())
        for (const HalvernCore::Match::PointList& chain : group.CurrentChains) {
            std::vector<MatchGridTile*> tiles;
            for (const engine::grid::Point p : chain)
                if (MatchGridTile* tile = board->GetMatchGridTile(p))
                    tiles.push_back(tile);
            auto holds = [](const std::vector<engine::Ref<MatchGridTile>>& list, const MatchGridTile* tile) {
                return std::ranges::any_of(list, [&](const auto& ref) { return ref.Get() == tile; });
            };
            // A chain joins the first group that already holds one of its tiles, or starts a new
            // one. A row of 3 and a column of 4 crossing at one tile thus form a single group.
            std::vector<engine::Ref<MatchGridTile>>* joined = nullptr;
            for (MatchGridTile* tile : tiles) {
                for (auto& existing : connectedTileList)
                    if (holds(existing, tile)) {
                        joined = &existing;
                        break;
                    }
                if (joined)
                    break;
            }
            if (!joined) {
                joined = &connectedTileList.emplace_back();
            }
            // The shared tile is added once, so that crossing counts 3 + 4 - 1 = 6 tiles.
            for (MatchGridTile* tile : tiles)
                if (!holds(*joined, tile))
                    joined->emplace_back(tile);
        }
    for (const auto& group : connectedTileList) {
        // Five tiles earn 0, six earn 1, seven earn 2.
        const int earned = static_cast<int>(group.size()) - (MinConnectedCount - 1);
        if (earned >= 1)
            requestOmniTileCount += earned;
        // The cap covers what was pending before as well: with 1 waiting, a group of six brings it
        // to 2 and ends the loop. A group of ten earns 5 and is cut to 2.
        if (requestOmniTileCount > 1) {
            requestOmniTileCount = MaxRequestOmniCount;
            break;
        }
    }
}

bool OmniSpawnerManager::SpawnOmniTiles()
{
    if (requestOmniTileCount <= 0)
        return false;
    RandomSpawn(requestOmniTileCount, false);
    requestOmniTileCount = 0;
    return true;
}

void OmniSpawnerManager::RandomSpawn(int count, bool immediateScanPossibleMoves)
{
    auto* grid = GridManager::Instance();
    if (!grid || !omniTile)
        return;
    const HalvernCore::Match::TileType* exclude[] = {omniTile};
    // Drops effects that are gone or finished, so the list doesn't grow with each spawn.
    std::erase_if(running, [](const auto& ref) { return !ref || !ref->Transforming(); });
    for (HalvernCore::Match::MatchGridTile* tile : grid->RequestRandomTiles(count, *omniTile, exclude)) {
        engine::Pool* pool = spawnPool.Get();
        if (!pool)
            break;
        engine::Node& effect = pool->Spawn(omniEffectPref, tile->Node().Position() + glm::vec3(0, 0, -1));
        if (auto* transformation = effect.Get<OmniTransformationEffect>()) {
            // Started before it is listed, so AnyTransforming sees it as running from the outset.
            transformation->Transform(*tile);
            running.emplace_back(transformation);
        }
    }
    if (immediateScanPossibleMoves)
        if (auto* scan = HalvernCore::Match::FlowdeckActions::ScanPossibleMoves::Instance())
            scan->Scan();
}

bool OmniSpawnerManager::AnyTransforming() const
{
    return std::ranges::any_of(running, [](const auto& ref) { return ref && ref->Transforming(); });
}
