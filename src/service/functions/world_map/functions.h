#pragma once

#include "protocol/functions/world_map.h"
#include "service/api/context.h"
#include "service/module.h"

#include <boost/json/object.hpp>
#include <optional>

namespace tavorin::service::functions {

std::optional<protocol::functions::TodaysDungeons> RetrieveDungeonData(Context& context, const protocol::Nothing&);
std::optional<protocol::functions::ConsumeDungeonPassesResult>
ConsumeDungeonPasses(Context& context, const protocol::functions::ConsumeDungeonPassesArguments& arguments);
std::optional<protocol::functions::LevelRewardTrack> FetchPlayerLevelRewards(Context& context,
                                                                             const protocol::Nothing&);
std::optional<protocol::functions::LevelRewardTrack> PurchaseLevelRewards(Context& context, const protocol::Nothing&);
std::optional<boost::json::object> ClaimLevelRewards(Context& context,
                                                     const protocol::functions::ClaimLevelRewardsArguments& arguments);

} // namespace tavorin::service::functions
