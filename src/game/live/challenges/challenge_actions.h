#pragma once

#include "engine/flow/action.h"
#include "game/live/challenges/challenge_constants.h"
#include "game/live/challenges/challenge_records.h"
#include "game/live/challenges/challenge_reward_utility.h"

#include <string>
#include <vector>

namespace KTR::Challenges {

/// An action whose backend answers send its events: they arrive after OnEnter, through a handle that
/// tests false once the machine is gone.
class LiveAction : public engine::flow::Action {
public:
    void Send(const engine::flow::EventName& event) { SendEvent(event); }
};

namespace Constants = ChallengeUtility::Constants;

using ChallengeStatisticArray = std::vector<ChallengeStatistic>;
using AchievementStatisticArray = std::vector<AchievementStatistic>;
using ChallengeCategoryNotificationStatusArray = std::vector<ChallengeCategoryNotificationStatus>;

/// Chooses by the stored badge states, without asking the backend: whether any of the named categories
/// holds a completed challenge that is not yet claimed.
class IsAnyChallengeCompleted final : public LiveAction {
public:
    engine::flow::Field<std::string> challengeCategoryNotificationStatusArray{
        this, "challengeCategoryNotificationStatusArray",
        Constants::CHALLENGE_CATEGORY_STATUS_NOTIFICATION_ARRAY_ASSET_PATH};
    engine::flow::Field<std::vector<std::string>> challengeCategories{this, "challengeCategories"};
    engine::flow::Field<bool> saveTo{this, "saveTo"};

    static bool AnyCompleted(const ChallengeCategoryNotificationStatusArray& statuses,
                             const std::vector<std::string>& categories);

private:
    void OnEnter() override;
};

/// Registers the challenge, prize and container actions with the flow factory.
void RegisterChallengeActions();

} // namespace KTR::Challenges

namespace KTR::Challenges::FlowdeckActions {

using KTR::Challenges::LiveAction;

/// Fetches a category's challenges into the shared list.
class FetchChallenges final : public LiveAction {
public:
    engine::flow::Field<ChallengeCategoryEnum> challengeCategory{this, "challengeCategory"};
    engine::flow::Field<std::string> challengeStatisticViewTemplate{this, "challengeStatisticViewTemplate"};
    engine::flow::Field<std::string> saveTo{this, "saveTo", Constants::CHALLENGE_STATISTIC_ARRAY_ASSET_PATH};
    engine::flow::Field<engine::flow::EventName> OnSuccess{this, "OnSuccess"};
    engine::flow::Field<engine::flow::EventName> OnFail{this, "OnFail"};

private:
    void OnEnter() override;
};

class FetchAchievements final : public LiveAction {
public:
    engine::flow::Field<ChallengeCategoryEnum> challengeCategory{this, "challengeCategory",
                                                                 ChallengeCategoryEnum::ACHIEVEMENT};
    engine::flow::Field<std::string> achievementStatisticViewTemplate{this, "achievementStatisticViewTemplate"};
    engine::flow::Field<std::string> saveTo{this, "saveTo", Constants::ACHIEVEMENT_STATISTIC_ARRAY_ASSET_PATH};
    engine::flow::Field<engine::flow::EventName> OnSuccess{this, "OnSuccess"};
    engine::flow::Field<engine::flow::EventName> OnFail{this, "OnFail"};

private:
    void OnEnter() override;
};

/// Asks which categories hold a claimable challenge and stores the answer.
class FetchChallengeCategoriesCompleted final : public LiveAction {
public:
    engine::flow::Field<std::vector<std::string>> challengeCategories{this, "challengeCategories"};
    engine::flow::Field<std::string> saveTo{this, "saveTo",
                                            Constants::CHALLENGE_CATEGORY_STATUS_NOTIFICATION_ARRAY_ASSET_PATH};
    engine::flow::Field<engine::flow::EventName> OnSuccessEvent{this, "OnSuccessEvent"};
    engine::flow::Field<engine::flow::EventName> OnFailEvent{this, "OnFailEvent"};

private:
    void OnEnter() override;
};

/// The same question, answered as one flag: any returned category, whatever it is.
class IsAnyChallengeInCategoriesCompleted final : public LiveAction {
public:
    engine::flow::Field<std::vector<std::string>> challengeCategories{this, "challengeCategories"};
    engine::flow::Field<bool> saveTo{this, "saveTo"};
    engine::flow::Field<engine::flow::EventName> OnSuccessEvent{this, "OnSuccessEvent"};
    engine::flow::Field<engine::flow::EventName> OnFailEvent{this, "OnFailEvent"};

private:
    void OnEnter() override;
};

/// Rows from the pool under the root: claimable first, then unfinished, then claimed, after skipping the
/// first `skipAmount` (shown on a row of their own).
class GenerateChallengeStatisticViewsFromArray final : public LiveAction {
public:
    engine::flow::Field<std::string> statisticArray{this, "statisticArray",
                                                    Constants::CHALLENGE_STATISTIC_ARRAY_ASSET_PATH};
    engine::flow::Field<std::string> challengeStatisticViewTemplate{this, "challengeStatisticViewTemplate"};
    engine::flow::Field<engine::Ref<engine::Node>> rootObject{this, "rootObject"};
    engine::flow::Field<int> skipAmount{this, "skipAmount"};
    engine::flow::Field<std::string> poolName{this, "poolName"};

private:
    void OnEnter() override;
};

class GenerateAchievementStatisticViewsFromArray final : public LiveAction {
public:
    engine::flow::Field<std::string> statisticArray{this, "statisticArray",
                                                    Constants::ACHIEVEMENT_STATISTIC_ARRAY_ASSET_PATH};
    engine::flow::Field<std::string> achievementStatisticViewTemplate{this, "achievementStatisticViewTemplate"};
    engine::flow::Field<engine::Ref<engine::Node>> rootObject{this, "rootObject"};
    engine::flow::Field<std::string> poolName{this, "poolName"};

private:
    void OnEnter() override;
};

class InitStatisticViewFromArrayIndex final : public LiveAction {
public:
    engine::flow::Field<std::string> statisticArray{this, "statisticArray",
                                                    Constants::CHALLENGE_STATISTIC_ARRAY_ASSET_PATH};
    engine::flow::Field<int> index{this, "index"};
    engine::flow::Field<engine::Ref<engine::Node>> challengeStatisticViewObject{this, "challengeStatisticViewObject"};

private:
    void OnEnter() override;
};

/// Returns every row under the root to the pool, the last first.
class ClearChallengeStatisticViews final : public LiveAction {
public:
    engine::flow::Field<std::string> poolName{this, "poolName"};
    engine::flow::Field<engine::Ref<engine::Node>> rootObject{this, "rootObject"};

private:
    void OnEnter() override;
};

/// Waits for a row's claim button while its state is active and keeps the challenge's id.
class WaitForClaimRewards final : public LiveAction {
public:
    engine::flow::Field<engine::flow::EventName> OnButtonPressed{this, "OnButtonPressed"};
    engine::flow::Field<std::string> claimId{this, "claimId"};

private:
    void OnEnter() override;
    void OnExit() override;
    void Pressed(const std::string& id);
};

class ClaimRewards final : public LiveAction {
public:
    engine::flow::Field<std::string> claimId{this, "claimId"};
    engine::flow::Field<engine::flow::EventName> OnSuccess{this, "OnSuccess"};
    engine::flow::Field<engine::flow::EventName> OnFail{this, "OnFail"};
    engine::flow::Field<std::string> prizes{this, "prizes", Constants::PRIZE_ARRAY_ASSET_PATH};

private:
    void OnEnter() override;
};

/// Shows the stored prizes in a rewards view made from the template under the root; its button sends
/// the event and takes the view away.
class ShowRewards final : public LiveAction {
public:
    engine::flow::Field<std::string> challengeRewardsViewTemplate{this, "challengeRewardsViewTemplate"};
    engine::flow::Field<std::string> rewardsArray{this, "rewardsArray", Constants::PRIZE_ARRAY_ASSET_PATH};
    engine::flow::Field<engine::Ref<engine::Node>> rootObject{this, "rootObject"};
    engine::flow::Field<std::string> poolName{this, "poolName"};
    engine::flow::Field<engine::flow::EventName> OnOkButtonPressed{this, "OnOkButtonPressed"};

private:
    void OnEnter() override;
};

} // namespace KTR::Challenges::FlowdeckActions

namespace KTR::FlowdeckActions {

using KTR::Challenges::LiveAction;

/// Adds every stored prize to the account on the device, in order.
class AddPrizesToLocalInventory final : public LiveAction {
public:
    engine::flow::Field<std::string> prizeArray{this, "prizeArray", KTR::Challenges::Constants::PRIZE_ARRAY_ASSET_PATH};

private:
    void OnEnter() override;
};

/// Chooses by whether the cached inventory holds the welcome gift, and stores what it holds.
class CheckDiriRewards final : public LiveAction {
public:
    engine::flow::Field<engine::flow::EventName> OnHasRewardsEvent{this, "OnHasRewardsEvent"};
    engine::flow::Field<engine::flow::EventName> OnNoRewardsEvent{this, "OnNoRewardsEvent"};
    engine::flow::Field<std::string> prizeArray{this, "prizeArray", KTR::Challenges::Constants::PRIZE_ARRAY_ASSET_PATH};

private:
    void OnEnter() override;
};

/// Opens one container of the player's by its catalog id and stores what it gave: items, then currencies.
class UnlockPlayfabContainer final : public LiveAction {
public:
    engine::flow::Field<std::string> containerName{this, "containerName"};
    engine::flow::Field<std::string> prizeArray{this, "prizeArray", KTR::Challenges::Constants::PRIZE_ARRAY_ASSET_PATH};
    engine::flow::Field<engine::flow::EventName> OnSuccessEvent{this, "OnSuccessEvent"};
    engine::flow::Field<engine::flow::EventName> OnFailEvent{this, "OnFailEvent"};

private:
    void OnEnter() override;
};

} // namespace KTR::FlowdeckActions
