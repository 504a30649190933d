#pragma once

#include "protocol/functions/store.h"
#include "service/api/context.h"

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <cstdint>
#include <string>
#include <vector>

namespace tavorin::service {

/// What a new instance of a hero or a piece of gear starts with, as the game reads it; nothing for other items.
boost::json::object StartingCustomData(const CatalogItem& item);

/// Counts `count` purchases against the item's limit, refusing when they would pass its period's maximum.
/// Items without a limit are not counted.
void CountPurchase(Context& context, const CatalogItem& item, std::int64_t count = 1);

/// The limit with the caller's tally in its current period.
protocol::functions::PurchaseLimit LimitState(Context& context, const PurchaseLimit& limit);
/// The item's limit with the caller's tally in its current period; an empty list for an item without a limit.
std::vector<protocol::functions::PurchaseLimit> LimitInfo(Context& context, const std::string& itemId);

/// Grants the item, or for a bundle its contents; the bundle itself is listed with its contents but not kept.
boost::json::array Deliver(Context& context, const CatalogItem& item);

/// The catalog item of that id, or a refusal that names it.
const CatalogItem& KnownItem(Context& context, const std::string& itemId);

/// The item's one virtual-currency price; refuses an item that is not sold for virtual currency.
std::pair<std::string, std::int64_t> SinglePrice(const CatalogItem& item);

} // namespace tavorin::service
