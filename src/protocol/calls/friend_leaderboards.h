#pragma once

#include "protocol/calls/profiles.h"
#include "protocol/calls/statistics.h"
#include "protocol/function.h"

#include <boost/describe/class.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tavorin::protocol::calls {

struct GetFriendLeaderboardArguments {
    std::string StatisticName;
    std::optional<std::int64_t> StartPosition;
    std::optional<std::int64_t> MaxResultsCount;
    /// Friends the player knows only through a linked outside account; the service has none to add.
    std::optional<bool> IncludeFacebookFriends;
    std::optional<ProfileConstraintsRecord> ProfileConstraints;
};
BOOST_DESCRIBE_STRUCT(GetFriendLeaderboardArguments, (),
                      (StatisticName, StartPosition, MaxResultsCount, IncludeFacebookFriends, ProfileConstraints))

/// The player and his friends ranked on one statistic, best first, positions counted among them.
struct GetFriendLeaderboard : Call<GetFriendLeaderboardArguments, GetLeaderboardResult> {
    static constexpr std::string_view name = "GetFriendLeaderboard";
};

struct GetFriendLeaderboardAroundPlayerArguments {
    std::string StatisticName;
    std::optional<std::int64_t> MaxResultsCount;
    std::optional<bool> IncludeFacebookFriends;
    std::optional<ProfileConstraintsRecord> ProfileConstraints;
};
BOOST_DESCRIBE_STRUCT(GetFriendLeaderboardAroundPlayerArguments, (),
                      (StatisticName, MaxResultsCount, IncludeFacebookFriends, ProfileConstraints))

/// The rows of the friends' ranking around the caller's own.
struct GetFriendLeaderboardAroundPlayer : Call<GetFriendLeaderboardAroundPlayerArguments, GetLeaderboardResult> {
    static constexpr std::string_view name = "GetFriendLeaderboardAroundPlayer";
};

} // namespace tavorin::protocol::calls
