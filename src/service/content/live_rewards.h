#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace tavorin::service {

struct RewardBundle;

/// A price or a payment in one currency.
struct CurrencyAmount {
    std::string code;
    std::int64_t amount = 0;
};

/// A login calendar: day i (from 0) pays `days[i]`; the period bounds are UTC seconds.
struct DailyCalendar {
    std::string calendarId; ///< "DR7" or "DR28"
    std::int64_t startTime = 0;
    std::int64_t endTime = 0;
    std::vector<RewardBundle> days;
};

/// One entry of the level-rewards track: containers granted once the account reaches `requirement`.
struct LevelRewardEntry {
    std::int64_t requirement = 1;
    std::string normalItem;
    std::string premiumItem;
};

/// How a challenge statistic gathers its reports within a period: summed, or the largest reported.
enum class ChallengeCounting { Add, Max };

/// One challenge or achievement of content/title/challenges.json. It follows one statistic over the running
/// period of its category and pays the catalog bundle `rewardBundleId` once a period.
struct ChallengeDefinition {
    std::string id;
    std::string category;  ///< "challenges_daily", "challenges_weekly", "challenges_monthly", "challenges_achievement"
    std::string statistic; ///< "s0" ... "s42"
    std::int64_t target = 1;
    std::string rewardBundleId;
    std::string descriptionTerm;
    std::string labelTerm; ///< achievements only
};

/// The rewards the live features pay, from content/title/live_rewards.json.
struct LiveRewards {
    CurrencyAmount revive;
    CurrencyAmount codexReward;
    CurrencyAmount regionReward;
    std::vector<DailyCalendar> calendars;
    /// Owning this item lets the player unlock the premium row.
    std::string premiumItemId;
    std::vector<LevelRewardEntry> levelRewards;
    /// From content/title/challenges.json, in the order the lists show them.
    std::vector<ChallengeDefinition> challenges;
    /// The statistics that keep their largest report; every other one adds its reports up.
    std::map<std::string, ChallengeCounting> challengeCounting;
};

} // namespace tavorin::service
