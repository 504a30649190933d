/*
 * Runs the tile-effect step on entry and ends it at once, or after a delay when wild tiles were
 * placed. Updates only count that delay, and both ways lead to End, which picks the shuffle event
 * or a plain finish.
 */
#include "game/board/board_tile_status_effect_action.h"

#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "game/board/board_tile_status_effect_manager.h"
#include "game/board/grid_manager.h"
#include "game/board/omni_spawner_manager.h"

namespace HalvernCore::Match::FlowdeckActions {

engine::Event<>& BoardTileStatusEffectAction::OnStepStarted()
{
    static engine::Static<engine::Event<>> event;
    return *event;
}

void BoardTileStatusEffectAction::OnEnter()
{
    OnStepStarted().Raise();
    // Cleared on each entry, since an earlier run may have been left in the middle of its delay.
    startTimer = false;
    if (auto* manager = BoardTileStatusEffectManager::Instance()) {
        manager->CountdownTick();
        manager->ApplyTotalDamageToPlayer();
        manager->SpawnTileBoardStatusEffectRequested();
    }
    auto* omni = OmniSpawnerManager::Instance();
    if (omni && omni->SpawnOmniTiles()) {
        timer = 0;
        startTimer = true;
        return;
    }
    End();
}

void BoardTileStatusEffectAction::OnUpdate()
{
    if (!Active() || !startTimer)
        return;
    timer += engine::Time().DeltaTime();
    if (timer >= *spawnOmniTileDelay) {
        startTimer = false;
        End();
    }
}

void BoardTileStatusEffectAction::End()
{
    GridManager* grid = GridManager::Instance();
    if (grid && grid->requestShuffle) {
        // Taken back before the event goes out, so one request gives one shuffle.
        grid->requestShuffle = false;
        SendEvent(*onShuffleEvent);
        return;
    }
    Finish();
}

} // namespace HalvernCore::Match::FlowdeckActions
