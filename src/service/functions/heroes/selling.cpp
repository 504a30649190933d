#include "service/economy/ledger.h"
#include "service/functions/heroes/functions.h"

#include <boost/json.hpp>
#include <fmt/format.h>
#include <set>

namespace tavorin::service::functions {

namespace json = boost::json;
using protocol::ErrorCode;

namespace {

constexpr std::int64_t maxQuantity = 2147483647;

using Earnings = std::map<std::string, std::int64_t>;

/// Takes `quantity` units of one of the caller's items (all its uses when `quantity` is empty) and adds the
/// catalog's sell prices for them to `earned`.
void SellOne(Context& context, const std::string& instanceId, std::optional<std::int64_t> quantity, Earnings& earned)
{
    auto item = context.inventory.Owned(context.playerId, instanceId);
    if (!item)
        Refuse(ErrorCode::ItemNotOwned, "you do not own this item");
    const auto* entry = context.content.Item(item->itemId);
    if (entry == nullptr || entry->sellPrices.empty())
        Refuse(ErrorCode::InvalidArguments, fmt::format("{} cannot be sold", item->itemId));
    std::int64_t held = item->remainingUses.value_or(1);
    std::int64_t count = quantity.value_or(held);
    if (count < 1 || count > held)
        Refuse(ErrorCode::InsufficientFunds, "you do not hold that many of this item");
    if (item->remainingUses && count < held)
        context.inventory.SetUses(instanceId, held - count);
    else
        context.inventory.Remove(instanceId);
    for (const auto& [code, price] : entry->sellPrices) {
        if (price > 0 && count > maxQuantity / price)
            Refuse(ErrorCode::InvalidArguments, "the sale is worth more than a balance can hold");
        earned[code] += price * count;
    }
}

/// Pays the earnings and answers them as the game reads them: currency code to the amount, as text.
wire::SaleEarnings Pay(Context& context, const Earnings& earned)
{
    Ledger ledger(context);
    wire::SaleEarnings answer;
    for (const auto& [code, amount] : earned) {
        ledger.Change(code, amount);
        answer[code] = std::to_string(amount);
    }
    return answer;
}

} // namespace

// Sells `Qty` units of one item: a counted item loses that many uses, any other item is sold whole (Qty 1).
std::optional<wire::SaleEarnings> Sell(Context& context, const wire::SellArguments& arguments)
{
    const auto& instanceId = args::Limit("ItemInstanceId", arguments.ItemInstanceId, 32);
    auto quantity = args::Range("Qty", arguments.Qty, 1, maxQuantity);
    Earnings earned;
    SellOne(context, instanceId, quantity, earned);
    return Pay(context, earned);
}

// Sells every listed item whole, all or none: one item the caller cannot sell refuses the lot.
std::optional<wire::SaleEarnings> MultiSell(Context& context, const wire::MultiSellArguments& arguments)
{
    const auto& ids = args::Limit("ItemIds", arguments.ItemIds, 100);
    if (ids.empty())
        Refuse(ErrorCode::InvalidArguments, "argument ItemIds is empty");
    if (std::set<std::string>(ids.begin(), ids.end()).size() != ids.size())
        Refuse(ErrorCode::InvalidArguments, "argument ItemIds lists an item twice");
    Earnings earned;
    for (const auto& id : ids)
        SellOne(context, id, std::nullopt, earned);
    return Pay(context, earned);
}

} // namespace tavorin::service::functions
