/*
 * Applies the currency changes and item grants that the game asks for, and reports the inventory
 * ceilings. AddCurrency and RemoveCurrency differ only in the sign they pass to Move, and both
 * currency and items go through Ledger.
 */
#include "service/economy/ledger.h"
#include "service/functions/functions.h"

#include <boost/json.hpp>

namespace tavorin::service::functions {

namespace json = boost::json;

namespace {

// The server trusts the game in these: any valid code and positive amount is moved.
Result Move(Context& context, const json::object& arguments, int sign)
{
    auto code = args::Text(arguments, "VirtualCurrency", 2);
    // The lower bound of 1 leaves the direction to sign alone; a negative amount would turn an
    // addition into a removal.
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
    // A repeated id is granted again, one at a time, and gets its own entry in the answer.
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

} // namespace tavorin::service::functions
