#include "service/api/call_table.h"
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
constexpr std::size_t maxEntries = 50;

/// The "Data" argument: short keys to texts, as custom data holds them.
const json::object& TextData(const json::object& data)
{
    if (data.size() > maxDataKeys)
        Refuse(ErrorCode::InvalidArguments, fmt::format("argument Data holds more than {} keys", maxDataKeys));
    for (const auto& entry : data)
        if (entry.key().empty() || entry.key().size() > 64 || !entry.value().is_string() ||
            entry.value().get_string().size() > maxDataValue)
            Refuse(ErrorCode::InvalidArguments, "argument Data must map short keys to texts");
    return data;
}

storage::ItemRow OwnedItem(Context& context, const std::string& instanceId)
{
    auto item = context.inventory.Owned(context.playerId, args::Limit("ItemInstanceId", instanceId, 32));
    if (!item)
        Refuse(ErrorCode::ItemNotOwned, "you do not own this item");
    return *item;
}

/// One entry of an AddItemData grant: an object whose Data, when present, is an object of short texts.
wire::ItemDataEntry ReadEntry(const json::value& entry)
{
    if (!entry.is_object())
        Refuse(ErrorCode::InvalidArguments, "each entry of Items must be an object");
    auto read = ReadArguments<wire::ItemDataEntry>(entry.get_object());
    args::Limit("ItemId", read.ItemId, 64);
    if (const auto* data = entry.get_object().if_contains("Data"); data && data->is_null())
        Refuse(ErrorCode::InvalidArguments, "argument Data must be an object");
    if (read.Data)
        TextData(*read.Data);
    return read;
}

} // namespace

// Adds uses to (or with a negative count takes them from) one of the caller's counted items.
std::optional<wire::ModifyItemResult> ModifyItem(Context& context, const wire::ModifyItemArguments& arguments)
{
    auto item = OwnedItem(context, arguments.ItemInstanceId);
    auto change = args::Range("UsesToAdd", arguments.UsesToAdd, -maxUses, maxUses);
    if (!item.remainingUses)
        Refuse(ErrorCode::InvalidArguments, "this item has no uses to change");
    std::int64_t uses = *item.remainingUses + change;
    if (uses < 0)
        Refuse(ErrorCode::InsufficientFunds, "the item does not have that many uses");
    if (uses > maxUses)
        Refuse(ErrorCode::InvalidArguments, "the item's uses would overflow");
    context.inventory.SetUses(item.instanceId, uses);
    return wire::ModifyItemResult{item.instanceId, uses};
}

// Merges the given keys into the custom data of one of the caller's items; other keys stay as they are.
std::optional<wire::ModifyItemDataResult> ModifyItemData(Context& context,
                                                         const wire::ModifyItemDataArguments& arguments)
{
    auto item = OwnedItem(context, arguments.ItemInstanceId);
    const auto& data = TextData(arguments.Data);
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
    return wire::ModifyItemDataResult{item.instanceId, std::move(custom)};
}

// Grants one instance per entry, each with its own custom data, in the given order.
std::optional<std::vector<wire::ItemInstance>> AddItemData(Context& context,
                                                           const wire::AddItemDataArguments& arguments)
{
    if (!arguments.Items.is_array())
        Refuse(ErrorCode::InvalidArguments, "argument Items must be a list");
    if (arguments.Items.get_array().size() > maxEntries)
        Refuse(ErrorCode::InvalidArguments, fmt::format("argument Items holds more than {} entries", maxEntries));
    Ledger ledger(context);
    std::vector<wire::ItemInstance> granted;
    for (const auto& value : arguments.Items.get_array()) {
        auto entry = ReadEntry(value);
        auto instance = ledger.Grant(entry.ItemId, 1, entry.Data.value_or(json::object{}));
        instance.Result = true;
        granted.push_back(std::move(instance));
    }
    return granted;
}

} // namespace tavorin::service::functions
