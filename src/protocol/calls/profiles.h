#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tavorin::protocol::calls {

/// One statistic as a profile shows it.
struct ProfileStatistic {
    std::string Name;
    std::int64_t Value = 0;
    std::int64_t Version = 0;
};
BOOST_DESCRIBE_STRUCT(ProfileStatistic, (), (Name, Value, Version))

/// A player as friend lists and leaderboards show them; a player without a name shows "".
struct ListedProfile {
    std::string PlayerId;
    std::string DisplayName;
    std::string AvatarUrl;
    std::vector<ProfileStatistic> Statistics;
};
BOOST_DESCRIBE_STRUCT(ListedProfile, (), (PlayerId, DisplayName, AvatarUrl, Statistics))

/// What the game asks a profile to show; the service shows all of it always.
struct ProfileConstraintsRecord {
    bool ShowDisplayName = false;
    bool ShowStatistics = false;
    bool ShowAvatarUrl = false;
};
BOOST_DESCRIBE_STRUCT(ProfileConstraintsRecord, (), (ShowDisplayName, ShowStatistics, ShowAvatarUrl))

} // namespace tavorin::protocol::calls
