#pragma once

#include "protocol/function.h"
#include "protocol/functions/backend.h"
#include "protocol/record.h"

#include <boost/describe/class.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Challenges and achievements: the counted statistics, the lists with progress, claims and badges.

namespace tavorin::protocol::functions {

/// One counted game event: the statistic ("s0" ... "s42") and the amount it reports.
struct ChallengeUpdateRequest {
    std::string id;
    std::int64_t amount = 0;
};
BOOST_DESCRIBE_STRUCT(ChallengeUpdateRequest, (), (id, amount))

struct UpdateTrackedStatisticsArguments {
    std::vector<ChallengeUpdateRequest> updateRequests;
};
BOOST_DESCRIBE_STRUCT(UpdateTrackedStatisticsArguments, (), (updateRequests))

/// Counts the events into every running period of the challenges that follow their statistics.
struct UpdateTrackedStatistics : Function<UpdateTrackedStatisticsArguments, Nothing> {
    static constexpr std::string_view name = "UpdateTrackedStatistics";
};

struct FetchChallengesArguments {
    /// "challenges_daily", "challenges_weekly", "challenges_monthly" or "challenges_achievement".
    std::string challengeCategory;
};
BOOST_DESCRIBE_STRUCT(FetchChallengesArguments, (), (challengeCategory))

/// One challenge of the running period with the player's progress. Achievements carry their title term too.
struct ChallengeStatisticRecord {
    std::string id;
    std::int64_t targetAmount = 0;
    std::string rewardBundleId;
    std::string descripId;
    std::int64_t amount = 0;
    bool isClaimed = false;
    std::optional<std::string> labelId;
};
BOOST_DESCRIBE_STRUCT(ChallengeStatisticRecord, (),
                      (id, targetAmount, rewardBundleId, descripId, amount, isClaimed, labelId))

struct FetchChallenges : Function<FetchChallengesArguments, std::vector<ChallengeStatisticRecord>> {
    static constexpr std::string_view name = "FetchChallenges";
};

struct ClaimChallengeRewardArguments {
    std::string id;
};
BOOST_DESCRIBE_STRUCT(ClaimChallengeRewardArguments, (), (id))

/// Pays a completed challenge's reward bundle once a period: the granted instances, the bundle's own first.
struct ClaimChallengeReward : Function<ClaimChallengeRewardArguments, std::vector<ItemInstance>> {
    static constexpr std::string_view name = "ClaimChallengeReward";
};

struct IsAnyChallengeInCategoriesCompletedArguments {
    std::vector<std::string> challengeCategories;
};
BOOST_DESCRIBE_STRUCT(IsAnyChallengeInCategoriesCompletedArguments, (), (challengeCategories))

struct ChallengeCategoryNotificationStatusRecord {
    std::string challengeCategory;
    /// A challenge of the category is completed and not claimed yet.
    bool isAnyCompleted = false;
};
BOOST_DESCRIBE_STRUCT(ChallengeCategoryNotificationStatusRecord, (), (challengeCategory, isAnyCompleted))

struct IsAnyChallengeInCategoriesCompleted
    : Function<IsAnyChallengeInCategoriesCompletedArguments, std::vector<ChallengeCategoryNotificationStatusRecord>> {
    static constexpr std::string_view name = "IsAnyChallengeInCategoriesCompleted";
};

} // namespace tavorin::protocol::functions
