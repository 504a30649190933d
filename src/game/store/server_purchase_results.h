#pragma once

#include "game/backend/cloud_inventory_utility.h"
#include "game/store/shop_utility.h"

#include <boost/json/value.hpp>
#include <map>
#include <string>
#include <vector>

namespace HalvernCore::Models::Result {

/// What one recruitment granted: the item instances, and the amounts of each fragment drawn, pull by pull.
struct PurchaseGacha {
    std::vector<Response::ItemInstanceData> GachaItems;
    std::map<std::string, std::vector<int>> GachaFragments;

    /// Absent or ill-typed members stay empty.
    static PurchaseGacha FromJson(const boost::json::value& value);
};

/// What a quantity or limited purchase granted, and the item's limit tallies after it.
struct BulkPurchase {
    std::vector<Response::ItemInstanceData> ItemInstances;
    std::vector<LimitInfo> Data;

    /// Absent or ill-typed members stay empty.
    static BulkPurchase FromJson(const boost::json::value& value);
};

/// The limit records of a list; entries that are not records are skipped.
std::vector<LimitInfo> LimitInfoList(const boost::json::value& value);

/// An energy purchase's answer: "Cost" (gems spent) and each currency code with the amount added. Members that
/// are not whole numbers are left out.
std::map<std::string, int> EnergyPurchaseResult(const boost::json::value& value);

} // namespace HalvernCore::Models::Result
