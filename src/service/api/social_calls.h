#pragma once

#include "service/api/context.h"

#include <boost/json/value.hpp>

namespace tavorin::service {

/// A player's id, name and avatar, found by display name in this game, by id, or the caller's own.
boost::json::value GetAccountInfo(Context& context, const boost::json::object& arguments);

} // namespace tavorin::service
