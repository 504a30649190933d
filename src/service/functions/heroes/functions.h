#pragma once

#include "service/api/context.h"
#include "service/module.h"

#include <boost/json/value.hpp>
#include <optional>

namespace tavorin::service::functions {

using Result = std::optional<boost::json::value>;

Result Sell(Context& context, const boost::json::object& arguments);
Result MultiSell(Context& context, const boost::json::object& arguments);
Result Powerup(Context& context, const boost::json::object& arguments);
Result RollBoost(Context& context, const boost::json::object& arguments);
Result ClaimBoost(Context& context, const boost::json::object& arguments);
Result RankUp(Context& context, const boost::json::object& arguments);
Result Awaken(Context& context, const boost::json::object& arguments);
Result ConvertToFragments(Context& context, const boost::json::object& arguments);
Result ConvertToHeroes(Context& context, const boost::json::object& arguments);
Result ConsumeSelectorTicket(Context& context, const boost::json::object& arguments);

} // namespace tavorin::service::functions
