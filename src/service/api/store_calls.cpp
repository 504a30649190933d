/*
 * Lists a store, sells catalog items for virtual currency and redeems coupons. A purchase or
 * redemption first validates the request against the content, then records the purchase or claim,
 * and last moves currency or items. Refuse does not return, so the lines after a refusal can rely
 * on what it tested. Keep new checks ahead of the first recorded change.
 */
#include "service/api/store_calls.h"

#include "service/economy/ledger.h"
#include "service/economy/store_rules.h"

#include <boost/json.hpp>
#include <fmt/format.h>

namespace tavorin::service {

namespace json = boost::json;
using protocol::ErrorCode;

namespace {

constexpr const char* catalogVersion = "main";

json::object Prices(const std::map<std::string, std::int64_t>& amounts)
{
    json::object prices;
    for (const auto& [code, amount] : amounts)
        prices[code] = amount;
    return prices;
}

// An empty version passes, so clients may leave it out; any other text must equal the one catalog
// version.
void CheckCatalogVersion(const json::object& arguments)
{
    auto version = args::OptionalText(arguments, "CatalogVersion", 64);
    if (!version.empty() && version != catalogVersion)
        Refuse(ErrorCode::InvalidArguments, fmt::format("no catalog version {}", version));
}

// With an empty storeId the item is checked against the catalog alone; with a store named, that
// store must also list it. The result refers to the loaded content and is not a copy.
const CatalogItem& ItemOnSale(Context& context, const std::string& storeId, const std::string& itemId)
{
    const auto& item = KnownItem(context, itemId);
    if (!storeId.empty()) {
        const auto* store = context.content.FindStore(storeId);
        if (store == nullptr)
            Refuse(ErrorCode::InvalidArguments, fmt::format("no store {}", storeId));
        if (std::ranges::find(store->itemIds, itemId) == store->itemIds.end())
            Refuse(ErrorCode::InvalidArguments, fmt::format("store {} does not sell {}", storeId, itemId));
    }
    return item;
}

} // namespace

json::value GetStoreItems(Context& context, const json::object& arguments)
{
    CheckCatalogVersion(arguments);
    auto storeId = args::Text(arguments, "StoreId", 64);
    const auto* store = context.content.FindStore(storeId);
    if (store == nullptr)
        Refuse(ErrorCode::InvalidArguments, fmt::format("no store {}", storeId));
    json::array items;
    // DisplayPosition is the index in the store's own list, so the first item has position 0.
    for (std::size_t position = 0; position < store->itemIds.size(); ++position) {
        const auto& item = *context.content.Item(store->itemIds[position]);
        items.push_back({{"ItemId", item.itemId},
                         {"VirtualCurrencyPrices", Prices(item.prices)},
                         {"RealCurrencyPrices", Prices(item.realPrices)},
                         {"DisplayPosition", position}});
    }
    return json::object{{"StoreId", store->storeId},
                        {"CatalogVersion", catalogVersion},
                        {"Store", items},
                        {"MarketingData", {{"DisplayName", store->displayName}, {"Description", store->description}}},
                        {"Source", "Store"}};
}

json::value PurchaseItem(Context& context, const json::object& arguments)
{
    CheckCatalogVersion(arguments);
    auto itemId = args::Text(arguments, "ItemId", 64);
    auto storeId = args::OptionalText(arguments, "StoreId", 64);
    auto code = args::Text(arguments, "VirtualCurrency", 2);
    // The lower bound of 0 matters for the charge below: a negative price would turn into a credit
    // once negated. The upper bound keeps the negation from overflowing.
    auto price = args::Integer(arguments, "Price", 0, 2147483647);
    const auto& item = ItemOnSale(context, storeId, itemId);
    auto asked = item.prices.find(code);
    if (asked == item.prices.end())
        Refuse(ErrorCode::InvalidArguments, fmt::format("{} is not sold for {}", itemId, code));
    // The client states the price it showed the player. If the catalog says 120 and the client
    // sends 100, the purchase is refused instead of charging an amount the player did not see.
    if (asked->second != price)
        Refuse(ErrorCode::InvalidArguments, fmt::format("{} costs {} {}, not {}", itemId, asked->second, code, price));
    CountPurchase(context, item);
    // The ledger takes a signed change, so a price of 120 is passed as -120.
    Ledger(context).Change(code, -price);
    return json::object{{"Items", Deliver(context, item)}};
}

json::value RedeemCoupon(Context& context, const json::object& arguments)
{
    auto code = args::Text(arguments, "CouponCode", 64);
    const auto* coupon = context.content.FindCoupon(code);
    if (coupon == nullptr)
        Refuse(ErrorCode::UnknownCoupon, "no such coupon code");
    // Claim tests and marks in one step, and a false result means this player already holds the
    // mark. The "coupon:" prefix keeps coupon codes apart from other keys claimed through the same
    // grants.
    if (!context.grants.Claim(context.playerId, "coupon:" + code, context.now))
        Refuse(ErrorCode::CouponAlreadyUsed, "the coupon was already redeemed");
    Ledger ledger(context);
    json::array granted;
    // The results are collected in the order in which the coupon lists its items.
    for (const auto& grant : coupon->items)
        granted.push_back(ledger.GrantItem(grant.itemId, grant.count, grant.customData));
    return json::object{{"GrantedItems", granted}};
}

} // namespace tavorin::service
