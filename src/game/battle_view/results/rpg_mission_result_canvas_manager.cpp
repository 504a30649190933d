#include "game/battle_view/results/rpg_mission_result_canvas_manager.h"

#include "engine/scene/node.h"
#include "game/backend/inventory_methods.h"
#include "game/battle/manager/mission_rewards.h"
#include "game/battle_view/results/mission_result_canvas_manager.h"
#include "game/core/audio/sfx_manager.h"
#include "game/data/definitions/level_data.h"
#include "game/data/hub/rpg_game_data.h"

#include <spdlog/spdlog.h>

namespace {

engine::Static<engine::Ref<RPGMissionResultCanvasManager>> instance;

void Open(MissionResultCanvasManager* shown, MissionResultCanvasManager* hidden)
{
    if (hidden)
        hidden->Node().SetActive(false);
    if (shown) {
        // Activated before its data, so its steps are awake when they are given the record.
        shown->Node().SetActive(true);
        shown->InitData(MissionRewards::missionResult());
    }
}

} // namespace

RPGMissionResultCanvasManager* RPGMissionResultCanvasManager::Instance()
{
    return instance->Get();
}

void RPGMissionResultCanvasManager::Awake()
{
    *instance = engine::Ref<RPGMissionResultCanvasManager>(this);
    listenEventIDList = {events};
}

void RPGMissionResultCanvasManager::ShowMissionComplete()
{
    Open(completeCanvas.Get(), failedCanvas.Get());
    SFXManager::TriggerPlaylistClip(SoundType::BGM, AudioNames::BGM_LOBBY, AudioPlaylists::INGAME_PLAYLIST_BGM);
}

void RPGMissionResultCanvasManager::ShowMissionFailed()
{
    Open(failedCanvas.Get(), completeCanvas.Get());
}

void RPGMissionResultCanvasManager::Hide()
{
    if (completeCanvas)
        completeCanvas->Node().SetActive(false);
    if (failedCanvas)
        failedCanvas->Node().SetActive(false);
}

void RPGMissionResultCanvasManager::OnButtonClick(const std::string& buttonName, const std::string& /*eventID*/)
{
    spdlog::info("[RPGMissionResultCanvasManager]  {}", buttonName);
    if (buttonName == "NextLevelButton") {
        RPGGameData::Instance().requestShowNextLevelLoadout = true;
        OnClickHomeButton();
    } else if (buttonName == "HomeButton") {
        OnClickHomeButton();
    } else if (buttonName == "QuitBattleButton") {
        OnClickQuitBattleButton();
    } else if (buttonName == "LevelUpConfirmButton") {
        if (completeCanvas && completeCanvas->levelUp)
            completeCanvas->levelUp->OnClickConfirmButton();
    }
}

void RPGMissionResultCanvasManager::ApplyPrologueRule()
{
    const auto* level = RPGGameData::Instance().LevelData();
    if (level && level->title.find("Prologue") != std::string::npos)
        RPGGameData::Instance().navigationMenuState = NavigationMenuState::Lobby;
}

void RPGMissionResultCanvasManager::OnClickHomeButton()
{
    MissionRewards::RecordScore();
    ApplyPrologueRule();
    // A lost mission is not a finished level.
    const auto& record = MissionRewards::missionResult();
    bool won = record && record->completed;
    RPGGameData::Instance().didFinishedLevel = won && (*didFinishedLevelSetter ? (*didFinishedLevelSetter)() : true);
    if (*proceedHook)
        (*proceedHook)(&RPGMissionResultCanvasManager::ExitGame);
    else
        ExitGame();
}

void RPGMissionResultCanvasManager::OnClickQuitBattleButton()
{
    spdlog::info("QuitBattleButton");
    MissionRewards::RecordScore();
    ApplyPrologueRule();
    engine::Time().SetTimeScale(1);
    ExitGame();
}

void RPGMissionResultCanvasManager::ExitGame()
{
    if (onExitMission->HasListeners())
        onExitMission->Raise();
    MissionRewards::ExitGame();
    Brelvik::Tavorin::InventoryMethods::SyncMaterials([] {});
}
