#pragma once

#include "service/api/context.h"
#include "service/module.h"

#include <boost/json/value.hpp>
#include <optional>

namespace tavorin::service::functions {

using Result = std::optional<boost::json::value>;

Result RetrieveDungeonData(Context& context, const boost::json::object& arguments);
Result ConsumeDungeonPasses(Context& context, const boost::json::object& arguments);
Result FetchPlayerLevelRewards(Context& context, const boost::json::object& arguments);
Result PurchaseLevelRewards(Context& context, const boost::json::object& arguments);
Result ClaimLevelRewards(Context& context, const boost::json::object& arguments);

} // namespace tavorin::service::functions
