#pragma once

#include "protocol/functions/backend.h"
#include "service/api/context.h"

#include <boost/json/object.hpp>

namespace tavorin::service::functions {

/// Draws a bundle's random tables: {"Items": [{ItemId, Count, CustomData, RandomIndex}], "Currencies",
/// "Experience"}.
boost::json::object RollBundle(const RewardBundle& bundle);
/// Grants a rolled bundle to the caller: items, currencies and player experience, and the level-up rewards
/// that experience causes. Answers the granted bundle as the game reads it.
protocol::functions::GrantedBundle GrantRolled(Context& context, const boost::json::object& rolled);

} // namespace tavorin::service::functions
