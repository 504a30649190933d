/*
 * Turns the backend's purchase answers into the records that the shop's screens use. Numbers
 * inside free-form JSON pass through one check that drops what is not an int, while typed answers
 * are copied field by field.
 */
#include "game/store/server_purchase_results.h"

#include <boost/json.hpp>
#include <limits>
#include <optional>

namespace HalvernCore::Models::Result {

namespace json = boost::json;

namespace {

// Accepts only values stored as signed integers within int's range. 3.0 is stored as a double and
// is refused, and so is 2147483648, one above the maximum.
std::optional<int> Whole(const json::value& value)
{
    if (!value.is_int64() || value.get_int64() < std::numeric_limits<int>::min() ||
        value.get_int64() > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value.get_int64());
}

std::vector<Response::ItemInstanceData> Instances(const std::vector<json::object>& granted)
{
    std::vector<Response::ItemInstanceData> items;
    items.reserve(granted.size());
    for (const auto& entry : granted)
        items.push_back(Response::ItemInstanceData::FromJson(entry));
    return items;
}

} // namespace

PurchaseGacha PurchaseGacha::From(const tavorin::protocol::functions::PurchaseGachaResult& pulled)
{
    PurchaseGacha result;
    result.GachaItems = Instances(pulled.GachaItems);
    for (const auto& [id, amounts] : pulled.GachaFragments) {
        // The entry is made before the amounts are checked, so a fragment whose value is not an
        // array still appears, with an empty list.
        auto& list = result.GachaFragments[std::string(id)];
        if (amounts.is_array())
            for (const auto& amount : amounts.get_array())
                if (auto whole = Whole(amount))
                    list.push_back(*whole);
    }
    return result;
}

BulkPurchase BulkPurchase::From(const tavorin::protocol::functions::LimitedPurchaseResult& bought)
{
    return {Instances(bought.ItemInstances), LimitInfoList(bought.Data)};
}

std::vector<LimitInfo> LimitInfoList(const std::vector<tavorin::protocol::functions::PurchaseLimit>& limits)
{
    std::vector<LimitInfo> shown;
    shown.reserve(limits.size());
    for (const auto& limit : limits)
        shown.push_back(
            {limit.ItemId, limit.Type, static_cast<int>(limit.CurrentTally), static_cast<int>(limit.MaxLimit)});
    return shown;
}

std::map<std::string, int> EnergyPurchaseResult(const json::value& value)
{
    std::map<std::string, int> amounts;
    // A value that is not an object gives an empty map instead of an error.
    if (const auto* object = value.if_object())
        for (const auto& [key, amount] : *object)
            if (auto whole = Whole(amount))
                amounts[std::string(key)] = *whole;
    return amounts;
}

} // namespace HalvernCore::Models::Result
