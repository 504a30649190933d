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
Result Move(Context& context, const json::object& arguments, int sign)
{
    auto code = args::Text(arguments, "VirtualCurrency", 2);
    auto amount = args::Integer(arguments, "Amount", 1, 2147483647);
    auto balance = Ledger(context).Change(code, sign * amount);
    return json::object{{"VirtualCurrency", code}, {"BalanceChange", sign * amount}, {"Balance", balance}};
}

} // namespace

Result AddCurrency(Context& context, const json::object& arguments)
{
    return Move(context, arguments, 1);
}

Result RemoveCurrency(Context& context, const json::object& arguments)
{
    return Move(context, arguments, -1);
}

Result AddItem(Context& context, const json::object& arguments)
{
    auto ids = args::TextList(arguments, "ItemIds", 50);
    Ledger ledger(context);
    json::array granted;
    for (const auto& id : ids) {
        auto instance = ledger.GrantItem(id, 1, {});
        instance["Result"] = true;
        granted.push_back(std::move(instance));
    }
    return granted;
}

} // namespace tavorin::service::functions

namespace tavorin::service::functions {

// The ceilings that no slot purchase passes.
Result FetchInventoryHardLimit(Context& context, const boost::json::object&)
{
    const auto& limits = context.content.inventoryHardLimits;
    return boost::json::object{
        {"Material", limits.at("Material")}, {"Gear", limits.at("Gear")}, {"Character", limits.at("Character")}};
}

// Raises one inventory's cap by the configured slots for the configured price, never past its hard limit.
Result PurchaseInventorySlot(Context& context, const boost::json::object& arguments)
{
    const auto type = args::Text(arguments, "LimitType", 16);
    const auto hard = context.content.inventoryHardLimits.find(type);
    if (hard == context.content.inventoryHardLimits.end())
        Refuse(ErrorCode::InvalidArguments, "LimitType must be Material, Gear or Character.");
    const auto& purchase = context.content.slotPurchase;
    const std::string itemId = "Limit_" + type + "Cap";
    const auto current = context.inventory.Stack(context.playerId, itemId);
    const std::int64_t owned = current ? current->remainingUses.value_or(0) : 0;
    if (owned >= hard->second)
        Refuse(ErrorCode::InvalidRequest, fmt::format("Your {} inventory cannot grow any further.", type));
    Ledger ledger(context);
    if (ledger.Balance(purchase.currency) < purchase.price)
        Refuse(ErrorCode::InsufficientFunds, fmt::format("You need {} gems to expand your inventory.", purchase.price));
    ledger.Change(purchase.currency, -purchase.price);
    return ledger.GrantItem(itemId, std::min(purchase.slots, hard->second - owned), {});
}

} // namespace tavorin::service::functions
