#pragma once

#include "engine/events/multicast.h"
#include "engine/time/date_time.h"
#include "game/backend/backend_client.h"

#include <boost/json/value.hpp>
#include <boost/json/value_to.hpp>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Brelvik::Social {

/// One cached key: when it was fetched or last changed here, and its JSON text ("" when the backend had none).
struct FetchData {
    engine::DateTime lastUpdated;
    std::string value;
};

/// The own player's data, key by key, fresh for 60 s. Reads answer from the copy while fresh. Fetches always
/// go out; a failed one reaches only the error router.
class PlayerDataAPI {
public:
    static constexpr double cacheSeconds = 60;

    static std::map<std::string, Brelvik::Social::FetchData>& Data();
    /// Raised once at the end of every completed fetch.
    static engine::Event<>& OnPlayerDataFetched();
    /// Raised for each key a fetch stored, UpdateData changed or RemoveData removed.
    static engine::Event<const std::string&>& OnPlayerDataUpdated();

    /// One read of the keys; `onSuccess` runs once per key, after it is stored.
    static void FetchData(const std::vector<std::string>& keys, std::function<void()> onSuccess);
    /// The key's JSON (`emptyJson` when the cached text is empty), fetching first when stale; none when the
    /// text cannot be read.
    static void GetData(const std::string& key, std::function<void(const std::optional<boost::json::value>&)> onFetch,
                        const std::string& emptyJson = "");
    template <class T>
    static void GetData(const std::string& key, std::function<void(std::optional<T>)> onFetch,
                        const std::string& emptyJson = "")
    {
        GetData(
            key,
            [onFetch = std::move(onFetch)](const std::optional<boost::json::value>& json) {
                std::optional<T> value;
                if (json) {
                    auto read = boost::json::try_value_to<T>(*json);
                    if (read)
                        value = std::move(*read);
                }
                onFetch(std::move(value));
            },
            emptyJson);
    }
    /// Stores `valueJson` under `key`; refused with "Data is already bound to {key}" when cached and not
    /// `overwrite`. With `cloudSave` the key is posted too.
    static bool UpdateData(const std::string& key, const boost::json::value& value, bool overwrite, bool cloudSave);
    /// Writes the cached texts of the given keys in one update.
    static void PostData(const std::vector<std::string>& keys, std::function<void()> onSuccess);
    static void RemoveData(const std::string& key);
    static void ClearData();
    static bool IsDataInitialized(const std::string& key);
    static bool IsDataExpired(const std::string& key, double cacheDuration);
    static bool IsDataValid(const std::string& key);
};

/// The title data, key by key, fresh for 60 s; read only.
class TitleDataAPI {
public:
    static constexpr double cacheSeconds = 60;

    static std::map<std::string, Brelvik::Social::FetchData>& Data();
    /// Raised for each key a fetch stored.
    static engine::Event<>& OnTitleDataUpdated();

    static void FetchData(const std::vector<std::string>& keys, std::function<void()> onSuccess);
    static void GetData(const std::string& key, std::function<void(const std::optional<boost::json::value>&)> onFetch);
    static void RemoveData(const std::string& key);
    static void ClearData();
    static bool IsDataInitialized(const std::string& key);
    static bool IsDataExpired(const std::string& key, double cacheDuration);
    static bool IsDataValid(const std::string& key);
};

/// A currency's recharge: its maximum, the next recharge and the seconds until it.
struct VirtualCurrencyRechargeTime {
    int RechargeMax = 0;
    engine::DateTime RechargeTime;
    int SecondsToRecharge = 0;
};

/// The own inventory and balances, fresh for 60 s. Readers that ask during a fetch wait for its result; at
/// most one fetch runs at a time.
class InventoryAPI {
public:
    static constexpr double cacheSeconds = 60;
    using Items = std::vector<boost::json::object>;

    /// Raised after every fetch and local balance change; waiting readers are answered by it.
    static engine::Event<>& OnInventoryUpdated();
    /// Raised when an inventory or catalog fetch failed (one event for both), after the error router; the
    /// readers waiting on it are not answered, so a screen that waits listens here to stop waiting.
    static engine::Event<const backend::BackendError&>& OnFetchFailed();
    static bool IsFetching();

    static void GetInventory(std::function<void(const Items&)> onFetch);
    static void FetchInventory(std::function<void()> onSuccess);
    static const Items& GetAllItems();
    static Items GetItemsViaItemId(const std::string& itemId);
    static void GetItemsViaItemId(const std::string& itemId, std::function<void(const Items&)> onFetch);
    static int GetVirtualCurrency(const std::string& currencyCode);
    static void GetVirtualCurrency(const std::string& currencyCode, std::function<void(int)> onFetch);
    static std::optional<VirtualCurrencyRechargeTime> GetVirtualCurrencyRechargeTime(const std::string& currencyCode);
    static void GetVirtualCurrencyRechargeTime(const std::string& currencyCode,
                                               std::function<void(std::optional<VirtualCurrencyRechargeTime>)> onFetch);
    static std::vector<std::pair<std::string, int>> GetAllVirtualCurrencies();
    /// Changes the local balance only.
    static void ModifyVirtualCurrency(const std::string& currencyCode, int amount);
    static bool IsInitialized();
    static bool ShouldRefresh();
    static void SetShouldRefresh(bool value);
    static engine::DateTime LastUpdateTime();
    /// Forgets the copy (a login into another account).
    static void Clear();
};

/// The catalog, fresh for 300 s; readers share a running fetch.
class CatalogAPI {
public:
    static constexpr double cacheSeconds = 300;
    using Items = std::vector<boost::json::object>;

    /// Raised after every fetch, after the starter's callback; waiting readers are answered by it.
    static engine::Event<>& OnCatalogUpdated();
    /// The same event as InventoryAPI::OnFetchFailed.
    static engine::Event<const backend::BackendError&>& OnFetchFailed();
    static bool IsFetching();

    static void GetCatalog(std::function<void(const Items&)> onFetch);
    static void FetchCatalog(std::function<void()> onSuccess);
    static std::optional<boost::json::object> GetCatalogItem(const std::string& itemId);
    static void GetCatalogItem(const std::string& itemId,
                               std::function<void(const std::optional<boost::json::object>&)> onFetch);
    static const Items& GetAllCatalogItems();
    static bool IsInitialized();
    static bool ShouldRefresh();
    static engine::DateTime LastUpdateTime();
};

} // namespace Brelvik::Social
