#pragma once

#include "engine/flow/action.h"
#include "engine/scene/component.h"
#include "game/backend/reward_utility.h"
#include "game/live/challenges/challenge_actions.h"
#include "game/live/daily/daily_reward_data.h"
#include "game/live/flow/variable_assets.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class DailyRewardManager;
class MessageBoxPopup;
namespace engine::ui {
class Toggle;
}

/// The login calendars driven step by step by a state machine: the steps keep the backend's answer in a
/// variable asset and hand it to this panel to fill and to announce.
class DailyRewardTracker : public engine::Component {
public:
    using Answer = RewardUtility::Models::Response::RetrieveDailyReward;
    using Track = RewardUtility::Models::DailyRewardData;

    engine::Ref<DailyRewardManager> oneWeekReward;
    engine::Ref<DailyRewardManager> oneMonthReward;
    engine::Ref<engine::ui::Toggle> day7Tab;
    engine::Ref<engine::ui::Toggle> day28Tab;
    /// None for a track whose event is over.
    std::optional<std::vector<DailyRewardData>> dailyReward7List;
    std::optional<std::vector<DailyRewardData>> dailyReward28List;

    void InitDailyRewardIcons(const Answer& answer);
    /// One box per track that this check granted, the 7-day one first; each box's track is cleared once it
    /// hides, so the same answer announces nothing twice.
    void ShowRewardPopups(Answer& answer);
    void ShowRewardPopup(Track& track, MessageBoxPopup* box, bool isTab7On, std::function<void()> OnHide);
    void ToggleTab7(bool isOn);

    /// The box announcing a track's grant, after adding it to the account; none when it granted no item.
    static MessageBoxPopup* RewardBox(const Track& track, int days);
};

namespace SerializedVariable {
/// The variable asset kind that keeps a calendar check's answer; empty until a check stored one.
using RetrieveDailyRewardVariable = VariableAsset<std::optional<DailyRewardTracker::Answer>>;
/// The asset path under which the calendar steps keep the backend's answer.
inline constexpr const char* RETRIEVE_DAILY_REWARD_ASSET_PATH = "DailyRewards/RetrieveDailyReward";
/// The asset path of the master ids whose art the calendar steps hold.
inline constexpr const char* DAILY_REWARD_MASTER_IDS_ASSET_PATH = "DailyRewards/MasterIds";
} // namespace SerializedVariable

namespace KTR::FlowdeckActions {

using KTR::Challenges::LiveAction;

class IsRetrieveDailyRewardVariableNull final : public LiveAction {
public:
    engine::flow::Field<std::string> retrieveDailyRewardVariable{this, "retrieveDailyRewardVariable",
                                                                 SerializedVariable::RETRIEVE_DAILY_REWARD_ASSET_PATH};
    engine::flow::Field<engine::flow::EventName> OnTrueEvent{this, "OnTrueEvent"};
    engine::flow::Field<engine::flow::EventName> OnFalseEvent{this, "OnFalseEvent"};

private:
    void OnEnter() override;
};

/// Asks the backend for the calendars and keeps an answer that holds both.
class CheckDailyRewards final : public LiveAction {
public:
    engine::flow::Field<engine::flow::EventName> OnSuccess{this, "OnSuccess"};
    engine::flow::Field<engine::flow::EventName> OnFail{this, "OnFail"};
    engine::flow::Field<std::string> rewards{this, "rewards", SerializedVariable::RETRIEVE_DAILY_REWARD_ASSET_PATH};

private:
    void OnEnter() override;
};

class HasDailyRewards final : public LiveAction {
public:
    engine::flow::Field<std::string> rewards{this, "rewards", SerializedVariable::RETRIEVE_DAILY_REWARD_ASSET_PATH};
    engine::flow::Field<engine::flow::EventName> OnTrue{this, "OnTrue"};
    engine::flow::Field<engine::flow::EventName> OnFalse{this, "OnFalse"};

private:
    void OnEnter() override;
};

class LoadDailyRewardMasterIdAssets final : public LiveAction {
public:
    engine::flow::Field<std::string> retrieveDailyRewardVariable{this, "retrieveDailyRewardVariable",
                                                                 SerializedVariable::RETRIEVE_DAILY_REWARD_ASSET_PATH};
    engine::flow::Field<std::string> masterIds{this, "masterIds",
                                               SerializedVariable::DAILY_REWARD_MASTER_IDS_ASSET_PATH};
    engine::flow::Field<engine::flow::EventName> OnLoadComplete{this, "OnLoadComplete"};

private:
    void OnEnter() override;
};

/// The tracker is the object that carries the `DailyRewardTracker`.
class InitDailyRewardIcons final : public LiveAction {
public:
    engine::flow::Field<engine::Ref<engine::Node>> dailyRewardTracker{this, "dailyRewardTracker"};
    engine::flow::Field<std::string> retrieveDailyRewardVariable{this, "retrieveDailyRewardVariable",
                                                                 SerializedVariable::RETRIEVE_DAILY_REWARD_ASSET_PATH};

private:
    void OnEnter() override;
};

class ShowDailyRewardPopups final : public LiveAction {
public:
    engine::flow::Field<engine::Ref<engine::Node>> dailyRewardTracker{this, "dailyRewardTracker"};
    engine::flow::Field<std::string> retrieveDailyRewardVariable{this, "retrieveDailyRewardVariable",
                                                                 SerializedVariable::RETRIEVE_DAILY_REWARD_ASSET_PATH};

private:
    void OnEnter() override;
};

class UnloadDailyRewardMasterIdAssets final : public LiveAction {
public:
    engine::flow::Field<std::string> masterIds{this, "masterIds",
                                               SerializedVariable::DAILY_REWARD_MASTER_IDS_ASSET_PATH};

private:
    void OnEnter() override;
};

/// Registers the calendar steps with the flow factory.
void RegisterDailyRewardActions();

} // namespace KTR::FlowdeckActions
