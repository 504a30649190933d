#include "service/api/store_calls.h"

#include "service/api/call_table.h"
#include "service/economy/ledger.h"
#include "service/economy/store_rules.h"

#include <algorithm>
#include <boost/json.hpp>
#include <fmt/format.h>

namespace tavorin::service {

namespace json = boost::json;
using protocol::ErrorCode;
using namespace protocol::calls;

namespace {

constexpr const char* catalogVersion = "main";

void CheckCatalogVersion(const std::optional<std::string>& given)
{
    const auto version = args::Limit("CatalogVersion", given.value_or(""), 64);
    if (!version.empty() && version != catalogVersion)
        Refuse(ErrorCode::InvalidArguments, fmt::format("no catalog version {}", version));
}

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

GetStoreItemsResult GetStoreItems(Context& context, const GetStoreItemsArguments& arguments)
{
    CheckCatalogVersion(arguments.CatalogVersion);
    const auto& storeId = args::Limit("StoreId", arguments.StoreId, 64);
    const auto* store = context.content.FindStore(storeId);
    if (store == nullptr)
        Refuse(ErrorCode::InvalidArguments, fmt::format("no store {}", storeId));
    GetStoreItemsResult result{store->storeId, catalogVersion, {}, {store->displayName, store->description}, "Store"};
    for (std::size_t position = 0; position < store->itemIds.size(); ++position) {
        const auto& item = *context.content.Item(store->itemIds[position]);
        result.Store.push_back({item.itemId, item.prices, item.realPrices, position});
    }
    return result;
}

PurchaseItemResult PurchaseItem(Context& context, const PurchaseItemArguments& arguments)
{
    CheckCatalogVersion(arguments.CatalogVersion);
    const auto& itemId = args::Limit("ItemId", arguments.ItemId, 64);
    const auto storeId = args::Limit("StoreId", arguments.StoreId.value_or(""), 64);
    const auto& code = args::Limit("VirtualCurrency", arguments.VirtualCurrency, 2);
    auto price = args::Range("Price", arguments.Price, 0, 2147483647);
    const auto& item = ItemOnSale(context, storeId, itemId);
    auto asked = item.prices.find(code);
    if (asked == item.prices.end())
        Refuse(ErrorCode::InvalidArguments, fmt::format("{} is not sold for {}", itemId, code));
    if (asked->second != price)
        Refuse(ErrorCode::InvalidArguments, fmt::format("{} costs {} {}, not {}", itemId, asked->second, code, price));
    CountPurchase(context, item);
    Ledger(context).Change(code, -price);
    PurchaseItemResult result;
    for (const auto& granted : Deliver(context, item))
        result.Items.push_back(granted.as_object());
    return result;
}

RedeemCouponResult RedeemCoupon(Context& context, const RedeemCouponArguments& arguments)
{
    const auto& code = args::Limit("CouponCode", arguments.CouponCode, 64);
    const auto* coupon = context.content.FindCoupon(code);
    if (coupon == nullptr)
        Refuse(ErrorCode::UnknownCoupon, "no such coupon code");
    if (!context.grants.Claim(context.playerId, "coupon:" + code, context.now))
        Refuse(ErrorCode::CouponAlreadyUsed, "the coupon was already redeemed");
    Ledger ledger(context);
    RedeemCouponResult result;
    for (const auto& grant : coupon->items)
        result.GrantedItems.push_back(ledger.GrantItem(grant.itemId, grant.count, grant.customData));
    return result;
}

void RegisterStoreCalls(CallTable& table)
{
    table.Add<protocol::calls::GetStoreItems>(GetStoreItems);
    table.Add<protocol::calls::PurchaseItem>(PurchaseItem);
    table.Add<protocol::calls::RedeemCoupon>(RedeemCoupon);
}

} // namespace tavorin::service
