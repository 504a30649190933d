#include "service/economy/ledger.h"
#include "service/functions/backend/functions.h"

#include <boost/json.hpp>
#include <fmt/format.h>

namespace tavorin::service::functions {

namespace json = boost::json;
using protocol::ErrorCode;

namespace {

constexpr std::int64_t maxUses = 2147483647;
constexpr std::size_t maxDataKeys = 50;
constexpr std::size_t maxDataValue = 10000;
constexpr std::size_t maxCustomKeys = 100;

/// The "Data" argument: short keys to texts, as custom data holds them.
json::object TextData(const json::object& arguments, bool required)
{
    if (!required && !arguments.contains("Data"))
        return {};
    const auto& data = args::Object(arguments, "Data");
    if (data.size() > maxDataKeys)
        Refuse(ErrorCode::InvalidArguments, fmt::format("argument Data holds more than {} keys", maxDataKeys));
    for (const auto& entry : data)
        if (entry.key().empty() || entry.key().size() > 64 || !entry.value().is_string() ||
            entry.value().get_string().size() > maxDataValue)
            Refuse(ErrorCode::InvalidArguments, "argument Data must map short keys to texts");
    return data;
}

storage::ItemRow OwnedItem(Context& context, const json::object& arguments)
{
    auto instanceId = args::Text(arguments, "ItemInstanceId", 32);
    auto item = context.inventory.Owned(context.playerId, instanceId);
    if (!item)
        Refuse(ErrorCode::ItemNotOwned, "you do not own this item");
    return *item;
}

} // namespace

// Adds uses to (or with a negative count takes them from) one of the caller's counted items.
Result ModifyItem(Context& context, const json::object& arguments)
{
    auto item = OwnedItem(context, arguments);
    auto change = args::Integer(arguments, "UsesToAdd", -maxUses, maxUses);
    if (!item.remainingUses)
        Refuse(ErrorCode::InvalidArguments, "this item has no uses to change");
    std::int64_t uses = *item.remainingUses + change;
    if (uses < 0)
        Refuse(ErrorCode::InsufficientFunds, "the item does not have that many uses");
    if (uses > maxUses)
        Refuse(ErrorCode::InvalidArguments, "the item's uses would overflow");
    context.inventory.SetUses(item.instanceId, uses);
    return json::object{{"ItemInstanceId", item.instanceId}, {"RemainingUses", uses}};
}

// Merges the given keys into the custom data of one of the caller's items; other keys stay as they are.
Result ModifyItemData(Context& context, const json::object& arguments)
{
    auto item = OwnedItem(context, arguments);
    auto data = TextData(arguments, true);
    json::object custom;
    std::error_code failure;
    if (auto parsed = json::parse(item.customData, failure); !failure && parsed.is_object())
        custom = std::move(parsed.get_object());
    for (const auto& entry : data)
        custom[entry.key()] = entry.value();
    if (custom.size() > maxCustomKeys)
        Refuse(ErrorCode::InvalidArguments,
               fmt::format("the item's custom data would hold more than {} keys", maxCustomKeys));
    context.inventory.SetCustomData(item.instanceId, json::serialize(custom));
    return json::object{{"ItemInstanceId", item.instanceId}, {"CustomData", custom}};
}

// Grants one instance per entry, each with its own custom data, in the given order.
Result AddItemData(Context& context, const json::object& arguments)
{
    const auto* items = arguments.if_contains("Items");
    if (items == nullptr || !items->is_array())
        Refuse(ErrorCode::InvalidArguments, "argument Items must be a list");
    if (items->get_array().size() > 50)
        Refuse(ErrorCode::InvalidArguments, "argument Items holds more than 50 entries");
    Ledger ledger(context);
    json::array granted;
    for (const auto& entry : items->get_array()) {
        if (!entry.is_object())
            Refuse(ErrorCode::InvalidArguments, "each entry of Items must be an object");
        auto itemId = args::Text(entry.get_object(), "ItemId", 64);
        auto instance = ledger.GrantItem(itemId, 1, TextData(entry.get_object(), false));
        instance["Result"] = true;
        granted.push_back(std::move(instance));
    }
    return granted;
}

} // namespace tavorin::service::functions
