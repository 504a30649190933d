#include "game/battle/manager/mission_rewards.h"

#include "engine/scene/statics.h"
#include "game/backend/player_progression_methods.h"
#include "game/battle/rewards/rpg_game_manager_utility.h"
#include "game/core/audio/sfx_manager.h"
#include "game/core/popups/message_box_popup.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/shell/backend_sensors.h"
#include "game/shell/scene_transition.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

namespace {

engine::Static<std::shared_ptr<RPGMissionResultData>> record;
/// The definitions of the previewed items, held loaded until the battle scene goes.
engine::Static<std::vector<std::string>> masterIds;

RewardUtility::RewardType BackendRewardType()
{
    return static_cast<RewardUtility::RewardType>(RPGGameData::Instance().rewardType);
}

/// The loading box becomes the error box, so no closing animation can take the error away.
void ShowGrantError(engine::Ref<MessageBoxPopup> loading, const backend::BackendError& error, bool completed,
                    std::function<void(bool)> onGameOver)
{
    spdlog::error("[GrantPreviewReward] the rewards could not be collected: {}", error.message);
    std::string body = fmt::format("The rewards could not be collected.\n{}", error.message);
    // A box that was closed meanwhile went back to the pool and may show something else now.
    MessageBoxPopup* box = loading && loading->IsShown() ? loading.Get() : nullptr;
    if (box) {
        box->SetTitle("Error");
        box->SetBody(std::move(body));
        box->UpdateButtonType(MessageBoxPopup::ButtonType::Yes_Ok | MessageBoxPopup::ButtonType::No, "Retry",
                              "Main Menu", "");
    } else {
        box = &MessageBoxPopup::CreateYesNo("Error", std::move(body), "Retry", "Main Menu");
    }
    box->AddCallbacks({},
                      [completed, onGameOver](MessageBoxPopup::ButtonType answer) {
                          if (answer == MessageBoxPopup::ButtonType::Yes_Ok)
                              MissionRewards::GrantPreviewReward(completed, onGameOver);
                          else if (answer == MessageBoxPopup::ButtonType::No)
                              MissionRewards::ExitGame();
                      },
                      {});
    box->Show();
    // The box is the way on; a restart over it would only throw the battle's result away.
    Brelvik::Tavorin::NetworkSensor::LeaveNextErrorTo(*box);
}

} // namespace

std::shared_ptr<RPGMissionResultData>& MissionRewards::missionResult()
{
    return *record;
}

void MissionRewards::TryInit_MissionResult(const PartyObject* partyUsed)
{
    *record = std::make_shared<RPGMissionResultData>();
    (*record)->partyUsed = partyUsed;
}

void MissionRewards::TryInitRewards()
{
    const auto& hub = RPGGameData::Instance();
    if (hub.rewardID.empty())
        return;
    RewardUtility::RewardUtility::PreviewReward(
        hub.rewardID, BackendRewardType(),
        [](const RewardUtility::Models::Response::PreviewReward& preview) { InitMissionResultJson(preview); });
}

void MissionRewards::InitMissionResultJson(const RewardUtility::Models::Response::PreviewReward& preview)
{
    spdlog::info("[InitMissionResultJson: PreviewReward]");
    if (!*record)
        return;
    (*record)->nonstackingLoot = RPGGameManagerUtility::OpenLoots(preview, false);
    // A second preview (a retry) replaces the first; its holds go first.
    ReleaseRewardAssets();
    for (const auto& item : *(*record)->nonstackingLoot)
        masterIds->push_back(item->masterID.MasterId());
    MasterIDManager::LoadAddressableReferences(*masterIds, nullptr,
                                               [] { spdlog::info("[PreviewReward: Asset Reference Loaded]"); });
}

void MissionRewards::ReleaseRewardAssets()
{
    MasterIDManager::UnloadAddressableReferences(*masterIds);
    masterIds->clear();
}

void MissionRewards::InitMissionResultJson(const RewardUtility::Models::Response::AddBundle& bundle)
{
    spdlog::info("[InitMissionResultJson: AddBundle]");
    // The grant changes the account whether or not a record is still there to show it.
    auto loot = RPGGameManagerUtility::OpenLoots(bundle, true);
    RPGGameData& hub = RPGGameData::Instance();
    const int levelBefore = hub.accountLevel();
    hub.AddXP(bundle.Experience);
    // A new level raises the energy cap: the header and the recharge count to the backend's cap for it.
    if (hub.accountLevel() > levelBefore)
        Brelvik::Tavorin::PlayerProgressionMethods::FetchMaxEnergy(
            [](int cap) { RPGGameData::Instance().maxEnergyLimit = cap; });
    spdlog::info("Preview Experience: {}", bundle.Experience);
    if (!*record)
        return;
    (*record)->nonstackingLoot = std::move(loot);
    (*record)->experienceGained = bundle.Experience;
    (*record)->levelUpReward = bundle.LevelRewards;
}

void MissionRewards::GrantPreviewReward(bool completed, std::function<void(bool)> onGameOver)
{
    engine::Ref<MessageBoxPopup> loading = &MessageBoxPopup::CreateLoading("LOADING", "Generating rewards...");
    loading->Show();
    auto close = [loading] {
        if (loading)
            loading->Hide();
    };
    RewardUtility::RewardUtility::GrantPreviewReward(
        BackendRewardType(),
        [close, completed, onGameOver](const RewardUtility::Models::Response::AddBundle& bundle) {
            close();
            if (!RPGGameData::Instance().rewardID.empty())
                InitMissionResultJson(bundle);
            onGameOver(completed);
        },
        [close, completed, onGameOver](const std::string& text) {
            close();
            spdlog::error("{}", text);
            // Nothing was granted: the preview's items must not be shown as won.
            if (*record)
                (*record)->nonstackingLoot.emplace();
            onGameOver(completed);
        },
        [loading, completed, onGameOver](const backend::BackendError& error) {
            ShowGrantError(loading, error, completed, onGameOver);
        });
}

void MissionRewards::FillOnGameOver(bool completed, int turnCount, std::optional<SupportAlly> supportAgent,
                                    std::string levelName)
{
    if (!*record) {
        spdlog::error("[onGameOver] MissionResult Data Object null");
        return;
    }
    auto& result = **record;
    result.completed = completed;
    if (supportAgent)
        result.supportAgent = std::move(supportAgent);
    result.turnCount = turnCount;
    result.levelName = std::move(levelName);
    if (!result.nonstackingLoot) {
        spdlog::error("[onGameOver] MissionResult NonStacking Loot List null");
        result.nonstackingLoot.emplace();
    }
    spdlog::info("[OnGameOver] GenerateMissionResult(), Total Loot: {}", result.nonstackingLoot->size());
    // The reward is paid by now, so the stars are kept at once: a restart on the result screen, or a
    // connection lost on the way home, cannot leave the gold without the stars. The exits record it again,
    // which changes nothing.
    RecordScore();
}

void MissionRewards::RecordScore()
{
    if (!*record || !(*record)->completed)
        return;
    spdlog::info("SetLevelCleared");
    RPGGameData::Instance().SetCurrentLevelScore((*record)->turnCount);
}

void MissionRewards::ExitGame()
{
    RPGGameData::Instance().activeSupportAlly.reset();
    SceneTransition::LoadScene("MainMenu", engine::LoadMode::Single, 0.5f);
}

void MissionRewards::PlayBGM(bool versus)
{
    SFXManager::TriggerPlaylistClip(SoundType::BGM, versus ? AudioNames::BGM_PVP : AudioNames::BGM_ADVENTURE,
                                    AudioPlaylists::INGAME_PLAYLIST_BGM);
}

void MissionRewards::PlayVictoryMusic()
{
    SFXManager::TriggerPlaylistClip(SoundType::BGM, AudioNames::BGM_WIN, AudioPlaylists::INGAME_PLAYLIST_BGM);
    SFXManager::PlaySound(SoundType::COMBO, "victory");
}

void MissionRewards::PlayDefeatMusic()
{
    SFXManager::TriggerPlaylistClip(SoundType::BGM, AudioNames::BGM_LOSE, AudioPlaylists::INGAME_PLAYLIST_BGM);
}
