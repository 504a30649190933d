#include "game/store/server_purchase_results.h"

#include <boost/json.hpp>
#include <limits>

namespace HalvernCore::Models::Result {

namespace json = boost::json;

namespace {

std::string Text(const json::object& object, std::string_view key)
{
    const auto* value = object.if_contains(key);
    return value && value->is_string() ? std::string(value->get_string()) : std::string();
}

std::optional<int> Whole(const json::value& value)
{
    if (!value.is_int64() || value.get_int64() < std::numeric_limits<int>::min() ||
        value.get_int64() > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value.get_int64());
}

int Int(const json::object& object, std::string_view key)
{
    const auto* value = object.if_contains(key);
    return value ? Whole(*value).value_or(0) : 0;
}

std::vector<Response::ItemInstanceData> Instances(const json::object& object, std::string_view key)
{
    std::vector<Response::ItemInstanceData> items;
    if (const auto* list = object.if_contains(key); list && list->is_array())
        for (const auto& entry : list->get_array())
            items.push_back(Response::ItemInstanceData::FromJson(entry));
    return items;
}

} // namespace

PurchaseGacha PurchaseGacha::FromJson(const json::value& value)
{
    PurchaseGacha result;
    const auto* object = value.if_object();
    if (object == nullptr)
        return result;
    result.GachaItems = Instances(*object, "GachaItems");
    if (const auto* fragments = object->if_contains("GachaFragments"); fragments && fragments->is_object())
        for (const auto& [id, amounts] : fragments->get_object()) {
            auto& list = result.GachaFragments[std::string(id)];
            if (amounts.is_array())
                for (const auto& amount : amounts.get_array())
                    if (auto whole = Whole(amount))
                        list.push_back(*whole);
        }
    return result;
}

BulkPurchase BulkPurchase::FromJson(const json::value& value)
{
    BulkPurchase result;
    const auto* object = value.if_object();
    if (object == nullptr)
        return result;
    result.ItemInstances = Instances(*object, "ItemInstances");
    if (const auto* data = object->if_contains("Data"))
        result.Data = LimitInfoList(*data);
    return result;
}

std::vector<LimitInfo> LimitInfoList(const json::value& value)
{
    std::vector<LimitInfo> limits;
    if (const auto* list = value.if_array())
        for (const auto& entry : *list)
            if (const auto* object = entry.if_object())
                limits.push_back({Text(*object, "ItemId"), Text(*object, "Type"), Int(*object, "CurrentTally"),
                                  Int(*object, "MaxLimit")});
    return limits;
}

std::map<std::string, int> EnergyPurchaseResult(const json::value& value)
{
    std::map<std::string, int> amounts;
    if (const auto* object = value.if_object())
        for (const auto& [key, amount] : *object)
            if (auto whole = Whole(amount))
                amounts[std::string(key)] = *whole;
    return amounts;
}

} // namespace HalvernCore::Models::Result
