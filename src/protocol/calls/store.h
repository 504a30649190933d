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

/// A store receipt from an Android phone: the purchase data exactly as the store signed it, and its signature.
struct ValidateGooglePlayPurchaseArguments {
    /// The product's ISO 4217 code as the store priced it.
    std::string CurrencyCode;
    /// The price paid in hundredths of that currency.
    std::uint32_t PurchasePrice = 0;
    std::string ReceiptJson;
    /// base64 of the store's signature over ReceiptJson.
    std::string Signature;
};
BOOST_DESCRIBE_STRUCT(ValidateGooglePlayPurchaseArguments, (), (CurrencyCode, PurchasePrice, ReceiptJson, Signature))

/// A store receipt from an iPhone: the receipt data as the store gave it (the same signed purchase data).
struct ValidateIOSReceiptArguments {
    std::string CurrencyCode;
    std::int32_t PurchasePrice = 0;
    std::string ReceiptData;
};
BOOST_DESCRIBE_STRUCT(ValidateIOSReceiptArguments, (), (CurrencyCode, PurchasePrice, ReceiptData))

/// What a validated receipt paid: the product and the instances granted for it (a bundle followed by its contents).
struct ValidatePurchaseResult {
    std::string ProductId;
    std::vector<ItemInstance> Items;
};
BOOST_DESCRIBE_STRUCT(ValidatePurchaseResult, (), (ProductId, Items))

/// Checks a receipt's signature and grants its product once; a receipt seen before or not signed by the store is
/// refused.
struct ValidateGooglePlayPurchase : Call<ValidateGooglePlayPurchaseArguments, ValidatePurchaseResult> {
    static constexpr std::string_view name = "ValidateGooglePlayPurchase";
};
struct ValidateIOSReceipt : Call<ValidateIOSReceiptArguments, ValidatePurchaseResult> {
    static constexpr std::string_view name = "ValidateIOSReceipt";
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
