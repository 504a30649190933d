#pragma once

#include "service/api/context.h"
#include "service/module.h"

#include <boost/json/value.hpp>
#include <optional>

namespace tavorin::service::functions {

using Result = std::optional<boost::json::value>;

Result CheckApplicationVersion(Context& context, const boost::json::object& arguments);
Result CheckCodexUpdate(Context& context, const boost::json::object& arguments);
Result CheckCampaignUpdates(Context& context, const boost::json::object& arguments);
Result GetServerTime(Context& context, const boost::json::object& arguments);
Result GetRandomIndex(Context& context, const boost::json::object& arguments);
Result GrantInitialItems(Context& context, const boost::json::object& arguments);

} // namespace tavorin::service::functions
