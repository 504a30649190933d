/*
 * Switches the battle's result screen between its three canvases and carries out what their
 * buttons ask. Open shows one canvas with the mission record and turns the others off, and
 * OnButtonClick maps button names to actions. Going home or quitting sets the hub's flags first
 * and ends in ExitGame. Playing again asks for confirmation if a key is set, then pays in energy
 * or passes according to the game mode, and ends in RestartGame. Payment answers arrive later, so
 * their callbacks check a Ref to the screen before using it.
 */
#include "game/battle_view/results/rpg_mission_result_canvas_manager.h"

#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/backend/dungeon_cloud_utility.h"
#include "game/backend/error_text.h"
#include "game/backend/inventory_methods.h"
#include "game/battle/manager/mission_rewards.h"
#include "game/battle/manager/revive_handler.h"
#include "game/battle_view/results/mission_loot_screen.h"
#include "game/battle_view/results/mission_result_canvas_manager.h"
#include "game/core/audio/sfx_manager.h"
#include "game/core/popups/message_box_popup.h"
#include "game/core/ui/number_formatter.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/definitions/level_data.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/hub/shop_focus.h"
#include "game/data/save/account_data.h"
#include "game/shell/scene_transition.h"
#include "game/store/energy_controller.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

namespace {

engine::Static<engine::Ref<RPGMissionResultCanvasManager>> instance;
// The same scene is loaded for every restart; which level it plays is decided by the level data
// stored in the hub beforehand.
constexpr const char* battleScene = "RPGCombatScene_Zel";

void SetShown(MissionResultCanvasManager* canvas, bool shown)
{
    if (canvas)
        canvas->Node().SetActive(shown);
}

void HideBox(const engine::Ref<MessageBoxPopup>& box)
{
    if (box)
        box->Hide();
}

} // namespace

RPGMissionResultCanvasManager* RPGMissionResultCanvasManager::Instance()
{
    return instance->Get();
}

bool RPGMissionResultCanvasManager::IsBlitzRaidMode()
{
    // Without a level the answer is false, so the ordinary complete canvas is used.
    const auto* level = RPGGameData::Instance().LevelData();
    return level && level->LevelGameMode() == GameMode::BlitzRaid;
}

void RPGMissionResultCanvasManager::Awake()
{
    *instance = engine::Ref<RPGMissionResultCanvasManager>(this);
    // Registers the one event id this screen handles; the pause screen's buttons use another id
    // and are not meant to arrive here.
    listenEventIDList = {events};
}

// Brings up the backdrop, hides the covered HUD pieces and leaves just the given canvas on.
// `shown` may be null when the scene has no such canvas: the backdrop still opens and the other
// canvases still close, but no record is handed out.
void RPGMissionResultCanvasManager::Open(MissionResultCanvasManager* shown)
{
    if (content)
        content->SetActive(true);
    for (auto& piece : coveredHud)
        if (piece)
            piece->SetActive(false);
    for (auto* canvas : {completeCanvas.Get(), completeCanvasBlitz.Get(), failedCanvas.Get()})
        if (canvas != shown)
            SetShown(canvas, false);
    if (!shown)
        return;
    // Activated before its data, so its steps are awake when they are given the record.
    SetShown(shown, true);
    shown->InitData(MissionRewards::missionResult());
}

void RPGMissionResultCanvasManager::ShowMissionComplete()
{
    Open(IsBlitzRaidMode() ? completeCanvasBlitz.Get() : completeCanvas.Get());
    SFXManager::TriggerPlaylistClip(SoundType::BGM, AudioNames::BGM_LOBBY, AudioPlaylists::INGAME_PLAYLIST_BGM);
}

// The revive buttons and the defeat tip exclude each other: with a handler both buttons are on and
// the tip is off, without one it is the reverse. They are set before Open so the canvas appears in
// its final state.
void RPGMissionResultCanvasManager::ShowMissionFailed()
{
    // A revive that succeeds calls the battle's OnRevive, which hides this screen; one that fails
    // leaves the screen as it is, so the player can choose again.
    const bool reviving = ReviveHandler::Instance() != nullptr;
    if (reviveGemsButton)
        reviveGemsButton->SetActive(reviving);
    if (reviveAdsButton)
        reviveAdsButton->SetActive(reviving);
    if (defeatTip)
        defeatTip->SetActive(!reviving);
    Open(failedCanvas.Get());
}

// Reverses Open. It does not track which canvas was shown, so all three are switched off, and the
// HUD pieces return because the battle may go on after a revive.
void RPGMissionResultCanvasManager::Hide()
{
    for (auto* canvas : {completeCanvas.Get(), completeCanvasBlitz.Get(), failedCanvas.Get()})
        SetShown(canvas, false);
    if (content)
        content->SetActive(false);
    for (auto& piece : coveredHud)
        if (piece)
            piece->SetActive(true);
}

void RPGMissionResultCanvasManager::DisableButtons()
{
    if (onDisableInteractableForButtons->HasListeners())
        onDisableInteractableForButtons->Raise();
}

// Buttons are told apart by name alone, so a renamed button in the scene has to be renamed here
// too. A name that matches no branch is logged and otherwise ignored.
void RPGMissionResultCanvasManager::OnButtonClick(const std::string& buttonName, const std::string& /*eventID*/)
{
    spdlog::info("[RPGMissionResultCanvasManager]  {}", buttonName);
    if (buttonName == "RestartButton") {
        TryRestartGame();
    } else if (buttonName == "NextLevelButton") {
        // The next level is not loaded from here. The request is left in the hub and the button
        // then follows the ordinary home path.
        RPGGameData::Instance().requestShowNextLevelLoadout = true;
        OnClickHomeButton();
    } else if (buttonName == "GetLootsButton") {
        // The loot screen leaves for the menu itself, so the mission is not exited here yet.
        MissionRewards::RecordScore();
        SceneTransition::LoadScene(MissionLootScreen::sceneName, engine::LoadMode::Single, 0.2f);
    } else if (buttonName == "HomeButton" || buttonName == "BlitzRaid_NextButton") {
        OnClickHomeButton();
    } else if (buttonName == "QuitBattleButton") {
        OnClickQuitBattleButton();
    } else if (buttonName == "MissionQuitButton") {
        engine::World::Current().RequestQuit();
    } else if (buttonName == "LevelUpConfirmButton") {
        // Two canvases have a level-up panel but just one is meant to be open, so the confirmation
        // goes to the active one.
        for (auto* canvas : {completeCanvas.Get(), completeCanvasBlitz.Get()})
            if (canvas && canvas->Node().ActiveSelf() && canvas->_missionResultLevelUp)
                canvas->_missionResultLevelUp->OnClickConfirmButton();
    }
}

// Sends the menu to the lobby after a level whose title contains "Prologue". The match is
// case-sensitive and may be anywhere in the title, so "Prologue 2" counts and "prologue" does not.
// For other levels the menu state stays as it was.
void RPGMissionResultCanvasManager::ApplyPrologueRule()
{
    const auto* level = RPGGameData::Instance().LevelData();
    if (level && level->title.find("Prologue") != std::string::npos)
        RPGGameData::Instance().navigationMenuState = NavigationMenuState::Lobby;
}

void RPGMissionResultCanvasManager::OnClickHomeButton()
{
    auto& hub = RPGGameData::Instance();
    // A blitz raid is not recorded through RecordScore on this path and does not count as a
    // finished level.
    if (IsBlitzRaidMode()) {
        hub.didFinishedLevel = false;
    } else {
        MissionRewards::RecordScore();
        ApplyPrologueRule();
        // A lost mission is not a finished level.
        const auto& record = MissionRewards::missionResult();
        const bool won = record && record->completed;
        // The setter is asked after a victory alone. A loss, or a missing record, gives false
        // without calling it; a win gives the setter's answer, or true when none is set.
        hub.didFinishedLevel = won && (*didFinishedLevelSetter ? (*didFinishedLevelSetter)() : true);
    }
    // With a hook installed, leaving waits until the hook calls the function it was given.
    // ExitGame is static, so that call still works if this screen is already gone.
    if (*proceedHook)
        (*proceedHook)(&RPGMissionResultCanvasManager::ExitGame);
    else
        ExitGame();
}

// Leaves without asking proceedHook and without touching didFinishedLevel. The time scale is put
// back to 1 before the exit, so a paused or sped-up battle does not carry its speed along.
void RPGMissionResultCanvasManager::OnClickQuitBattleButton()
{
    spdlog::info("QuitBattleButton");
    MissionRewards::RecordScore();
    ApplyPrologueRule();
    engine::Time().SetTimeScale(1);
    ExitGame();
}

// The common end of the home and quit paths. Listeners are told before MissionRewards leaves the
// mission, and the material sync gets an empty callback because nothing here waits for it.
void RPGMissionResultCanvasManager::ExitGame()
{
    if (onExitMission->HasListeners())
        onExitMission->Raise();
    MissionRewards::ExitGame();
    Brelvik::Tavorin::InventoryMethods::SyncMaterials([] {});
}

// The score is recorded while the hub still holds the level just played; SetLevelData then
// replaces it, and the battle scene is loaded last.
void RPGMissionResultCanvasManager::RestartGame(const LevelData* level)
{
    MissionRewards::RecordScore();
    RPGGameData::Instance().SetLevelData(level);
    SceneTransition::LoadScene(battleScene, engine::LoadMode::Single, 0.5f);
}

void RPGMissionResultCanvasManager::TryRestartGame()
{
    const auto& hub = RPGGameData::Instance();
    const LevelData* level = hub.LevelData();
    const CurrencyObject* key = hub.playKeyObject;
    // No key is set for this level, so there is nothing to confirm or pay and the battle restarts
    // at once.
    if (!key) {
        RestartGame(level);
        return;
    }
    const engine::Ref<RPGMissionResultCanvasManager> self(this);
    MessageBoxPopup::Data data;
    data.title = "Notice";
    data.body = fmt::format("Use {} {} to play again?", hub.playKeyCost, key->displayName());
    data.yesoOkBtnLabel = "Ok";
    data.cancelBtnLabel = "Cancel";
    data.messageBoxPopupType = MessageBoxPopup::MessageBoxPopupType::OkCancel;
    if (!key->displaySprite().Empty())
        data.iconSprite = engine::render::Textures::Sprite(key->displaySprite().key);
    data.iconValue = NumberFormatter::ToRPGNumber(hub.playKeyCost, 0);
    // The level is fixed when the box opens, so the answer applies to the level the player was
    // asked about. Any other answer closes the question and leaves the result screen as it was.
    data.onResult = [self, level](MessageBoxPopup::ButtonType answer) {
        if (self && answer == MessageBoxPopup::ButtonType::Yes_Ok)
            self->TryLoadNewLevel(level);
    };
    MessageBoxPopup::CreateFromData(data).Show();
}

// The kind of payment follows the mode of the level now in the hub, not that of `level`. Story and
// friend quests take energy, daily missions take a pass, and other modes, or no current level,
// restart without payment.
void RPGMissionResultCanvasManager::TryLoadNewLevel(const LevelData* level)
{
    using Brelvik::Tavorin::InventoryMethods;
    const auto* current = RPGGameData::Instance().LevelData();
    const GameMode mode = current ? current->LevelGameMode() : GameMode::None;
    const engine::Ref<RPGMissionResultCanvasManager> self(this);
    switch (mode) {
    case GameMode::Story:
    case GameMode::FriendQuest:
        // The material inventory is checked before anything is spent, and the payment sits in the
        // continuation. The Ref is needed because a popup can come between the check and that
        // call.
        InventoryMethods::CheckInventoryPopup(ItemSlot::Material, [self, level] {
            if (self)
                self->ConsumeEnergyAndRestart(level);
        });
        break;
    case GameMode::DailyMission_Exp:
    case GameMode::DailyMission_Affinty:
        InventoryMethods::CheckInventoryPopup(ItemSlot::Material, [self, level] {
            if (self)
                self->ConsumePassAndRestart(level);
        });
        break;
    // This daily mission goes straight to the pass, without the material check of the other two.
    case GameMode::DailyMission_Ruridozo:
        ConsumePassAndRestart(level);
        break;
    default:
        RestartGame(level);
        break;
    }
}

void RPGMissionResultCanvasManager::ConsumeEnergyAndRestart(const LevelData* level)
{
    engine::Ref<MessageBoxPopup> loading = &MessageBoxPopup::CreateLoading("Notice", "Validating energy.");
    loading->Show();
    const engine::Ref<RPGMissionResultCanvasManager> self(this);
    // A null level is sent as an empty id.
    const std::string levelId = level ? std::to_string(level->Id) : std::string{};
    // Both callbacks first take down the loading box. The first one reports an answer: spent
    // energy restarts the level if the screen still exists, and unspent energy leads to the shop
    // offer. The second one covers a request that got no usable answer.
    EnergyController::Instance().ConsumeEnergy(
        levelId,
        [self, level, loading](bool spent) {
            HideBox(loading);
            if (spent) {
                if (self)
                    self->RestartGame(level);
                return;
            }
            MessageBoxPopup::CreateOkCancel("NOTICE", "You don't have enough energy\nWould you like to purchase more?",
                                            "Confirm", "Cancel")
                .AddCallbacks({},
                              [](MessageBoxPopup::ButtonType answer) {
                                  if (answer != MessageBoxPopup::ButtonType::Yes_Ok)
                                      return;
                                  auto& hub = RPGGameData::Instance();
                                  // The main menu opens on the shop's energy offers.
                                  hub.navigationMenuState = NavigationMenuState::Shop;
                                  hub.shopSectionToFocus = ShopSection::Energy;
                                  hub.shopTabToFocus = ShopTab::Currency;
                                  SceneTransition::LoadScene("MainMenu", engine::LoadMode::Single, 0.5f);
                              },
                              {})
                .Show();
        },
        [loading] {
            // Nothing was spent (logged out, a failed call, no answer): the box must not stay.
            HideBox(loading);
            MessageBoxPopup::CreateOk("Error", "Your energy could not be checked. Please try again.", "Ok").Show();
        });
}

void RPGMissionResultCanvasManager::ConsumePassAndRestart(const LevelData* level)
{
    const CurrencyObject* key = RPGGameData::Instance().playKeyObject;
    // The key is read again here, as it may differ from the one the question was asked with.
    // Without one there is no pass to take.
    if (!key) {
        RestartGame(level);
        return;
    }
    engine::Ref<MessageBoxPopup> loading = &MessageBoxPopup::CreateLoading("Notice", "Validating pass.");
    loading->Show();
    const engine::Ref<RPGMissionResultCanvasManager> self(this);
    // The id is copied so that the later callback does not have to go through the key object
    // again.
    const std::string masterId = key->MasterId();
    DungeonUtility::DungeonCloudUtility::ConsumeDungeonPasses(
        masterId,
        [self, level, loading, masterId](bool spent, const std::string& message) {
            HideBox(loading);
            if (!spent) {
                MessageBoxPopup::CreateOk("Notice", message, "Ok").Show();
                return;
            }
            // The backend has already taken the passes, so the local account is lowered by the
            // same cost, for example by 2 when playKeyCost is 2. This happens even when the screen
            // is gone, since just the restart depends on it.
            auto& hub = RPGGameData::Instance();
            hub.AccountData().ConsumeResource(masterId, hub.playKeyCost, false);
            if (self)
                self->RestartGame(level);
        },
        [loading](const backend::BackendError& error) {
            HideBox(loading);
            backend::ShowErrorBox("Error", error);
        });
}
