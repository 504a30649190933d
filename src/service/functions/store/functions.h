#pragma once

#include "protocol/functions/store.h"
#include "service/api/context.h"
#include "service/module.h"

#include <boost/json/value.hpp>
#include <optional>

namespace tavorin::service::functions {

using Result = std::optional<boost::json::value>;

std::optional<protocol::functions::ConsumeEnergyResult>
ConsumeEnergy(Context& context, const protocol::functions::ConsumeEnergyArguments& arguments);
Result GetPurchaseLimits(Context& context, const boost::json::object& arguments);
Result GetCurrentRewards(Context& context, const boost::json::object& arguments);
Result InitializeBonusGems(Context& context, const boost::json::object& arguments);
Result PurchaseGacha(Context& context, const boost::json::object& arguments);
Result PurchaseEnergy(Context& context, const boost::json::object& arguments);
Result BulkPurchase(Context& context, const boost::json::object& arguments);
Result PurchaseWithLimits(Context& context, const boost::json::object& arguments);

} // namespace tavorin::service::functions
