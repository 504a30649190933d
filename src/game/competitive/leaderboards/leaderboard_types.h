#pragma once

#include <boost/describe/enum.hpp>

/// Which ranked score a leaderboard shows.
enum class LeaderboardType { BLITZ_RAID = 0, PVP = 1 };
BOOST_DESCRIBE_ENUM(LeaderboardType, BLITZ_RAID, PVP)

/// Whom a leaderboard ranks: every player, or the player and his friends.
enum class LeaderboardScope { GLOBAL = 0, FRIENDS = 1 };
BOOST_DESCRIBE_ENUM(LeaderboardScope, GLOBAL, FRIENDS)

/// How long a leaderboard's scores stand before the backend resets them.
enum class LeaderboardTimeframe { DAILY = 0, WEEKLY = 1, MONTHLY = 2 };
BOOST_DESCRIBE_ENUM(LeaderboardTimeframe, DAILY, WEEKLY, MONTHLY)

/// The rows fetched for one ranking list.
inline constexpr int LEADERBOARD_MAX_COUNT = 25;
