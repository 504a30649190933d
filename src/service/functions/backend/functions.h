#pragma once

#include "service/api/context.h"
#include "service/module.h"

#include <boost/json/value.hpp>
#include <optional>

namespace tavorin::service::functions {

using Result = std::optional<boost::json::value>;

Result PreviewReward(Context& context, const boost::json::object& arguments);
Result GrantPreviewReward(Context& context, const boost::json::object& arguments);
Result AddCurrency(Context& context, const boost::json::object& arguments);
Result RemoveCurrency(Context& context, const boost::json::object& arguments);
Result AddItem(Context& context, const boost::json::object& arguments);
Result AddItemData(Context& context, const boost::json::object& arguments);
Result ModifyItem(Context& context, const boost::json::object& arguments);
Result ModifyItemData(Context& context, const boost::json::object& arguments);
Result FetchInventoryHardLimit(Context& context, const boost::json::object& arguments);
Result PurchaseInventorySlot(Context& context, const boost::json::object& arguments);
Result GrantReward(Context& context, const boost::json::object& arguments);

} // namespace tavorin::service::functions
