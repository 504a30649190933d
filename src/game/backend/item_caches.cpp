/*
 * Holds the player's inventory and the item catalog in memory and serves readers from there until
 * the records reach their age limit. A getter with a callback goes through Serve, which answers at
 * once, joins a running read or starts one; the fetch functions skip the freshness test. The
 * fetching flag of each cache keeps its reads from overlapping, and callers that come meanwhile
 * wait on its update event. A failed read leaves the cached records as they were and raises a
 * failure event that both caches share.
 */
#include "engine/scene/statics.h"
#include "game/backend/backend_calls.h"
#include "game/backend/backend_client.h"
#include "game/backend/cache_clock.h"
#include "game/backend/data_caches.h"
#include "game/backend/network_methods.h"
#include "game/backend/preset_event.h"
#include "protocol/calls/inventory.h"

#include <boost/json.hpp>
#include <list>
#include <memory>

// The inventory and catalog caches: one answer each, refreshed whole.
namespace Brelvik::Social {

namespace json = boost::json;
namespace calls = tavorin::protocol::calls;
using cache_clock::AgeSeconds;
using cache_clock::Now;

namespace {

// Readers waiting on a running fetch: each is a one-shot listener of the cache's update event, with an owner of
// its own so it can leave the event after it ran.
struct Waiters {
    // The address of each owner is the key of its listener; holding them by unique_ptr keeps that
    // address fixed while others come and go.
    std::list<std::unique_ptr<engine::Trackable>> owners;

    void Wait(engine::Event<>& event, std::function<void()> callback)
    {
        auto& owner = owners.emplace_back(std::make_unique<engine::Trackable>());
        engine::Trackable* key = owner.get();
        event.Add(key, [this, &event, key, callback = std::move(callback)] {
            // Leaving the event before the callback runs keeps this listener to one call, even if
            // the callback causes another update.
            event.RemoveAll(key);
            callback();
            owners.remove_if([key](const auto& held) { return held.get() == key; });
        });
    }
};

// What both caches keep beside their records: when they were read, whether a read is running and who waits.
struct WholeCache {
    engine::DateTime lastUpdateTime;
    // Both outcomes of Fetch clear this flag before they tell anyone.
    bool fetching = false;
    backend::PresetEvent<backend::Ignore<>> updated;
    Waiters waiters;

    // The limit itself is already stale: with a maxAge of 60, an age of 59 is fresh and 60 is not.
    // A cache without records is stale whatever its time says.
    bool Stale(bool initialized, double maxAge) const { return !initialized || AgeSeconds(lastUpdateTime) >= maxAge; }
};

struct Inventory : WholeCache {
    // No value means never read or cleared, which differs from an inventory that was read and is
    // empty.
    std::optional<InventoryAPI::Items> items;
    std::optional<std::map<std::string, int>> balances;
    std::map<std::string, VirtualCurrencyRechargeTime> virtualCurrencyRechargeTime;
};

struct Catalog : WholeCache {
    std::optional<CatalogAPI::Items> items;
};

engine::Static<Inventory> inventory;
engine::Static<Catalog> catalog;

} // namespace

// One event serves both caches, so a listener added through InventoryAPI also hears of failed
// catalog reads, and the other way round.
static engine::Static<engine::Event<const backend::BackendError&>>& FetchFailed()
{
    static engine::Static<engine::Event<const backend::BackendError&>> failed;
    return failed;
}

namespace {

/// Answers from the cache while it is fresh; otherwise after the running read, or after a new one.
template <class Cache>
void Serve(engine::Static<Cache>& cache, bool initialized, double maxAge, std::function<void()> answer,
           void (*fetch)(std::function<void()>))
{
    // The running read is tested first, so a reader that comes during a forced refresh waits for
    // the new records even if the present ones are still fresh.
    if (cache->fetching)
        cache->waiters.Wait(cache->updated.Event(), std::move(answer));
    else if (cache->Stale(initialized, maxAge))
        fetch(std::move(answer));
    else
        answer();
}

/// Reads the whole cache with call C, or joins the read already running. A failed read goes to the network check
/// and the fetch-failed event; a good answer goes to `store`, which keeps it and tells its listeners and
/// `onSuccess`.
template <class C, class Cache, class Store>
void Fetch(engine::Static<Cache>& cache, typename C::Arguments arguments, std::function<void()> onSuccess, Store store)
{
    // A joining caller starts no request of its own: its arguments and store are dropped, and only
    // its callback is kept for the update event.
    if (cache->fetching) {
        cache->waiters.Wait(cache->updated.Event(), std::move(onSuccess));
        return;
    }
    cache->fetching = true;
    backend::Call<C>(
        arguments,
        [&cache, onSuccess, store = std::move(store)](const typename C::Result& result) {
            // The flag must fall before `store` runs. Listeners called from there may ask for data
            // again, and with the flag still set they would wait for an update instead of being
            // answered from the cache.
            cache->fetching = false;
            store(result, onSuccess);
        },
        [&cache](const backend::BackendError& error) {
            // The records and their time are not touched, so a stale cache stays stale and the
            // next getter starts a new read.
            cache->fetching = false;
            NetworkMethods::CheckNetworkError(error);
            FetchFailed()->Raise(error);
        });
}

} // namespace

engine::Event<const backend::BackendError&>& InventoryAPI::OnFetchFailed()
{
    return *FetchFailed();
}

engine::Event<const backend::BackendError&>& CatalogAPI::OnFetchFailed()
{
    return *FetchFailed();
}

engine::Event<>& InventoryAPI::OnInventoryUpdated()
{
    return inventory->updated.Event();
}

bool InventoryAPI::IsFetching()
{
    return inventory->fetching;
}

void InventoryAPI::GetInventory(std::function<void(const Items&)> onFetch)
{
    // The answer looks the items up when it runs, not when it is made, so after a fetch it passes
    // on the new list.
    Serve(
        inventory, IsInitialized(), cacheSeconds, [onFetch = std::move(onFetch)] { onFetch(GetAllItems()); },
        &FetchInventory);
}

void InventoryAPI::FetchInventory(std::function<void()> onSuccess)
{
    Fetch<calls::GetInventory>(
        inventory, {}, std::move(onSuccess), [](const calls::GetInventoryResult& result, const auto& onSuccess) {
            std::map<std::string, int> balances;
            // Emptied first, so that codes absent from the new answer do not keep an old recharge
            // record; the balances get the same effect from a new map.
            inventory->virtualCurrencyRechargeTime.clear();
            for (const auto& [code, balance] : result.VirtualCurrency)
                balances[code] = static_cast<int>(balance);
            for (const auto& [code, record] : result.VirtualCurrencyRechargeTimes) {
                VirtualCurrencyRechargeTime recharge;
                recharge.RechargeMax = static_cast<int>(record.RechargeMax);
                recharge.SecondsToRecharge = static_cast<int>(record.SecondsToRecharge);
                // An unreadable time becomes a default DateTime, and the record keeps its other
                // two numbers.
                recharge.RechargeTime = engine::DateTime::TryParse(record.RechargeTime).value_or(engine::DateTime());
                inventory->virtualCurrencyRechargeTime[code] = recharge;
            }
            inventory->balances = std::move(balances);
            inventory->items = result.Inventory;
            // Records and time are set before anyone is told, so a getter called from a listener
            // finds a fresh cache and does not start another read.
            inventory->lastUpdateTime = Now();
            // Listeners and joined callers hear before the caller that started the read; the
            // catalog does this in the opposite order.
            OnInventoryUpdated().Raise();
            if (onSuccess)
                onSuccess();
        });
}

// The reference points into the cache, and the next read or Clear replaces what it refers to. Code
// that needs the list later must copy it.
const InventoryAPI::Items& InventoryAPI::GetAllItems()
{
    static const Items none;
    return inventory->items ? *inventory->items : none;
}

// Returns copies, which outlast the next refresh. An empty result means either no such item or no
// inventory read yet.
InventoryAPI::Items InventoryAPI::GetItemsViaItemId(const std::string& itemId)
{
    Items found;
    for (const auto& item : GetAllItems())
        if (const auto* id = item.if_contains("ItemId"); id && id->is_string() && id->get_string() == itemId)
            found.push_back(item);
    return found;
}

void InventoryAPI::GetItemsViaItemId(const std::string& itemId, std::function<void(const Items&)> onFetch)
{
    // The list passed in goes unused: the cache is ready at this point, so the plain lookup is
    // enough.
    GetInventory([itemId, onFetch = std::move(onFetch)](const Items&) { onFetch(GetItemsViaItemId(itemId)); });
}

// Gives 0 for a cache without balances, an unknown code and a real balance of 0 alike.
int InventoryAPI::GetVirtualCurrency(const std::string& currencyCode)
{
    if (!inventory->balances)
        return 0;
    auto found = inventory->balances->find(currencyCode);
    return found == inventory->balances->end() ? 0 : found->second;
}

void InventoryAPI::GetVirtualCurrency(const std::string& currencyCode, std::function<void(int)> onFetch)
{
    GetInventory(
        [currencyCode, onFetch = std::move(onFetch)](const Items&) { onFetch(GetVirtualCurrency(currencyCode)); });
}

std::optional<VirtualCurrencyRechargeTime> InventoryAPI::GetVirtualCurrencyRechargeTime(const std::string& currencyCode)
{
    auto found = inventory->virtualCurrencyRechargeTime.find(currencyCode);
    if (found == inventory->virtualCurrencyRechargeTime.end())
        return std::nullopt;
    return found->second;
}

void InventoryAPI::GetVirtualCurrencyRechargeTime(
    const std::string& currencyCode, std::function<void(std::optional<VirtualCurrencyRechargeTime>)> onFetch)
{
    GetInventory([currencyCode, onFetch = std::move(onFetch)](const Items&) {
        onFetch(GetVirtualCurrencyRechargeTime(currencyCode));
    });
}

// The codes come out in ascending order, because the balances are kept in a std::map.
std::vector<std::pair<std::string, int>> InventoryAPI::GetAllVirtualCurrencies()
{
    std::vector<std::pair<std::string, int>> all;
    if (inventory->balances)
        for (const auto& [code, balance] : *inventory->balances)
            all.emplace_back(code, balance);
    return all;
}

// Adds to the cached balance only and sends nothing to the backend: 100 changed by -30 shows 70
// until the next read replaces the map. The cache's age is left alone, so this does not put off a
// refresh.
void InventoryAPI::ModifyVirtualCurrency(const std::string& currencyCode, int amount)
{
    // A change can come before the first read. The map is then created to hold it, but the cache
    // still counts as uninitialized because the items are missing.
    if (!inventory->balances)
        inventory->balances.emplace();
    (*inventory->balances)[currencyCode] += amount;
    OnInventoryUpdated().Raise();
}

bool InventoryAPI::IsInitialized()
{
    return inventory->items.has_value() && inventory->balances.has_value();
}

bool InventoryAPI::ShouldRefresh()
{
    // False while a read runs, since the refresh is already under way.
    return !inventory->fetching && inventory->Stale(IsInitialized(), cacheSeconds);
}

void InventoryAPI::SetShouldRefresh(bool value)
{
    // The earliest time makes the cache stale while its records stay readable through the plain
    // getters. Passing false restarts their age from now, but does not make an uninitialized cache
    // fresh.
    inventory->lastUpdateTime = value ? engine::DateTime::MinValue() : Now();
}

engine::DateTime InventoryAPI::LastUpdateTime()
{
    return inventory->lastUpdateTime;
}

// Tells no listener and does not stop a running read, whose answer fills the cache again.
void InventoryAPI::Clear()
{
    inventory->items.reset();
    inventory->balances.reset();
    inventory->virtualCurrencyRechargeTime.clear();
    inventory->lastUpdateTime = engine::DateTime::MinValue();
}

// --- catalog ---

engine::Event<>& CatalogAPI::OnCatalogUpdated()
{
    return catalog->updated.Event();
}

bool CatalogAPI::IsFetching()
{
    return catalog->fetching;
}

void CatalogAPI::GetCatalog(std::function<void(const Items&)> onFetch)
{
    Serve(
        catalog, IsInitialized(), cacheSeconds, [onFetch = std::move(onFetch)] { onFetch(GetAllCatalogItems()); },
        &FetchCatalog);
}

void CatalogAPI::FetchCatalog(std::function<void()> onSuccess)
{
    Fetch<calls::GetCatalog>(catalog, {}, std::move(onSuccess),
                             [](const calls::GetCatalogResult& result, const auto& onSuccess) {
                                 catalog->items = result.Catalog;
                                 catalog->lastUpdateTime = Now();
                                 // The caller that started the read is answered before the event
                                 // reaches listeners and those who joined it.
                                 if (onSuccess)
                                     onSuccess();
                                 OnCatalogUpdated().Raise();
                             });
}

// Searches from the front and returns a copy of the first match, so the result stays valid when
// the catalog is replaced.
std::optional<json::object> CatalogAPI::GetCatalogItem(const std::string& itemId)
{
    for (const auto& item : GetAllCatalogItems())
        if (const auto* id = item.if_contains("ItemId"); id && id->is_string() && id->get_string() == itemId)
            return item;
    return std::nullopt;
}

void CatalogAPI::GetCatalogItem(const std::string& itemId,
                                std::function<void(const std::optional<json::object>&)> onFetch)
{
    GetCatalog([itemId, onFetch = std::move(onFetch)](const Items&) { onFetch(GetCatalogItem(itemId)); });
}

const CatalogAPI::Items& CatalogAPI::GetAllCatalogItems()
{
    static const Items none;
    return catalog->items ? *catalog->items : none;
}

bool CatalogAPI::IsInitialized()
{
    // A catalog that was read and came back empty counts as initialized, so it is not fetched
    // again until it has aged.
    return catalog->items.has_value();
}

bool CatalogAPI::ShouldRefresh()
{
    return !catalog->fetching && catalog->Stale(IsInitialized(), cacheSeconds);
}

engine::DateTime CatalogAPI::LastUpdateTime()
{
    return catalog->lastUpdateTime;
}

} // namespace Brelvik::Social
