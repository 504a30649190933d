#pragma once

#include "protocol/calls/profiles.h"
#include "protocol/function.h"

#include <boost/describe/class.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavorin::protocol::calls {

struct GetStatisticsArguments {
    std::vector<std::string> StatisticNames;
};
BOOST_DESCRIBE_STRUCT(GetStatisticsArguments, (), (StatisticNames))

struct StatisticValue {
    std::string StatisticName;
    std::int64_t Value = 0;
    std::int64_t Version = 0;
};
BOOST_DESCRIBE_STRUCT(StatisticValue, (), (StatisticName, Value, Version))

struct GetStatisticsResult {
    /// The named statistics that the player has, in the order asked.
    std::vector<StatisticValue> Statistics;
};
BOOST_DESCRIBE_STRUCT(GetStatisticsResult, (), (Statistics))

struct GetStatistics : Call<GetStatisticsArguments, GetStatisticsResult> {
    static constexpr std::string_view name = "GetStatistics";
};

struct StatisticUpdate {
    std::string StatisticName;
    std::int64_t Value = 0;
};
BOOST_DESCRIBE_STRUCT(StatisticUpdate, (), (StatisticName, Value))

struct UpdateStatisticsArguments {
    /// Up to 20 entries.
    std::vector<StatisticUpdate> Statistics;
};
BOOST_DESCRIBE_STRUCT(UpdateStatisticsArguments, (), (Statistics))

struct UpdateStatistics : Call<UpdateStatisticsArguments, Nothing> {
    static constexpr std::string_view name = "UpdateStatistics";
};

struct GetLeaderboardArguments {
    std::string StatisticName;
    std::optional<std::int64_t> StartPosition;
    std::optional<std::int64_t> MaxResultsCount;
    std::optional<ProfileConstraintsRecord> ProfileConstraints;
    /// An earlier period's ranking, by its version; the current period's when none.
    std::optional<std::int64_t> Version;
};
BOOST_DESCRIBE_STRUCT(GetLeaderboardArguments, (),
                      (StatisticName, StartPosition, MaxResultsCount, ProfileConstraints, Version))

struct GetLeaderboardAroundPlayerArguments {
    std::string StatisticName;
    std::optional<std::int64_t> MaxResultsCount;
    std::optional<ProfileConstraintsRecord> ProfileConstraints;
};
BOOST_DESCRIBE_STRUCT(GetLeaderboardAroundPlayerArguments, (), (StatisticName, MaxResultsCount, ProfileConstraints))

struct LeaderboardRow {
    std::string PlayerId;
    std::string DisplayName;
    std::int64_t StatValue = 0;
    /// From 0 at the top.
    std::int64_t Position = 0;
    ListedProfile Profile;
};
BOOST_DESCRIBE_STRUCT(LeaderboardRow, (), (PlayerId, DisplayName, StatValue, Position, Profile))

struct GetLeaderboardResult {
    std::vector<LeaderboardRow> Leaderboard;
    /// The period ranked; 0 for a statistic that never resets.
    std::int64_t Version = 0;
    /// When the current period ends and the ranking starts over, for a statistic that resets.
    std::optional<std::string> NextReset;
};
BOOST_DESCRIBE_STRUCT(GetLeaderboardResult, (), (Leaderboard, Version, NextReset))

struct GetLeaderboard : Call<GetLeaderboardArguments, GetLeaderboardResult> {
    static constexpr std::string_view name = "GetLeaderboard";
};

/// The rows around the caller's own; near either end of the ranking the window shifts to stay full.
struct GetLeaderboardAroundPlayer : Call<GetLeaderboardAroundPlayerArguments, GetLeaderboardResult> {
    static constexpr std::string_view name = "GetLeaderboardAroundPlayer";
};

} // namespace tavorin::protocol::calls
