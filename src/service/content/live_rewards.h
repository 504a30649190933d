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

/// The rewards the live features pay, from content/title/live_rewards.json.
struct LiveRewards {
    CurrencyAmount revive;
    CurrencyAmount codexReward;
    CurrencyAmount regionReward;
    std::vector<DailyCalendar> calendars;
    /// Owning this item lets the player unlock the premium row.
    std::string premiumItemId;
    std::vector<LevelRewardEntry> levelRewards;
};

} // namespace tavorin::service
