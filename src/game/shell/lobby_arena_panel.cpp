/*
 * Ties a panel to the arena scene: enabling it starts the load, and Update then polls until the
 * scene is gone and closes the panel.
 */
#include "game/shell/lobby_arena_panel.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/base/building_canvas.h"
#include "game/shell/battle_handler.h"

void LobbyArenaPanel::OnEnable()
{
    auto& world = engine::World::Current();
    // A scene that is already open is not loaded twice; `loading` is then null and Update goes
    // straight to the scene check.
    loading = world.FindScene(BattleHandler::arenaScene) == nullptr
                  ? world.LoadScene(BattleHandler::arenaScene, engine::LoadMode::Additive)
                  : nullptr;
    // The back key leaves the arena as its back button does, rather than closing what lies under it.
    ListenForBackKey(*this, [] { engine::World::Current().UnloadScene(BattleHandler::arenaScene); });
}

void LobbyArenaPanel::OnDisable()
{
    StopListeningForBackKey(*this);
}

void LobbyArenaPanel::Update()
{
    // Until the load is done the scene may not be found, which would look like the player having
    // left.
    if (loading && !loading->Done())
        return;
    // A failed load closes the panel, so it does not stay open over nothing.
    if (loading && !loading->Succeeded()) {
        loading = nullptr;
        Close();
        return;
    }
    loading = nullptr;
    if (engine::World::Current().FindScene(BattleHandler::arenaScene) == nullptr)
        Close();
}

void LobbyArenaPanel::Close()
{
    LobbyBaseCanvas* lobby = LobbyBaseCanvas::Instance();
    if (panelSwitch != nullptr && lobby != nullptr)
        (lobby->*panelSwitch)(false);
    else
        Node().SetActive(false);
}
