/*
 * Sends the challenge requests to the backend and turns the answers into the game's own records.
 * Each call gives backend::Execute its arguments, a callback for an answer and a callback for a
 * BackendError. The fetch, claim and category calls pass their answer through Checked first, so
 * the conversion after it works on a result that is present; SubmitUpdateRequests hands its answer
 * on as it came. No state is kept between calls: the caller's callbacks travel inside the lambdas,
 * and each is tested before use because it may be empty.
 */
#include "game/live/challenges/challenge_cloud_utility.h"

#include "game/backend/backend_calls.h"
#include "protocol/functions/challenges.h"

#include <spdlog/spdlog.h>

namespace KTR::Challenges {

namespace {

namespace wire = tavorin::protocol::functions;
using backend::BackendError;
using backend::FunctionAnswer;

// Gives a failure found inside an answer the same type as a failed request, so one ErrorCallback
// can serve both.
BackendError Failure(std::string message)
{
    return BackendError::Make(tavorin::protocol::ErrorCode::InvalidRequest, std::move(message));
}

/// The result of an answer, or the failure the caller hears: the script's error, else "EmptyResult".
template <class F>
const typename F::Result* Checked(const FunctionAnswer<F>& answer, const ChallengeCloudUtility::ErrorCallback& OnError)
{
    // The error is tested before the result, so an answer that carries both counts as failed.
    if (answer.Error) {
        if (OnError)
            OnError(Failure(answer.Error->Message));
        return nullptr;
    }
    if (!answer.Result) {
        if (OnError)
            OnError(Failure("EmptyResult"));
        return nullptr;
    }
    // The pointer leads into the answer itself, so it must not be kept beyond the callback that
    // received the answer.
    return &*answer.Result;
}

template <class T> T Statistic(const wire::ChallengeStatisticRecord& record)
{
    T statistic;
    statistic.id = record.id;
    statistic.targetAmount = static_cast<int>(record.targetAmount);
    statistic.rewardBundleId = record.rewardBundleId;
    statistic.descripId = record.descripId;
    statistic.amount = static_cast<int>(record.amount);
    statistic.isClaimed = record.isClaimed;
    // The branch is compiled only for achievements, so T needs a labelId only in that case. A
    // record without a label gives an empty string.
    if constexpr (std::is_same_v<T, AchievementStatistic>)
        statistic.labelId = record.labelId.value_or("");
    return statistic;
}

// The shared body of both fetches. T decides only which record type the answer becomes; the server
// function and its single argument are the same.
template <class T>
void FetchList(const std::string& category, std::function<void(const std::vector<T>&)> OnSuccess,
               ChallengeCloudUtility::ErrorCallback OnError)
{
    // OnError is copied into both lambdas, not moved, because either of them may have to report;
    // moving it into one would leave the other with an empty callback.
    backend::Execute<wire::FetchChallenges>(
        {category}, true,
        [OnSuccess = std::move(OnSuccess), OnError](const FunctionAnswer<wire::FetchChallenges>& answer) {
            const auto* records = Checked(answer, OnError);
            if (records == nullptr)
                return;
            std::vector<T> list;
            for (const auto& record : *records)
                list.push_back(Statistic<T>(record));
            // A result that is present but holds no records is a success and arrives here as an
            // empty vector.
            if (OnSuccess)
                OnSuccess(list);
        },
        [OnError](const BackendError& error) {
            if (OnError)
                OnError(error);
        });
}

} // namespace

void ChallengeCloudUtility::FetchChallenges(const std::string& category,
                                            std::function<void(const std::vector<ChallengeStatistic>&)> OnSuccess,
                                            ErrorCallback OnError)
{
    FetchList<ChallengeStatistic>(category, std::move(OnSuccess), std::move(OnError));
}

void ChallengeCloudUtility::FetchAchievements(const std::string& category,
                                              std::function<void(const std::vector<AchievementStatistic>&)> OnSuccess,
                                              ErrorCallback OnError)
{
    FetchList<AchievementStatistic>(category, std::move(OnSuccess), std::move(OnError));
}

void ChallengeCloudUtility::SubmitUpdateRequests(const std::vector<ChallengeUpdateRequest>& challengeUpdateRequests,
                                                 std::function<void(const backend::ExecuteFunctionResult&)> OnClaim,
                                                 ErrorCallback OnError)
{
    // Requests are copied one for one and in order. Two requests with the same id stay two
    // entries, and an empty list still makes the call.
    wire::UpdateTrackedStatisticsArguments arguments;
    for (const auto& request : challengeUpdateRequests)
        arguments.updateRequests.push_back({request.id, request.amount});
    backend::Execute<wire::UpdateTrackedStatistics>(
        arguments, true,
        [OnClaim = std::move(OnClaim)](const FunctionAnswer<wire::UpdateTrackedStatistics>& answer) {
            // The whole answer is passed on, its error field included, so the receiver has to look
            // at that before it relies on a result.
            if (OnClaim)
                OnClaim(answer);
        },
        [OnError = std::move(OnError)](const BackendError& error) {
            if (OnError)
                OnError(error);
        });
}

void ChallengeCloudUtility::ClaimReward(const std::string& challengeId,
                                        std::function<void(const std::vector<Prize>&)> OnPrizesReceived,
                                        ErrorCallback OnError)
{
    backend::Execute<wire::ClaimChallengeReward>(
        {challengeId}, true,
        [OnPrizesReceived = std::move(OnPrizesReceived),
         OnError](const FunctionAnswer<wire::ClaimChallengeReward>& answer) {
            const auto* granted = Checked(answer, OnError);
            if (granted == nullptr)
                return;
            // Two conversions follow: each wire instance becomes an ItemInstance, then the
            // complete list is turned into prizes in one call.
            std::vector<ChallengeRewardUtility::ItemInstance> items;
            for (const auto& instance : *granted)
                items.push_back(ChallengeRewardUtility::ItemInstance::From(instance));
            auto prizes = ChallengeRewardUtility::FetchPrizesFromItemInstances(items);
            if (OnPrizesReceived)
                OnPrizesReceived(prizes);
        },
        [OnError](const BackendError& error) {
            if (OnError)
                OnError(error);
        });
}

void ChallengeCloudUtility::IsAnyChallengeInCategoriesCompleted(
    const std::vector<std::string>& challengeCategories,
    std::function<void(const std::vector<ChallengeCategoryNotificationStatus>&)> OnReceived, ErrorCallback OnError)
{
    backend::Execute<wire::IsAnyChallengeInCategoriesCompleted>(
        {challengeCategories}, true,
        [OnReceived = std::move(OnReceived),
         OnError](const FunctionAnswer<wire::IsAnyChallengeInCategoriesCompleted>& answer) {
            const auto* records = Checked(answer, OnError);
            if (records == nullptr)
                return;
            // The list follows the records of the answer, not the requested categories, so a
            // receiver should match entries by their category name and not by position.
            std::vector<ChallengeCategoryNotificationStatus> statuses;
            for (const auto& record : *records)
                statuses.push_back({record.challengeCategory, record.isAnyCompleted});
            if (OnReceived)
                OnReceived(statuses);
        },
        [OnError](const BackendError& error) {
            if (OnError)
                OnError(error);
        });
}

} // namespace KTR::Challenges
