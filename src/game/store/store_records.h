#pragma once

#include "protocol/calls/store.h"

#include <boost/json/object.hpp>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace HalvernCore::HVPlayFab {

/// What a catalog item's bundle grants.
struct CatalogItemBundleInfo {
    std::vector<std::string> BundledItems;
    std::vector<std::string> BundledResultTables;
    std::map<std::string, std::uint32_t> BundledVirtualCurrencies;
};

/// What opening a catalog container grants.
struct CatalogItemContainerInfo {
    std::vector<std::string> ItemContents;
    std::string KeyItemId;
    std::vector<std::string> ResultTableContents;
    std::map<std::string, std::uint32_t> VirtualCurrencyContents;
};

/// One item of the backend catalog, as the shop reads it.
struct CatalogItem {
    std::string ItemId;
    std::string ItemClass;
    std::string DisplayName;
    std::string Description;
    /// A JSON object as text, or empty.
    std::string CustomData;
    std::vector<std::string> Tags;
    std::map<std::string, std::uint32_t> VirtualCurrencyPrices;
    std::map<std::string, std::uint32_t> RealCurrencyPrices;
    std::optional<CatalogItemBundleInfo> Bundle;
    std::optional<CatalogItemContainerInfo> Container;
    std::string CatalogVersion;
    /// Grants of a stackable item add uses to one instance.
    bool IsStackable = false;

    /// Absent or ill-typed members keep their defaults.
    static CatalogItem FromJson(const boost::json::object& json);

    /// Whether a tag ("Once", "Daily", "Weekly" or "Monthly") limits how often the item is sold.
    bool HasPurchaseLimit() const;
};

/// One item of a store listing, at the store's price.
struct StoreItem {
    std::string ItemId;
    std::map<std::string, std::uint32_t> VirtualCurrencyPrices;
    std::map<std::string, std::uint32_t> RealCurrencyPrices;
    boost::json::object CustomData;
    std::optional<std::uint32_t> DisplayPosition;

    static StoreItem From(const tavorin::protocol::calls::StoreListing& listing);
};

struct StoreMarketingModel {
    std::string DisplayName;
    std::string Description;
    boost::json::value Metadata;
};

/// A loaded store: its items in listing order and its marketing texts.
struct GetStoreItemsResult {
    std::string StoreId;
    std::string CatalogVersion;
    std::vector<StoreItem> Store;
    StoreMarketingModel MarketingData;
    std::string Source;

    static GetStoreItemsResult From(const tavorin::protocol::calls::GetStoreItemsResult& answer);
};

/// The catalog answer, in catalog order.
struct GetCatalogItemsResult {
    std::vector<CatalogItem> Catalog;
};

} // namespace HalvernCore::HVPlayFab
