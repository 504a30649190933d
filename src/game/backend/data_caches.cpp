/*
 * Holds in-memory caches of backend data: player data and title data by key, the inventory with
 * its currency balances and recharge records, and the catalog. The Get calls with a callback
 * answer from memory while a record is younger than cacheSeconds, and otherwise send a request,
 * store the answer and then reply from the cache. The inventory and catalog allow one running
 * fetch each and queue later readers behind it through Waiters; the key caches send a request per
 * call. A failed request leaves the cached values as they were and does not run the caller's
 * callback.
 */
#include "game/backend/data_caches.h"

#include "engine/scene/statics.h"
#include "engine/time/device_clock.h"
#include "game/backend/backend_client.h"
#include "game/backend/network_methods.h"
#include "game/backend/preset_event.h"

#include <boost/json.hpp>
#include <list>
#include <memory>
#include <spdlog/spdlog.h>

namespace Brelvik::Social {

namespace json = boost::json;
using backend::BackendClient;
using tavorin::protocol::Answer;

namespace {

// Both the stamps on cached records and the ages measured from them come from this one clock, so
// they can be compared.
engine::DateTime Now()
{
    return engine::DeviceClock::UtcNow();
}

// A stamp of DateTime::MinValue gives an age of many centuries, which is how a cache is marked
// stale without dropping its contents.
double AgeSeconds(const engine::DateTime& since)
{
    return (Now() - since).TotalSeconds();
}

// Builds the key list of a request, in the caller's order and with duplicates kept.
json::array Keys(const std::vector<std::string>& keys)
{
    json::array list;
    for (const auto& key : keys)
        list.emplace_back(key);
    return list;
}

// Readers waiting on a running fetch: each is a one-shot listener of the cache's update event, with an owner of
// its own so it can leave the event after it ran.
struct Waiters {
    // Each owner's address is the key its listener is registered under, so it must not change
    // while the listener waits; holding it by unique_ptr ensures that.
    std::list<std::unique_ptr<engine::Trackable>> owners;

    // The callback runs at the next raise of the event, whatever caused it, and a failed fetch
    // does not raise it. The closure keeps this object and the event by reference, so both must
    // stay in place while anyone waits.
    void Wait(engine::Event<>& event, std::function<void()> callback)
    {
        auto& owner = owners.emplace_back(std::make_unique<engine::Trackable>());
        engine::Trackable* key = owner.get();
        event.Add(key, [this, &event, key, callback = std::move(callback)] {
            // Leaving the event before the callback runs keeps an update raised inside the
            // callback from running it a second time. The owner is dropped last, once its listener
            // is gone.
            event.RemoveAll(key);
            callback();
            owners.remove_if([key](const auto& held) { return held.get() == key; });
        });
    }
};

struct KeyCache {
    // The value is kept as raw JSON text with the time it was stored. Empty text means the key was
    // asked for but no usable text came back.
    std::map<std::string, FetchData> data;
    // Player data raises this once per answer, after all keys are stored; title data raises it
    // after each key and has no use for the event below.
    backend::PresetEvent<backend::Ignore<>> fetched;
    backend::PresetEvent<backend::Ignore<const std::string&>, const std::string&> updated;
};

engine::Static<KeyCache> playerData;
engine::Static<KeyCache> titleData;

struct Inventory {
    // Unset means never loaded or cleared, which differs from a loaded inventory that holds no
    // items.
    std::optional<InventoryAPI::Items> items;
    std::optional<std::map<std::string, int>> balances;
    std::map<std::string, VirtualCurrencyRechargeTime> recharges;
    engine::DateTime lastUpdateTime;
    // Set from sending until the answer arrives; while it is set, readers wait instead of sending
    // a second request.
    bool fetching = false;
    backend::PresetEvent<backend::Ignore<>> updated;
    Waiters waiters;
};

struct Catalog {
    std::optional<CatalogAPI::Items> items;
    engine::DateTime lastUpdateTime;
    bool fetching = false;
    backend::PresetEvent<backend::Ignore<>> updated;
    Waiters waiters;
};

engine::Static<Inventory> inventory;
engine::Static<Catalog> catalog;

// A key that was never stored counts as expired. The limit itself is already too old: with a limit
// of 60, an age of 59.9 is fresh and 60 is not.
bool Expired(const std::map<std::string, FetchData>& data, const std::string& key, double seconds)
{
    auto found = data.find(key);
    return found == data.end() || AgeSeconds(found->second.lastUpdated) >= seconds;
}

// Uses the error-code form of parse, so bad text is logged and gives nullopt instead of throwing.
// The text null is valid JSON and gives a value holding null, not nullopt.
std::optional<json::value> Read(const std::string& text)
{
    json::error_code ec;
    auto value = json::parse(text, ec);
    if (ec) {
        spdlog::error("cached data cannot be read: {}", text);
        return std::nullopt;
    }
    return value;
}

// Stores a record for each requested key, even one the answer lacks. Such a key gets empty text
// with a fresh stamp, so it is not asked for again until it expires.
void StoreKeys(KeyCache& cache, const std::vector<std::string>& keys, const json::object* data, bool playerRecords,
               const std::function<void()>& onSuccess)
{
    for (const auto& key : keys) {
        std::string text;
        if (const auto* entry = data ? data->if_contains(key) : nullptr) {
            const json::value* value = entry;
            // A player record is an object with its text under Value; a bare string is accepted
            // too. Without that member the pointer becomes null and the text stays empty.
            if (playerRecords && entry->is_object())
                value = entry->get_object().if_contains("Value");
            if (value && value->is_string())
                text = std::string(value->get_string());
        }
        cache.data[key] = FetchData{Now(), std::move(text)};
        // Runs once per key, straight after that key is stored and before its event. For keys A, B
        // and C the first call finds A updated but B and C not yet.
        if (onSuccess)
            onSuccess();
        cache.updated.Event().Raise(key);
    }
}

// The pointer leads into the answer, so it is valid only while that answer lives. Null means there
// was no Data object, and callers then treat each key as absent.
const json::object* DataOf(const Answer& answer)
{
    const auto* object = answer.Value().if_object();
    const auto* data = object ? object->if_contains("Data") : nullptr;
    return data ? data->if_object() : nullptr;
}

int Int(const json::value* value)
{
    return value && value->is_int64() ? static_cast<int>(value->get_int64()) : 0;
}

} // namespace

// --- player data ---

std::map<std::string, FetchData>& PlayerDataAPI::Data()
{
    return playerData->data;
}

engine::Event<>& PlayerDataAPI::OnPlayerDataFetched()
{
    return playerData->fetched.Event();
}

engine::Event<const std::string&>& PlayerDataAPI::OnPlayerDataUpdated()
{
    return playerData->updated.Event();
}

void PlayerDataAPI::FetchData(const std::vector<std::string>& keys, std::function<void()> onSuccess)
{
    // The keys are copied into the closure because the answer may leave some out, and StoreKeys
    // needs the full list to record those as empty.
    BackendClient::Send("GetPlayerData", json::object{{"Keys", Keys(keys)}},
                        [keys, onSuccess = std::move(onSuccess)](Answer answer) {
                            if (!answer.Ok()) {
                                NetworkMethods::CheckNetworkError(answer.Error());
                                return;
                            }
                            StoreKeys(*playerData, keys, DataOf(answer), true, onSuccess);
                            playerData->fetched.Event().Raise();
                        });
}

void PlayerDataAPI::GetData(const std::string& key, std::function<void(const std::optional<json::value>&)> onFetch,
                            const std::string& emptyJson)
{
    // Looks the key up when it runs, not when it is created, so the same closure serves a fresh
    // cache and the moment after a fetch.
    auto answer = [key, emptyJson, onFetch = std::move(onFetch)] {
        auto found = playerData->data.find(key);
        std::string text = found != playerData->data.end() ? found->second.value : std::string();
        // The fallback covers a missing and an empty record alike: with emptyJson set to {} the
        // reader gets an empty object, and without a fallback it gets nullopt.
        if (text.empty())
            text = emptyJson;
        onFetch(text.empty() ? std::nullopt : Read(text));
    };
    if (Expired(playerData->data, key, cacheSeconds))
        FetchData({key}, answer);
    else
        answer();
}

bool PlayerDataAPI::UpdateData(const std::string& key, const json::value& value, bool overwrite, bool cloudSave)
{
    // Without overwrite, any existing record blocks the write, even one that is expired or holds
    // empty text.
    if (!overwrite && playerData->data.contains(key)) {
        spdlog::error("Data is already bound to {}", key);
        return false;
    }
    // Serialising lets GetData parse the value back: the string abc is stored with its quotes. The
    // type is qualified because the member function FetchData hides its name here.
    playerData->data[key] = Brelvik::Social::FetchData{Now(), json::serialize(value)};
    playerData->updated.Event().Raise(key);
    // Sent after the local store and event, so listeners see the new value at once. The returned
    // true means stored locally; it does not tell whether the upload succeeded.
    if (cloudSave)
        PostData({key}, [] {});
    return true;
}

void PlayerDataAPI::PostData(const std::vector<std::string>& keys, std::function<void()> onSuccess)
{
    json::object data;
    // Keys with no cached record are skipped. If none is cached, the request still goes out with
    // an empty Data object.
    for (const auto& key : keys)
        if (auto found = playerData->data.find(key); found != playerData->data.end())
            data[key] = found->second.value;
    BackendClient::Send("UpdatePlayerData", json::object{{"Data", std::move(data)}},
                        [onSuccess = std::move(onSuccess)](Answer answer) {
                            if (!answer.Ok())
                                NetworkMethods::CheckNetworkError(answer.Error());
                            else if (onSuccess)
                                onSuccess();
                        });
}

void PlayerDataAPI::RemoveData(const std::string& key)
{
    // Affects the local copy only, and raises the event only when something was erased. The next
    // GetData for the key fetches it again.
    if (playerData->data.erase(key) > 0)
        playerData->updated.Event().Raise(key);
}

// Raises no event, so listeners are not told that their keys are gone.
void PlayerDataAPI::ClearData()
{
    playerData->data.clear();
}

// True for any stored record, including an expired one or one with empty text; IsDataValid is the
// stricter test.
bool PlayerDataAPI::IsDataInitialized(const std::string& key)
{
    return playerData->data.contains(key);
}

bool PlayerDataAPI::IsDataExpired(const std::string& key, double cacheDuration)
{
    return Expired(playerData->data, key, cacheDuration);
}

bool PlayerDataAPI::IsDataValid(const std::string& key)
{
    // The order matters: a missing key counts as expired, so at() is not reached for it. Swapped,
    // the lookup would throw std::out_of_range.
    return !IsDataExpired(key, cacheSeconds) && !playerData->data.at(key).value.empty();
}

// --- title data ---

std::map<std::string, FetchData>& TitleDataAPI::Data()
{
    return titleData->data;
}

// Returns the fetched event, since the title data functions do not raise the cache's other one.
engine::Event<>& TitleDataAPI::OnTitleDataUpdated()
{
    return titleData->fetched.Event();
}

void TitleDataAPI::FetchData(const std::vector<std::string>& keys, std::function<void()> onSuccess)
{
    BackendClient::Send(
        "GetTitleData", json::object{{"Keys", Keys(keys)}}, [keys, onSuccess = std::move(onSuccess)](Answer answer) {
            if (!answer.Ok()) {
                NetworkMethods::CheckNetworkError(answer.Error());
                return;
            }
            const json::object* data = DataOf(answer);
            // Title values are plain strings, without the Value wrapper of player records. As
            // there, a key absent from the answer is stored as empty text with a fresh stamp.
            for (const auto& key : keys) {
                std::string text;
                if (const auto* value = data ? data->if_contains(key) : nullptr; value && value->is_string())
                    text = std::string(value->get_string());
                titleData->data[key] = Brelvik::Social::FetchData{Now(), std::move(text)};
                if (onSuccess)
                    onSuccess();
                // Raised inside the loop, so a fetch of two keys raises it twice, each time after
                // that key's callback.
                titleData->fetched.Event().Raise();
            }
        });
}

void TitleDataAPI::GetData(const std::string& key, std::function<void(const std::optional<json::value>&)> onFetch)
{
    auto answer = [key, onFetch = std::move(onFetch)] {
        auto found = titleData->data.find(key);
        std::string text = found != titleData->data.end() ? found->second.value : std::string();
        // There is no fallback text here: a missing, empty or unreadable value reaches the reader
        // as nullopt.
        onFetch(text.empty() ? std::nullopt : Read(text));
    };
    if (Expired(titleData->data, key, cacheSeconds))
        FetchData({key}, answer);
    else
        answer();
}

// Silent, unlike the player data version, which raises its update event.
void TitleDataAPI::RemoveData(const std::string& key)
{
    titleData->data.erase(key);
}

void TitleDataAPI::ClearData()
{
    titleData->data.clear();
}

bool TitleDataAPI::IsDataInitialized(const std::string& key)
{
    return titleData->data.contains(key);
}

bool TitleDataAPI::IsDataExpired(const std::string& key, double cacheDuration)
{
    return Expired(titleData->data, key, cacheDuration);
}

bool TitleDataAPI::IsDataValid(const std::string& key)
{
    // The expiry test must stay first, because it also guards at() against a missing key.
    return !IsDataExpired(key, cacheSeconds) && !titleData->data.at(key).value.empty();
}

// --- inventory ---

static engine::Static<engine::Event<const backend::BackendError&>>& FetchFailed()
{
    // One event serves both the inventory and the catalog, so a listener on either accessor hears
    // a failed fetch of both.
    static engine::Static<engine::Event<const backend::BackendError&>> failed;
    return failed;
}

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
    auto answer = [onFetch = std::move(onFetch)] { onFetch(GetAllItems()); };
    // Tested before the age, so a reader arriving during a fetch gets the new items even if the
    // cached ones are still fresh.
    if (inventory->fetching)
        inventory->waiters.Wait(OnInventoryUpdated(), std::move(answer));
    else if (!IsInitialized() || AgeSeconds(inventory->lastUpdateTime) >= cacheSeconds)
        FetchInventory(std::move(answer));
    else
        answer();
}

// Does not look at the cache's age: it sends a request unless one is running, and then joins that
// one.
void InventoryAPI::FetchInventory(std::function<void()> onSuccess)
{
    if (inventory->fetching) {
        inventory->waiters.Wait(OnInventoryUpdated(), std::move(onSuccess));
        return;
    }
    inventory->fetching = true;
    BackendClient::Send("GetInventory", json::object{}, [onSuccess = std::move(onSuccess)](Answer answer) {
        // Cleared before anything else, so a failure does not block later fetches and a listener
        // may start a new one from its callback.
        inventory->fetching = false;
        if (!answer.Ok()) {
            NetworkMethods::CheckNetworkError(answer.Error());
            FetchFailed()->Raise(answer.Error());
            return;
        }
        // An answer that is not an object is stored as an inventory with no items and no balances,
        // and it still counts as initialised.
        const auto* object = answer.Value().if_object();
        std::map<std::string, int> balances;
        Items items;
        // Reached only after a good answer, so a failed fetch keeps the old recharge records along
        // with the old items and balances.
        inventory->recharges.clear();
        if (object) {
            if (const auto* list = object->if_contains("VirtualCurrency"); list && list->is_object())
                for (const auto& entry : list->get_object())
                    balances[std::string(entry.key())] = Int(&entry.value());
            if (const auto* list = object->if_contains("VirtualCurrencyRechargeTimes"); list && list->is_object())
                for (const auto& entry : list->get_object()) {
                    const auto* record = entry.value().if_object();
                    if (!record)
                        continue;
                    VirtualCurrencyRechargeTime recharge;
                    recharge.RechargeMax = Int(record->if_contains("RechargeMax"));
                    recharge.SecondsToRecharge = Int(record->if_contains("SecondsToRecharge"));
                    // A missing or unparsable time leaves a default DateTime, and the other two
                    // fields are kept.
                    if (const auto* time = record->if_contains("RechargeTime"); time && time->is_string())
                        recharge.RechargeTime =
                            engine::DateTime::TryParse(time->get_string()).value_or(engine::DateTime());
                    inventory->recharges[std::string(entry.key())] = recharge;
                }
            if (const auto* list = object->if_contains("Inventory"); list && list->is_array())
                for (const auto& item : list->get_array())
                    if (item.is_object())
                        items.push_back(item.get_object());
        }
        // Items, balances and stamp are all in place before the event, because listeners and
        // waiters read them back through this class.
        inventory->balances = std::move(balances);
        inventory->items = std::move(items);
        inventory->lastUpdateTime = Now();
        // Readers queued in Waiters are served by this raise, before the caller that started the
        // fetch gets its onSuccess below.
        OnInventoryUpdated().Raise();
        if (onSuccess)
            onSuccess();
    });
}

// The reference points into the cache, whose contents the next fetch or Clear replaces, so copy
// what must outlive that. Before the first load it refers to a shared empty list.
const InventoryAPI::Items& InventoryAPI::GetAllItems()
{
    static const Items none;
    return inventory->items ? *inventory->items : none;
}

// Returns copies of all matching instances in inventory order, since one catalog id can belong to
// several of them.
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
    // The list passed in is ignored because the synchronous overload reads the same cache, which
    // is up to date by then.
    GetInventory([itemId, onFetch = std::move(onFetch)](const Items&) { onFetch(GetItemsViaItemId(itemId)); });
}

// Gives 0 for an unknown code and also before any balances exist; IsInitialized tells the two
// apart.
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
    auto found = inventory->recharges.find(currencyCode);
    if (found == inventory->recharges.end())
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

std::vector<std::pair<std::string, int>> InventoryAPI::GetAllVirtualCurrencies()
{
    std::vector<std::pair<std::string, int>> all;
    if (inventory->balances)
        for (const auto& [code, balance] : *inventory->balances)
            all.emplace_back(code, balance);
    return all;
}

// Changes the local balance only and sends nothing; the next successful fetch replaces it. A
// balance of 120 with an amount of -20 becomes 100, and a code not yet present starts from 0.
void InventoryAPI::ModifyVirtualCurrency(const std::string& currencyCode, int amount)
{
    // Creates the balances without the items, so IsInitialized stays false after an early change
    // and the next GetInventory still fetches.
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
    // False while a fetch is running, since its answer is about to renew the cache.
    return !inventory->fetching && (!IsInitialized() || AgeSeconds(inventory->lastUpdateTime) >= cacheSeconds);
}

void InventoryAPI::SetShouldRefresh(bool value)
{
    // True makes the next read fetch while the old items stay readable until then. False restarts
    // the freshness period without fetching, but a cache that was never loaded still needs a
    // refresh.
    inventory->lastUpdateTime = value ? engine::DateTime::MinValue() : Now();
}

engine::DateTime InventoryAPI::LastUpdateTime()
{
    return inventory->lastUpdateTime;
}

// Raises no event and leaves the fetching flag alone, so a fetch already running still stores its
// answer afterwards.
void InventoryAPI::Clear()
{
    inventory->items.reset();
    inventory->balances.reset();
    inventory->recharges.clear();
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
    auto answer = [onFetch = std::move(onFetch)] { onFetch(GetAllCatalogItems()); };
    // Follows the same order as GetInventory: join a running fetch, else fetch if stale, else
    // answer at once from memory.
    if (catalog->fetching)
        catalog->waiters.Wait(OnCatalogUpdated(), std::move(answer));
    else if (!IsInitialized() || AgeSeconds(catalog->lastUpdateTime) >= cacheSeconds)
        FetchCatalog(std::move(answer));
    else
        answer();
}

void CatalogAPI::FetchCatalog(std::function<void()> onSuccess)
{
    // A second caller joins the running fetch and gets its callback from the update event.
    if (catalog->fetching) {
        catalog->waiters.Wait(OnCatalogUpdated(), std::move(onSuccess));
        return;
    }
    catalog->fetching = true;
    BackendClient::Send("GetCatalog", json::object{}, [onSuccess = std::move(onSuccess)](Answer answer) {
        catalog->fetching = false;
        if (!answer.Ok()) {
            NetworkMethods::CheckNetworkError(answer.Error());
            FetchFailed()->Raise(answer.Error());
            return;
        }
        Items items;
        const auto* object = answer.Value().if_object();
        // Entries that are not objects are dropped; an answer without a Catalog array is stored as
        // an empty, initialised catalog.
        if (const auto* list = object ? object->if_contains("Catalog") : nullptr; list && list->is_array())
            for (const auto& item : list->get_array())
                if (item.is_object())
                    items.push_back(item.get_object());
        catalog->items = std::move(items);
        catalog->lastUpdateTime = Now();
        // The caller that started the fetch is served before the event, and so before the waiters,
        // which is the reverse of the inventory's order.
        if (onSuccess)
            onSuccess();
        OnCatalogUpdated().Raise();
    });
}

// Scans from the front and returns a copy of the first match, so with two items of one id the
// earlier wins. An empty or unloaded catalog gives nullopt.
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

// As with the inventory, the reference is into the cache and its contents change with the next
// successful fetch.
const CatalogAPI::Items& CatalogAPI::GetAllCatalogItems()
{
    static const Items none;
    return catalog->items ? *catalog->items : none;
}

bool CatalogAPI::IsInitialized()
{
    return catalog->items.has_value();
}

bool CatalogAPI::ShouldRefresh()
{
    return !catalog->fetching && (!IsInitialized() || AgeSeconds(catalog->lastUpdateTime) >= cacheSeconds);
}

engine::DateTime CatalogAPI::LastUpdateTime()
{
    return catalog->lastUpdateTime;
}

} // namespace Brelvik::Social
