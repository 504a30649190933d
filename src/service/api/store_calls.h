#pragma once

#include "service/api/context.h"

#include <boost/json/value.hpp>

namespace tavorin::service {

/// A store's items in listing order with their prices, and its marketing data.
boost::json::value GetStoreItems(Context& context, const boost::json::object& arguments);
/// Buys one catalog item for virtual currency at its one price: the cost, the item (a bundle's contents) and the
/// purchase tally commit together, or the call is refused and nothing changes.
boost::json::value PurchaseItem(Context& context, const boost::json::object& arguments);

/// Redeems a coupon code once per player: the granted items and the mark of its use commit together. An unknown
/// code is refused with UnknownCoupon, a second redemption with CouponAlreadyUsed.
boost::json::value RedeemCoupon(Context& context, const boost::json::object& arguments);

} // namespace tavorin::service
