#pragma once

#include "protocol/calls/inventory.h"
#include "protocol/function.h"

#include <boost/describe/class.hpp>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavorin::protocol::calls {

struct GetStoreItemsArguments {
    std::string StoreId;
    /// Only "main" exists; left out means it.
    std::optional<std::string> CatalogVersion;
};
BOOST_DESCRIBE_STRUCT(GetStoreItemsArguments, (), (StoreId, CatalogVersion))

struct StoreListing {
    std::string ItemId;
    std::map<std::string, std::int64_t> VirtualCurrencyPrices;
    /// Real prices in hundredths of the currency.
    std::map<std::string, std::int64_t> RealCurrencyPrices;
    std::uint64_t DisplayPosition = 0;
};
BOOST_DESCRIBE_STRUCT(StoreListing, (), (ItemId, VirtualCurrencyPrices, RealCurrencyPrices, DisplayPosition))

struct StoreMarketing {
    std::string DisplayName;
    std::string Description;
};
BOOST_DESCRIBE_STRUCT(StoreMarketing, (), (DisplayName, Description))

struct GetStoreItemsResult {
    std::string StoreId;
    std::string CatalogVersion;
    /// In listing order.
    std::vector<StoreListing> Store;
    StoreMarketing MarketingData;
    std::string Source;
};
BOOST_DESCRIBE_STRUCT(GetStoreItemsResult, (), (StoreId, CatalogVersion, Store, MarketingData, Source))

struct GetStoreItems : Call<GetStoreItemsArguments, GetStoreItemsResult> {
    static constexpr std::string_view name = "GetStoreItems";
};

struct PurchaseItemArguments {
    std::string ItemId;
    /// The store that sells it; any item of the catalog when left out.
    std::optional<std::string> StoreId;
    std::string VirtualCurrency;
    /// Must be the item's price in that currency.
    std::int64_t Price = 0;
    std::optional<std::string> CatalogVersion;
};
BOOST_DESCRIBE_STRUCT(PurchaseItemArguments, (), (ItemId, StoreId, VirtualCurrency, Price, CatalogVersion))

struct PurchaseItemResult {
    /// The item, or a bundle followed by its contents.
    std::vector<ItemInstance> Items;
};
BOOST_DESCRIBE_STRUCT(PurchaseItemResult, (), (Items))

struct PurchaseItem : Call<PurchaseItemArguments, PurchaseItemResult> {
    static constexpr std::string_view name = "PurchaseItem";
};

struct RedeemCouponArguments {
    std::string CouponCode;
};
BOOST_DESCRIBE_STRUCT(RedeemCouponArguments, (), (CouponCode))

struct RedeemCouponResult {
    std::vector<ItemInstance> GrantedItems;
};
BOOST_DESCRIBE_STRUCT(RedeemCouponResult, (), (GrantedItems))

struct RedeemCoupon : Call<RedeemCouponArguments, RedeemCouponResult> {
    static constexpr std::string_view name = "RedeemCoupon";
};

} // namespace tavorin::protocol::calls
