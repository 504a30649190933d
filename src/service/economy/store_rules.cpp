/*
 * Holds the steps a purchase is made of: finding the item, reading its price, counting it against
 * its limit and delivering it. CountPurchase and LimitState both take the period from PeriodStart
 * at context.now, so the tally shown is the one enforced. Nothing here charges a price;
 * SinglePrice only reports it, and taking the payment is left to the caller.
 */
#include "service/economy/store_rules.h"

#include "service/economy/ledger.h"
#include "service/economy/purchase_periods.h"

#include <boost/json.hpp>
#include <fmt/format.h>

namespace tavorin::service {

namespace json = boost::json;
using protocol::ErrorCode;

json::object StartingCustomData(const CatalogItem& item)
{
    // Numbers are kept as texts, and the two ids start as a single blank, not as an empty text.
    if (item.itemClass == "character")
        return {{"xpTotalKey", "0"}, {"awakenKey", "0"}, {"tierKey", "1"}, {"weaponId", " "}, {"accessoryId", " "}};
    if (item.itemClass == "weapon" || item.itemClass == "accessory")
        return {{"xpTotalKey", "0"}, {"awakenKey", "0"}};
    return {};
}

void CountPurchase(Context& context, const CatalogItem& item, std::int64_t count)
{
    const auto* limit = context.content.Limit(item.itemId);
    if (limit == nullptr)
        return;
    auto since = PeriodStart(limit->type, context.now);
    auto tally = context.tallies.Tally(context.playerId, item.itemId, since);
    // The whole request must fit: with 3 tallied and a maximum of 5, a count of 2 passes and a
    // count of 3 is refused with the tally unchanged.
    if (tally + count > limit->maxLimit)
        Refuse(ErrorCode::InvalidRequest, "You have reached the purchase limit for this item.");
    context.tallies.Set(context.playerId, item.itemId, since, tally + count);
}

protocol::functions::PurchaseLimit LimitState(Context& context, const PurchaseLimit& limit)
{
    return {limit.itemId, limit.type,
            context.tallies.Tally(context.playerId, limit.itemId, PeriodStart(limit.type, context.now)),
            limit.maxLimit};
}

std::vector<protocol::functions::PurchaseLimit> LimitInfo(Context& context, const std::string& itemId)
{
    std::vector<protocol::functions::PurchaseLimit> limits;
    if (const auto* limit = context.content.Limit(itemId))
        limits.push_back(LimitState(context, *limit));
    return limits;
}

json::array Deliver(Context& context, const CatalogItem& item)
{
    Ledger ledger(context);
    json::array granted;
    if (item.bundleItems.empty() && item.bundleCurrencies.empty()) {
        granted.push_back(ledger.GrantItem(item.itemId, 1, StartingCustomData(item)));
        return granted;
    }
    // This record exists only in the answer: its instance id is made here and no inventory row is
    // written for it.
    json::object bundle{{"ItemId", item.itemId},
                        {"ItemInstanceId", NewId()},
                        {"ItemClass", item.itemClass},
                        {"DisplayName", item.displayName},
                        {"PurchaseDate", IsoTime(context.now)},
                        {"BundleContents", json::array(item.bundleItems.begin(), item.bundleItems.end())},
                        {"CustomData", json::object{}}};
    granted.push_back(std::move(bundle));
    for (const auto& id : item.bundleItems) {
        const auto* content = context.content.Item(id);
        auto instance = ledger.GrantItem(id, 1, StartingCustomData(*content));
        // Holds the bundle's catalog id, not the instance id made above, and is added to the
        // answer after the grant.
        instance["BundleParent"] = item.itemId;
        granted.push_back(std::move(instance));
    }
    // Currencies change the balances but do not appear in the returned list.
    for (const auto& [code, amount] : item.bundleCurrencies)
        ledger.Change(code, amount);
    return granted;
}

const CatalogItem& KnownItem(Context& context, const std::string& itemId)
{
    const auto* item = context.content.Item(itemId);
    if (item == nullptr)
        Refuse(ErrorCode::InvalidArguments, fmt::format("item {} is not in the catalog", itemId));
    // Relies on Refuse not returning, since `item` would be null here.
    return *item;
}

std::pair<std::string, std::int64_t> SinglePrice(const CatalogItem& item)
{
    // An item with several prices is refused just like one with none, as no single price could be
    // named.
    if (item.prices.size() != 1)
        Refuse(ErrorCode::InvalidArguments, fmt::format("{} is not sold for virtual currency", item.itemId));
    return *item.prices.begin();
}

} // namespace tavorin::service
