#pragma once

#include "game/backend/cloud_inventory_utility.h"
#include "game/store/shop_utility.h"
#include "protocol/functions/store.h"

#include <boost/json/value.hpp>
#include <map>
#include <string>
#include <vector>

namespace HalvernCore::Models::Result {

/// What one recruitment granted: the item instances, and the amounts of each fragment drawn, pull by pull.
struct PurchaseGacha {
    std::vector<Response::ItemInstanceData> GachaItems;
    std::map<std::string, std::vector<int>> GachaFragments;

    /// Fragment amounts that are not whole numbers are left out.
    static PurchaseGacha From(const tavorin::protocol::functions::PurchaseGachaResult& result);
};

/// What a quantity or limited purchase granted, and the item's limit tallies after it.
struct BulkPurchase {
    std::vector<Response::ItemInstanceData> ItemInstances;
    std::vector<LimitInfo> Data;

    static BulkPurchase From(const tavorin::protocol::functions::LimitedPurchaseResult& result);
};

/// The limit records as the shop shows them.
std::vector<LimitInfo> LimitInfoList(const std::vector<tavorin::protocol::functions::PurchaseLimit>& limits);

/// An energy purchase's answer: "Cost" (gems spent) and each currency code with the amount added. Members that
/// are not whole numbers are left out.
std::map<std::string, int> EnergyPurchaseResult(const boost::json::value& value);

} // namespace HalvernCore::Models::Result
