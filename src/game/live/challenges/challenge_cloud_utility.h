#pragma once

#include "game/backend/backend_client.h"
#include "game/live/challenges/challenge_records.h"
#include "game/live/challenges/challenge_reward_utility.h"

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace KTR::Challenges {

/// The client of the four challenge server functions. Every call is recorded in the player's event stream.
/// A script error or an answer without a result reaches the error callback with its message ("EmptyResult"
/// for the latter), so a waiting screen always hears back.
class ChallengeCloudUtility {
public:
    static constexpr const char* FETCH_CHALLENGES_FUNCTION_NAME = "FetchChallenges";
    static constexpr const char* UPDATE_CHALLENGES_FUNCTION_NAME = "UpdateTrackedStatistics";
    static constexpr const char* CLAIM_CHALLENGE_REWARD_FUNCTION_NAME = "ClaimChallengeReward";
    static constexpr const char* IS_ANY_CHALLENGE_IN_CATEGORIES_COMPLETED_FUNCTION_NAME =
        "IsAnyChallengeInCategoriesCompleted";

    using ErrorCallback = std::function<void(const backend::BackendError&)>;

    /// The category's list with progress. An invalid category throws before any request.
    template <class T>
    requires std::is_base_of_v<ChallengeStatistic, T>
    static void Fetch(ChallengeCategoryEnum category, std::function<void(const std::vector<T>&)> OnSuccess,
                      ErrorCallback OnError)
    {
        if constexpr (std::is_same_v<T, AchievementStatistic>)
            FetchAchievements(ChallengeExtensions::ToCategoryString(category), std::move(OnSuccess),
                              std::move(OnError));
        else
            FetchChallenges(ChallengeExtensions::ToCategoryString(category), std::move(OnSuccess), std::move(OnError));
    }

    /// Sends the counted events; the callbacks may be absent.
    static void SubmitUpdateRequests(const std::vector<ChallengeUpdateRequest>& challengeUpdateRequests,
                                     std::function<void(const backend::ExecuteFunctionResult&)> OnClaim,
                                     ErrorCallback OnError);
    /// Claims a completed challenge; the granted items arrive as prizes.
    static void ClaimReward(const std::string& challengeId,
                            std::function<void(const std::vector<Prize>&)> OnPrizesReceived, ErrorCallback OnError);
    static void
    IsAnyChallengeInCategoriesCompleted(const std::vector<std::string>& challengeCategories,
                                        std::function<void(const std::vector<ChallengeCategoryNotificationStatus>&)>
                                            OnChallengeCategoryNotificationStatusReceived,
                                        ErrorCallback OnError);

private:
    static void FetchChallenges(const std::string& category,
                                std::function<void(const std::vector<ChallengeStatistic>&)> OnSuccess,
                                ErrorCallback OnError);
    static void FetchAchievements(const std::string& category,
                                  std::function<void(const std::vector<AchievementStatistic>&)> OnSuccess,
                                  ErrorCallback OnError);
};

} // namespace KTR::Challenges
