/*
 * Passes a level's layout and tile bag to the components that need them, then starts the board's
 * state machine.
 */
#include "game/board/match_grid_loader.h"

#include "engine/flow/state_machine.h"
#include "game/board/match_grid_tile_spawner.h"

void MatchGridLoader::Start()
{
    // With a listener present nothing is loaded here, so the listener has to call InitComponents
    // or the start event is not sent.
    if (OnStartOverrideHook.HasListeners()) {
        OnStartOverrideHook.Raise(*this);
        return;
    }
    InitComponents(levelLayout, levelTileBag);
}

void MatchGridLoader::InitComponents(const HalvernCore::Match::MatchGridEditorSavedLevelData* levelData,
                                     const HalvernCore::Match::TileBag* tileBag)
{
    if (levelData)
        if (auto* container = levelDataContainer.Get())
            container->Initialize(levelData);
    if (tileBag)
        if (auto* s = spawner.Get())
            s->Initialize(tileBag);
    // Sent last, so layout and bag are in place when the machine reacts.
    if (auto* fsm = matchGridFsm.Get())
        fsm->SendEvent(startMatchGridEventName);
}
