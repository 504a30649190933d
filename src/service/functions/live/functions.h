#pragma once

#include "service/api/context.h"
#include "service/module.h"

#include <boost/json/value.hpp>
#include <optional>

namespace tavorin::service::functions {

using Result = std::optional<boost::json::value>;

Result CheckRevive(Context& context, const boost::json::object& arguments);
Result ClaimCodexReward(Context& context, const boost::json::object& arguments);
Result CheckRegionReward(Context& context, const boost::json::object& arguments);
Result CheckDailyRewardDataIndex(Context& context, const boost::json::object& arguments);

} // namespace tavorin::service::functions
