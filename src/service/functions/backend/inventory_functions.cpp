/*
 * Handles direct currency changes, plain item grants and the sale of inventory slots, checking the
 * arguments and then working through a Ledger for the caller. Bought slots are themselves an item:
 * the remaining uses of an inventory's cap item say how far it has grown. PurchaseInventorySlot
 * reads that count, holds it against the hard limit, takes the price and then grants more uses.
 */
#include "service/economy/ledger.h"
#include "service/functions/backend/functions.h"

#include <algorithm>
#include <boost/json.hpp>
#include <fmt/format.h>

namespace tavorin::service::functions {

namespace json = boost::json;
using protocol::ErrorCode;

namespace {

// The server trusts the game in these: any valid code and positive amount is moved.
wire::CurrencyChange Move(Context& context, const wire::CurrencyArguments& arguments, int sign)
{
    const auto& code = args::Limit("VirtualCurrency", arguments.VirtualCurrency, 2);
    // With the amount held to 1 or more, `sign` alone decides the direction, so a removal cannot
    // be turned into a gain by a negative amount.
    auto amount = args::Range("Amount", arguments.Amount, 1, 2147483647);
    auto balance = Ledger(context).Change(code, sign * amount);
    // The answer carries the signed change: removing 30 from 100 gives -30 and a balance of 70.
    return {code, sign * amount, balance};
}

} // namespace

std::optional<wire::CurrencyChange> AddCurrency(Context& context, const wire::CurrencyArguments& arguments)
{
    return Move(context, arguments, 1);
}

std::optional<wire::CurrencyChange> RemoveCurrency(Context& context, const wire::CurrencyArguments& arguments)
{
    return Move(context, arguments, -1);
}

std::optional<std::vector<wire::ItemInstance>> AddItem(Context& context, const wire::AddItemArguments& arguments)
{
    const auto& ids = args::Limit("ItemIds", arguments.ItemIds, 50);
    Ledger ledger(context);
    std::vector<wire::ItemInstance> granted;
    for (const auto& id : ids) {
        // One unit per listed id, so an id listed twice is granted twice and answered with two
        // entries.
        auto instance = ledger.Grant(id, 1, {});
        instance.Result = true;
        granted.push_back(std::move(instance));
    }
    return granted;
}

// The ceilings that no slot purchase passes.
std::optional<wire::InventoryHardLimits> FetchInventoryHardLimit(Context& context, const protocol::Nothing&)
{
    const auto& limits = context.content.inventoryHardLimits;
    // `at` throws on a missing key, so the content must define all three limits.
    return wire::InventoryHardLimits{limits.at("Material"), limits.at("Gear"), limits.at("Character")};
}

// Raises one inventory's cap by the configured slots for the configured price, never past its hard limit.
std::optional<wire::ItemInstance> PurchaseInventorySlot(Context& context,
                                                        const wire::PurchaseInventorySlotArguments& arguments)
{
    const auto& type = args::Limit("LimitType", arguments.LimitType, 16);
    // This lookup also validates the client's text, so the item id below is built only from a
    // configured type.
    const auto hard = context.content.inventoryHardLimits.find(type);
    if (hard == context.content.inventoryHardLimits.end())
        Refuse(ErrorCode::InvalidArguments, "LimitType must be Material, Gear or Character.");
    const auto& purchase = context.content.slotPurchase;
    const std::string itemId = "Limit_" + type + "Cap";
    const auto current = context.inventory.Stack(context.playerId, itemId);
    // Having no cap item and having one without uses both count as 0 slots bought.
    const std::int64_t owned = current ? current->remainingUses.value_or(0) : 0;
    if (owned >= hard->second)
        Refuse(ErrorCode::InvalidRequest, fmt::format("Your {} inventory cannot grow any further.", type));
    Ledger ledger(context);
    if (ledger.Balance(purchase.currency) < purchase.price)
        Refuse(ErrorCode::InsufficientFunds, "Insufficient funds");
    ledger.Change(purchase.currency, -purchase.price);
    // The last purchase may be cut short: with a hard limit of 100, 95 owned and 10 slots per
    // purchase, it grants 5 for the full price.
    return ledger.Grant(itemId, std::min(purchase.slots, hard->second - owned), {});
}

} // namespace tavorin::service::functions
