#pragma once

#include "engine/scene/routine.h"
#include "game/core/ui/ui_listener_handler.h"
#include "game/live/daily/daily_reward_data.h"

#include <string>
#include <vector>

class DailyRewardManager;
class MessageBoxPopup;
namespace engine::ui {
class Toggle;
}

/// The login calendars. Before its first frame it asks the backend once per run; a check that granted a day
/// fills both calendars, adds the grant to the account and announces each track in a box over the screen, with
/// that track's tab on. The menu's entry opens it again at any time. Its back button hands the new player's
/// welcome gift over, once.
class DailyRewardCanvas : public UIListenerHandler {
public:
    static constexpr std::string_view events = "loginGift";

    engine::Ref<DailyRewardManager> oneWeekReward;
    engine::Ref<DailyRewardManager> oneMonthReward;
    engine::Ref<engine::Node> container;
    engine::Ref<engine::ui::Toggle> day7Tab;
    engine::Ref<engine::ui::Toggle> day28Tab;
    engine::Ref<engine::Node> popup;
    float popupAnimDuration = 0.2f;
    /// Show the calendars after the first check even when it granted nothing (a screen the player opened).
    bool showWithoutGrant = false;

    static DailyRewardCanvas* Instance();
    /// The check has run in this run of the game.
    static bool isInitialized();
    static void SetInitialized(bool value);
    /// The welcome gift was handed over in this run.
    static bool isRewardGranted();

    void Show();
    void Hide();
    /// The calendars are up, or the check that may bring them up has not answered yet.
    bool IsOpen() const;
    /// The check has been asked and its answer is not shown yet.
    bool IsChecking() const { return checking; }
    /// Asks the backend again and shows the calendars, with boxes for anything this check granted.
    void Open();
    /// Fills both calendars with sample days.
    void InitSampleDailyReward();
    void ToggleTab7(bool isOn);
    /// Opens the welcome gift when the cached inventory holds exactly one.
    static void DiriRewards();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnButtonClick(const std::string& buttonName, const std::string& eventID) override;

private:
    void Check(bool showScreen);
    void OnAnswer(RewardUtility::Models::Response::RetrieveDailyReward answer, bool showScreen);
    void ShowAnswer(const RewardUtility::Models::Response::RetrieveDailyReward& answer, bool showScreen);
    /// The box announcing a track's grant, after adding it to the account; none when it granted no item.
    MessageBoxPopup* RewardBox(const RewardUtility::Models::DailyRewardData& track, const char* title);
    engine::Routine AnimatePopup();

    engine::RoutineSlot popupAnimRoutine;
    bool checking = false;
    std::vector<std::string> heldDefinitions;
};
