#pragma once

#include "service/api/context.h"

#include <boost/json/object.hpp>

namespace tavorin::service::functions {

/// Draws a bundle's random tables: {"Items": [{ItemId, Count, CustomData, RandomIndex}], "Currencies",
/// "Experience"}.
boost::json::object RollBundle(const RewardBundle& bundle);
/// Grants a rolled bundle to the caller: items, currencies and player experience, and the level-up rewards
/// that experience causes. Answers the granted bundle as the game reads it.
boost::json::object GrantRolled(Context& context, const boost::json::object& rolled);
/// The answer of a grant that paid nothing.
boost::json::object EmptyBundle();

} // namespace tavorin::service::functions
