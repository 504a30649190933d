/*
 * Shared helpers for upgrade functions: they load an owned hero or gear item, read and store its
 * custom data, and check and take materials. OwnedUpgradable parses the stored JSON text into an
 * Upgradable, callers change that copy, and nothing reaches the inventory until Store writes it
 * back.
 */
#include "service/functions/heroes/upgrade_support.h"

#include <boost/json.hpp>
#include <charconv>

namespace tavorin::service::functions {

namespace json = boost::json;
using protocol::ErrorCode;

// Numbers are kept as text in the custom data. A missing key, a value that is not text, a number
// too large for 64 bits and a negative one such as "-5" all read as 0.
std::int64_t Upgradable::Number(std::string_view key) const
{
    const auto* value = data.if_contains(key);
    if (value == nullptr || !value->is_string())
        return 0;
    std::int64_t number = 0;
    auto text = value->get_string();
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && number >= 0 ? number : 0;
}

Upgradable OwnedUpgradable(Context& context, const std::string& instanceId)
{
    auto row = context.inventory.Owned(context.playerId, instanceId);
    if (!row || (row->itemClass != "character" && row->itemClass != "weapon" && row->itemClass != "accessory"))
        Refuse(ErrorCode::ItemNotOwned, "You do not own this Angel or gear.");
    Upgradable item{*row, {}, row->itemClass == "character", context.content.upgrades.Rarity(row->itemId)};
    boost::system::error_code failed;
    auto data = json::parse(row->customData, failed);
    // Custom data that does not parse to an object leaves `data` empty, so Number answers 0 for
    // each key.
    if (!failed && data.is_object())
        item.data = data.get_object();
    return item;
}

void Store(Context& context, const Upgradable& item)
{
    context.inventory.SetCustomData(item.row.instanceId, json::serialize(item.data));
}

std::map<std::string, std::int64_t> Requirements(Context& context,
                                                 const std::optional<std::map<std::string, std::int64_t>>& requested)
{
    std::map<std::string, std::int64_t> spent;
    if (!requested)
        return spent;
    if (requested->size() > 20)
        Refuse(ErrorCode::InvalidArguments, "argument Requirements must map up to 20 stacks to counts");
    for (const auto& [instanceId, count] : *requested) {
        if (count < 1 || count > 2147483647)
            Refuse(ErrorCode::InvalidArguments, "each requirement count must be a whole number from 1");
        auto stack = context.inventory.Owned(context.playerId, instanceId);
        if (!stack || !stack->remainingUses)
            Refuse(ErrorCode::ItemNotOwned, "You do not own these materials.");
        // Counts are added up by catalog item: 3 from one stack and 4 from another of the same
        // item give 7. Nothing is taken from the stacks here.
        spent[stack->itemId] += count;
    }
    return spent;
}

void TakeFromStack(Context& context, const std::string& itemId, std::int64_t count)
{
    // A cost of zero returns before the lookup, so the caller needs no stack of that item.
    if (count <= 0)
        return;
    auto stack = context.inventory.Stack(context.playerId, itemId);
    if (!stack || stack->remainingUses.value_or(0) < count)
        Refuse(ErrorCode::InsufficientFunds, "You do not have enough materials.");
    // `count` is at least 1 here, so passing the check above proves that remainingUses holds a
    // value.
    context.inventory.SetUses(stack->instanceId, *stack->remainingUses - count);
}

} // namespace tavorin::service::functions
