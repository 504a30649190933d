#pragma once

#include "protocol/functions/world_map.h"
#include "service/api/context.h"
#include "service/module.h"

#include <boost/json/object.hpp>
#include <optional>
#include <string_view>

namespace tavorin::service::functions {

/// Where the weekday a developer chose for the caller's dungeons is kept ("Monday"), a key of the server's.
inline constexpr const char* dungeonDayKey = "_dungeonDay";
/// The weekday of "Sunday" .. "Saturday", Sunday 0.
std::optional<int> WeekdayNamed(std::string_view name);
/// The weekday whose dungeons the caller sees: the server's, or the one a developer chose.
int DungeonWeekday(Context& context);
/// The dungeons open on a weekday (Sunday 0).
protocol::functions::TodaysDungeons DungeonsOn(const TitleContent& content, int weekday);

std::optional<protocol::functions::TodaysDungeons> RetrieveDungeonData(Context& context, const protocol::Nothing&);
std::optional<protocol::functions::ConsumeDungeonPassesResult>
ConsumeDungeonPasses(Context& context, const protocol::functions::ConsumeDungeonPassesArguments& arguments);
std::optional<protocol::functions::LevelRewardTrack> FetchPlayerLevelRewards(Context& context,
                                                                             const protocol::Nothing&);
std::optional<protocol::functions::LevelRewardTrack> PurchaseLevelRewards(Context& context, const protocol::Nothing&);
std::optional<boost::json::object> ClaimLevelRewards(Context& context,
                                                     const protocol::functions::ClaimLevelRewardsArguments& arguments);

} // namespace tavorin::service::functions
