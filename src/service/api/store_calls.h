#pragma once

#include "protocol/calls/store.h"
#include "service/api/context.h"

namespace tavorin::service {

class CallTable;

/// A store's items in listing order with their prices, and its marketing data.
protocol::calls::GetStoreItemsResult GetStoreItems(Context& context,
                                                   const protocol::calls::GetStoreItemsArguments& arguments);
/// Buys one catalog item for virtual currency at its one price: the cost, the item (a bundle's contents) and the
/// purchase tally commit together, or the call is refused and nothing changes.
protocol::calls::PurchaseItemResult PurchaseItem(Context& context,
                                                 const protocol::calls::PurchaseItemArguments& arguments);

/// Redeems a coupon code once per player: the granted items and the mark of its use commit together. An unknown
/// code is refused with UnknownCoupon, a second redemption with CouponAlreadyUsed.
protocol::calls::RedeemCouponResult RedeemCoupon(Context& context,
                                                 const protocol::calls::RedeemCouponArguments& arguments);

/// Adds the store's calls.
void RegisterStoreCalls(CallTable& table);

} // namespace tavorin::service
