/*
 * Turns a catalog item's raw JSON into item ids, currency names, definitions and display counts.
 * The small readers at the top give null or an empty list for absent or wrongly typed members, so
 * the public methods chain them without checking shapes themselves. Within a container or bundle,
 * items are consulted before currencies, and a currency code is translated to its name before it
 * serves as an id or label. GetPreviewItemRpgObject loads a definition and releases it after its
 * callback, while GetRpgObject only looks up what MasterIDManager::GetObject already finds.
 */
#include "game/backend/catalog_item_extensions.h"

#include "game/backend/cloud_inventory_controller.h"
#include "game/backend/data_caches.h"
#include "game/data/definitions/master_id_manager.h"

#include <algorithm>
#include <boost/json.hpp>
#include <spdlog/spdlog.h>

namespace Brelvik::Tavorin {

namespace json = boost::json;

namespace {

const json::object* Member(const json::object* object, std::string_view key)
{
    const auto* value = object ? object->if_contains(key) : nullptr;
    return value ? value->if_object() : nullptr;
}

std::vector<std::string> Ids(const json::object* part, std::string_view key)
{
    std::vector<std::string> ids;
    const auto* list = part ? part->if_contains(key) : nullptr;
    if (list && list->is_array())
        for (const auto& id : list->get_array())
            if (id.is_string())
                ids.emplace_back(id.get_string());
    return ids;
}

// Keeps the object's own order, so front() is the first currency listed. Only integers held as
// int64 count: {"GO": 5, "GE": 2.5} yields just GO with 5, and the other entry is dropped without
// a log.
std::vector<std::pair<std::string, int>> Currencies(const json::object* part, std::string_view key)
{
    std::vector<std::pair<std::string, int>> amounts;
    if (const auto* map = Member(part, key))
        for (const auto& entry : *map)
            if (entry.value().is_int64())
                amounts.emplace_back(std::string(entry.key()), static_cast<int>(entry.value().get_int64()));
    return amounts;
}

std::string CurrencyName(const std::string& code)
{
    return CloudInventoryController::KeyToVirtualCurrencyChecker(code);
}

// The linear search keeps entries in first-met order, which a sorted map would lose: adding A 1, B
// 2, A 3 gives A 4, B 2.
void AddCount(Extensions::Contents& contents, const std::string& name, int count)
{
    auto found = std::ranges::find(contents, name, &std::pair<std::string, int>::first);
    if (found != contents.end())
        found->second += count;
    else
        contents.emplace_back(name, count);
}

} // namespace

std::optional<std::string> Extensions::GetFirstItemId(const json::object* catalogItem)
{
    const auto* container = Member(catalogItem, "Container");
    if (!container)
        return std::nullopt;
    if (auto items = Ids(container, "ItemContents"); !items.empty())
        return items.front();
    if (auto currencies = Currencies(container, "VirtualCurrencyContents"); !currencies.empty())
        return CurrencyName(currencies.front().first);
    return std::nullopt;
}

void Extensions::GetPreviewItemRpgObject(const json::object* catalogItem,
                                         std::function<void(const RPGObjectData*)> onFetch)
{
    // Stays empty both for blank custom data and for data without a usable rpgObjectId; only the
    // second case logs a warning. Either way the container's first entry is tried next.
    std::optional<std::string> masterId;
    const auto* custom = catalogItem ? catalogItem->if_contains("CustomData") : nullptr;
    if (custom && custom->is_string() && !AssetReferenceRPGObjectExtension::IsBlank(custom->get_string())) {
        std::error_code failure;
        // The error-code overload reports malformed text through `failure` instead of throwing, so
        // bad custom data ends in the fallback.
        auto parsed = json::parse(custom->get_string(), failure);
        const auto* id = !failure && parsed.is_object() ? parsed.get_object().if_contains("rpgObjectId") : nullptr;
        if (id && id->is_string())
            masterId = std::string(id->get_string());
        else
            spdlog::warn("catalog item custom data names no rpgObjectId: {}", custom->get_string());
    }
    if (!masterId)
        masterId = GetFirstItemId(catalogItem);
    // With no id there is nothing to load or release, so the callback gets null before this method
    // returns.
    if (!masterId) {
        if (onFetch)
            onFetch(nullptr);
        return;
    }
    const std::string id = *masterId;
    // The callback owns its copy of the id and does not touch catalogItem, which need not outlive
    // this call. The load is released right after onFetch returns, so a receiver must not keep the
    // pointer unless it holds a load of its own.
    MasterIDManager::LoadAddressableReference(id, nullptr, [id, onFetch = std::move(onFetch)] {
        if (onFetch)
            onFetch(MasterIDManager::GetObject(id));
        MasterIDManager::UnloadAdressableReference(id);
    });
}

const RPGObjectData* Extensions::GetRpgObject(const json::object* catalogItem)
{
    if (!catalogItem)
        return nullptr;
    // Order is priority: the first candidate with a definition wins. With ItemId "chest" undefined
    // and ItemContents ["sword", "shield"], "chest" and then "sword" are tried; "shield" never
    // becomes a candidate.
    std::vector<std::string> candidates;
    if (const auto* id = catalogItem->if_contains("ItemId"); id && id->is_string())
        candidates.emplace_back(id->get_string());
    const auto* container = Member(catalogItem, "Container");
    const auto* bundle = Member(catalogItem, "Bundle");
    if (auto items = Ids(container, "ItemContents"); !items.empty())
        candidates.push_back(items.front());
    if (auto currencies = Currencies(container, "VirtualCurrencyContents"); !currencies.empty())
        candidates.push_back(CurrencyName(currencies.front().first));
    if (auto items = Ids(bundle, "BundledItems"); !items.empty())
        candidates.push_back(items.front());
    if (auto currencies = Currencies(bundle, "BundledVirtualCurrencies"); !currencies.empty())
        candidates.push_back(CurrencyName(currencies.front().first));
    for (const auto& candidate : candidates)
        if (const auto* object = MasterIDManager::GetObject(candidate))
            return object;
    return nullptr;
}

Extensions::Contents Extensions::GetContainerContents(const json::object* catalogItem)
{
    Contents contents;
    const auto* container = Member(catalogItem, "Container");
    // Grouping by id first means one catalog lookup per distinct id; AddCount then merges by name.
    // For ids a, a, b that both display as "Potion", the groups are a 2 and b 1, and the result is
    // Potion 3.
    std::vector<std::pair<std::string, int>> groups;
    for (const auto& id : Ids(container, "ItemContents"))
        AddCount(groups, id, 1);
    for (const auto& [id, count] : groups) {
        std::string name = id;
        if (auto item = Brelvik::Social::CatalogAPI::GetCatalogItem(id)) {
            if (const auto* display = item->if_contains("DisplayName"); display && display->is_string())
                name = std::string(display->get_string());
        } else {
            spdlog::warn("container item {} is not in the cached catalog", id);
        }
        AddCount(contents, name, count);
    }
    // Currencies go into the same list, so one whose name equals an item's display name adds to
    // that entry.
    for (const auto& [code, amount] : Currencies(container, "VirtualCurrencyContents"))
        AddCount(contents, CurrencyName(code), amount);
    return contents;
}

} // namespace Brelvik::Tavorin
