#include "protocol/functions/store.h"
#include "service/economy/ledger.h"
#include "service/economy/real_purchases.h"
#include "service/economy/store_rules.h"
#include "service/functions/store/functions.h"

#include <algorithm>
#include <boost/json.hpp>
#include <fmt/format.h>

namespace tavorin::service::functions {

namespace json = boost::json;
using protocol::ErrorCode;

namespace {

constexpr const char* energyStore = "energy_shop";

bool SoldIn(const Store& store, const std::string& itemId)
{
    return std::ranges::find(store.itemIds, itemId) != store.itemIds.end();
}

/// Takes `cost` of `code`; a short balance is refused as every purchase refuses it, "Insufficient funds".
void Pay(Context& context, const std::string& code, std::int64_t cost)
{
    Ledger ledger(context);
    if (ledger.Balance(code) < cost)
        Refuse(ErrorCode::InsufficientFunds, "Insufficient funds");
    ledger.Change(code, -cost);
}

// A real-money purchase is registered against its limit once per validated receipt, never more.
void RegisterRealPurchase(Context& context, const CatalogItem& item)
{
    if (item.realPrices.empty())
        Refuse(ErrorCode::InvalidArguments, fmt::format("{} is not sold for real money", item.itemId));
    const std::string key = "registered:" + item.itemId;
    const auto registered = context.tallies.Tally(context.playerId, key, 0);
    if (registered >= RealPurchases(context, item.itemId))
        Refuse(ErrorCode::InvalidRequest, fmt::format("No purchase of {} is waiting to be counted.", item.displayName));
    CountPurchase(context, item);
    context.tallies.Set(context.playerId, key, 0, registered + 1);
}

// The receipt's check granted a pack bought for real money as a closed container; counting it opens one, so the
// player gets its contents from this call. Anything else was granted whole by the check.
json::array OpenBoughtPack(Context& context, const CatalogItem& item)
{
    if (item.containerItems.empty() && item.containerCurrencies.empty())
        return {};
    const auto box = context.inventory.Stack(context.playerId, item.itemId);
    if (!box)
        return {};
    return Ledger(context).OpenContainer(*box, item).at("GrantedItems").as_array();
}

std::vector<json::object> Instances(const json::array& granted)
{
    std::vector<json::object> instances;
    for (const auto& instance : granted)
        instances.push_back(instance.as_object());
    return instances;
}

} // namespace

// An energy refill of the energy store for its gem price; answers the gems spent and what was added.
std::optional<json::object> PurchaseEnergy(Context& context, const protocol::functions::ItemArguments& arguments)
{
    const auto& item = KnownItem(context, args::Limit("ItemId", arguments.ItemId, 64));
    const auto* store = context.content.FindStore(energyStore);
    if (store == nullptr || !SoldIn(*store, item.itemId) || item.bundleCurrencies.empty())
        Refuse(ErrorCode::InvalidArguments, fmt::format("{} is not an energy refill", item.itemId));
    const auto [code, price] = SinglePrice(item);
    CountPurchase(context, item);
    Pay(context, code, price);
    json::object answer{{"Cost", price}};
    Ledger ledger(context);
    for (const auto& [granted, amount] : item.bundleCurrencies) {
        ledger.Change(granted, amount);
        answer[granted] = amount;
    }
    return answer;
}

// A quantity of one material that a store sells, at its price for each unit, counted against its limit.
std::optional<protocol::functions::LimitedPurchaseResult>
BulkPurchase(Context& context, const protocol::functions::BulkPurchaseArguments& arguments)
{
    const auto& item = KnownItem(context, args::Limit("ItemId", arguments.ItemId, 64));
    const auto quantity = args::Range("Qty", arguments.Qty, 1, 999);
    if (!item.stackable ||
        std::ranges::none_of(context.content.stores, [&](const Store& s) { return SoldIn(s, item.itemId); }))
        Refuse(ErrorCode::InvalidArguments, fmt::format("{} is not sold by quantity", item.itemId));
    const auto [code, price] = SinglePrice(item);
    CountPurchase(context, item, quantity);
    Pay(context, code, price * quantity);
    std::vector<json::object> granted{Ledger(context).GrantItem(item.itemId, quantity, {})};
    return protocol::functions::LimitedPurchaseResult{std::move(granted), LimitInfo(context, item.itemId)};
}

// A limited item bought for virtual currency, a real-money purchase counted once its receipt was validated, or a
// free item given once per period. Answers what was granted and the item's tally after the call.
std::optional<protocol::functions::LimitedPurchaseResult>
PurchaseWithLimits(Context& context, const protocol::functions::PurchaseWithLimitsArguments& arguments)
{
    const auto& item = KnownItem(context, args::Limit("ItemId", arguments.ItemId, 64));
    const auto& type = args::Limit("PurchaseLimitType", arguments.PurchaseLimitType, 16);
    if (context.content.Limit(item.itemId) == nullptr)
        Refuse(ErrorCode::InvalidArguments, fmt::format("{} has no purchase limit", item.itemId));
    json::array granted;
    if (type == "VirtualCurrency") {
        const auto [code, price] = SinglePrice(item);
        CountPurchase(context, item);
        Pay(context, code, price);
        granted = Deliver(context, item);
    } else if (type == "RealWorld") {
        RegisterRealPurchase(context, item);
        granted = OpenBoughtPack(context, item);
    } else if (type == "Free") {
        if (!item.prices.empty() || !item.realPrices.empty())
            Refuse(ErrorCode::InvalidArguments, fmt::format("{} is not free", item.itemId));
        CountPurchase(context, item);
        granted = Deliver(context, item);
    } else {
        Refuse(ErrorCode::InvalidArguments, "PurchaseLimitType must be VirtualCurrency, RealWorld or Free.");
    }
    return protocol::functions::LimitedPurchaseResult{Instances(granted), LimitInfo(context, item.itemId)};
}

} // namespace tavorin::service::functions
