#pragma once

#include "protocol/function.h"
#include "protocol/functions/backend.h"
#include "protocol/record.h"

#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Revives, codex and region rewards, and the login calendars.

namespace tavorin::protocol::functions {

/// A change of one player's balance, naming the player.
struct PlayerCurrencyChange {
    std::string PlayerId;
    std::string VirtualCurrency;
    std::int64_t BalanceChange = 0;
    std::int64_t Balance = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerCurrencyChange, (), (PlayerId, VirtualCurrency, BalanceChange, Balance))

/// Charges the revive price; no result when the player has too few gems.
struct CheckRevive : Function<Nothing, PlayerCurrencyChange> {
    static constexpr std::string_view name = "CheckRevive";
};

struct ClaimCodexRewardArguments {
    /// The hero's catalog id.
    std::string ItemId;
    /// The rank, from 1 to 6.
    std::int64_t Tier = 0;
};
BOOST_DESCRIBE_STRUCT(ClaimCodexRewardArguments, (), (ItemId, Tier))

struct ClaimCodexReward : Function<ClaimCodexRewardArguments, PlayerCurrencyChange> {
    static constexpr std::string_view name = "ClaimCodexReward";
};

struct CheckRegionRewardArguments {
    /// The region's id in decimal.
    std::string RegionIDKey;
};
BOOST_DESCRIBE_STRUCT(CheckRegionRewardArguments, (), (RegionIDKey))

/// Pays a fully starred region's reward once; no result otherwise.
struct CheckRegionReward : Function<CheckRegionRewardArguments, GrantedBundle> {
    static constexpr std::string_view name = "CheckRegionReward";
};

/// One reward of a calendar day: an item id or a currency code, and its count.
struct CalendarReward {
    std::string ItemId;
    std::int64_t Qty = 0;
};
BOOST_DESCRIBE_STRUCT(CalendarReward, (), (ItemId, Qty))

struct CalendarPeriod {
    std::string StartTime;
    std::string EndTime;
    bool IsEventOver = false;
};
BOOST_DESCRIBE_STRUCT(CalendarPeriod, (), (StartTime, EndTime, IsEventOver))

/// One login calendar after the check.
struct CalendarCheck {
    /// "Day1" ... "DayN" to that day's rewards, in calendar order.
    OrderedMap<std::vector<CalendarReward>> Preview;
    /// What this check granted; an empty bundle when nothing was.
    GrantedBundle Rewards;
    /// The current day, from 1.
    std::int64_t Index = 0;
    /// True only when this check granted a day.
    bool Flag = false;
    CalendarPeriod Event;
};
BOOST_DESCRIBE_STRUCT(CalendarCheck, (), (Preview, Rewards, Index, Flag, Event))

/// Checks every calendar ("DR7", "DR28"), in the title's order; each grants its next day once a server day.
struct CheckDailyRewardDataIndex : Function<Nothing, OrderedMap<CalendarCheck>> {
    static constexpr std::string_view name = "CheckDailyRewardDataIndex";
};

} // namespace tavorin::protocol::functions
