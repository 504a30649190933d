#pragma once

#include <boost/describe/enum.hpp>
#include <string>
#include <string_view>

namespace KTR::Challenges {

/// The lists the challenge screens show.
enum class ChallengeCategoryEnum { DAILY = 0, WEEKLY = 1, MONTHLY = 2, ACHIEVEMENT = 3 };
BOOST_DESCRIBE_ENUM(ChallengeCategoryEnum, DAILY, WEEKLY, MONTHLY, ACHIEVEMENT)

/// The categories' names on the wire.
struct ChallengeCategory {
    static constexpr const char* DAILY = "challenges_daily";
    static constexpr const char* WEEKLY = "challenges_weekly";
    static constexpr const char* MONTHLY = "challenges_monthly";
    static constexpr const char* ACHIEVEMENT = "challenges_achievement";
};

namespace ChallengeExtensions {
/// The wire name of a category; any other value throws "Not a valid challenge category!".
std::string ToCategoryString(ChallengeCategoryEnum category);
} // namespace ChallengeExtensions

/// One counted event: the listener's statistic and the amount it reports.
struct ChallengeUpdateRequest {
    std::string id;
    int amount = 0;
};

/// One challenge as the backend reports it, with the player's progress in the running period.
class ChallengeStatistic {
public:
    std::string id;
    int targetAmount = 0;
    std::string rewardBundleId;
    /// The description's term; its text is a format with {0} = targetAmount.
    std::string descripId;
    int amount = 0;
    bool isClaimed = false;

    virtual ~ChallengeStatistic() = default;
    bool IsCompleted() const { return amount >= targetAmount; }
};

/// An achievement: a challenge with a title of its own.
class AchievementStatistic : public ChallengeStatistic {
public:
    std::string labelId;
};

/// Whether a category holds a completed challenge that waits to be claimed.
struct ChallengeCategoryNotificationStatus {
    std::string challengeCategory;
    bool isAnyCompleted = false;
};

} // namespace KTR::Challenges
