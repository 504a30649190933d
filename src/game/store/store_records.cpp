/*
 * Turns catalog JSON and the protocol's typed store answers into the shop's records, dropping
 * values that do not fit instead of failing. CatalogItem::FromJson reads an item member by member
 * through the small helpers above it, which give an empty result for a missing or ill-typed
 * member. GetStoreItemsResult::From copies a store answer and hands each listing to
 * StoreItem::From. Both routes keep prices as unsigned 32-bit amounts, each filtered by its own
 * Amounts overload.
 */
#include "game/store/store_records.h"

#include "engine/assets/json.h"

#include <algorithm>
#include <boost/json.hpp>

namespace HalvernCore::HVPlayFab {

namespace json = boost::json;

namespace {

std::string Text(const json::object& object, std::string_view key)
{
    const auto* value = object.if_contains(key);
    return value && value->is_string() ? std::string(value->get_string()) : std::string();
}

std::vector<std::string> Texts(const json::object& object, std::string_view key)
{
    std::vector<std::string> texts;
    if (const auto* list = object.if_contains(key); list && list->is_array())
        for (const auto& entry : list->get_array())
            if (entry.is_string())
                texts.emplace_back(entry.get_string());
    return texts;
}

// Entries are checked one by one, so a bad amount costs only its own code: 250 is kept, while -1,
// 4294967296, 2.5 and the string "250" are left out. The range test must come before the cast,
// which would turn 4294967296 into 0.
std::map<std::string, std::uint32_t> Amounts(const json::object& object, std::string_view key)
{
    std::map<std::string, std::uint32_t> amounts;
    if (const auto* map = object.if_contains(key); map && map->is_object())
        for (const auto& entry : map->get_object())
            if (entry.value().is_int64() && entry.value().get_int64() >= 0 &&
                entry.value().get_int64() <= std::numeric_limits<std::uint32_t>::max())
                amounts[std::string(entry.key())] = static_cast<std::uint32_t>(entry.value().get_int64());
    return amounts;
}

// The pointer leads into the given object, so it must not be used after that object is changed or
// gone.
const json::object* Object(const json::object& object, std::string_view key)
{
    const auto* value = object.if_contains(key);
    return value ? value->if_object() : nullptr;
}

} // namespace

bool CatalogItem::HasPurchaseLimit() const
{
    // Tags compare exactly, case included: "Daily" counts, "daily" does not.
    return std::ranges::any_of(Tags, [](const std::string& tag) {
        return tag == "Once" || tag == "Monthly" || tag == "Weekly" || tag == "Daily";
    });
}

CatalogItem CatalogItem::FromJson(const json::object& object)
{
    CatalogItem item;
    item.ItemId = Text(object, "ItemId");
    item.ItemClass = Text(object, "ItemClass");
    item.DisplayName = Text(object, "DisplayName");
    item.Description = Text(object, "Description");
    // Text is kept as it stands, without a check that it parses, and an object is serialized back
    // to text. Other kinds, null included, give an empty string.
    if (const auto* custom = object.if_contains("CustomData"))
        item.CustomData = custom->is_string()   ? std::string(custom->get_string())
                          : custom->is_object() ? json::serialize(*custom)
                                                : std::string();
    item.Tags = Texts(object, "Tags");
    item.VirtualCurrencyPrices = Amounts(object, "VirtualCurrencyPrices");
    item.RealCurrencyPrices = Amounts(object, "RealCurrencyPrices");
    // An empty "Bundle" object still sets the optional, with empty lists; only a missing or
    // non-object one leaves it unset.
    if (const auto* bundle = Object(object, "Bundle"))
        item.Bundle = CatalogItemBundleInfo{Texts(*bundle, "BundledItems"), Texts(*bundle, "BundledResultTables"),
                                            Amounts(*bundle, "BundledVirtualCurrencies")};
    // The values go in by position. ItemContents and ResultTableContents share a type, so swapping
    // them would still compile.
    if (const auto* box = Object(object, "Container"))
        item.Container =
            CatalogItemContainerInfo{Texts(*box, "ItemContents"), Text(*box, "KeyItemId"),
                                     Texts(*box, "ResultTableContents"), Amounts(*box, "VirtualCurrencyContents")};
    item.CatalogVersion = Text(object, "CatalogVersion");
    if (const auto* stackable = object.if_contains("IsStackable"); stackable && stackable->is_bool())
        item.IsStackable = stackable->get_bool();
    return item;
}

namespace {

// Applies the rule of the JSON overload to amounts already typed: a negative or too large one
// loses its entry, and the other codes stay.
std::map<std::string, std::uint32_t> Amounts(const std::map<std::string, std::int64_t>& given)
{
    std::map<std::string, std::uint32_t> amounts;
    for (const auto& [code, amount] : given)
        if (amount >= 0 && amount <= std::numeric_limits<std::uint32_t>::max())
            amounts[code] = static_cast<std::uint32_t>(amount);
    return amounts;
}

} // namespace

StoreItem StoreItem::From(const tavorin::protocol::calls::StoreListing& listing)
{
    StoreItem item;
    item.ItemId = listing.ItemId;
    item.VirtualCurrencyPrices = Amounts(listing.VirtualCurrencyPrices);
    item.RealCurrencyPrices = Amounts(listing.RealCurrencyPrices);
    // A position above 4294967295 leaves the optional empty instead of wrapping to a small number.
    if (listing.DisplayPosition <= std::numeric_limits<std::uint32_t>::max())
        item.DisplayPosition = static_cast<std::uint32_t>(listing.DisplayPosition);
    return item;
}

GetStoreItemsResult GetStoreItemsResult::From(const tavorin::protocol::calls::GetStoreItemsResult& answer)
{
    GetStoreItemsResult result;
    result.StoreId = answer.StoreId;
    result.CatalogVersion = answer.CatalogVersion;
    for (const auto& listing : answer.Store)
        result.Store.push_back(StoreItem::From(listing));
    result.MarketingData.DisplayName = answer.MarketingData.DisplayName;
    result.MarketingData.Description = answer.MarketingData.Description;
    result.Source = answer.Source;
    return result;
}

} // namespace HalvernCore::HVPlayFab
