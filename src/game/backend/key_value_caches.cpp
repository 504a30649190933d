/*
 * Holds two caches of JSON text by key, one for player data and one for title data, each entry
 * stamped with its time. GetData answers from the cache while the entry is younger than
 * cacheSeconds; otherwise it fetches, the reply is stored, and the same answer closure then reads
 * the stored text. Player data can also be written locally with UpdateData and sent on with
 * PostData, which reads its values from the cache. Failed calls end in CheckError and leave the
 * cache as it was.
 */
#include "engine/scene/statics.h"
#include "game/backend/backend_calls.h"
#include "game/backend/backend_client.h"
#include "game/backend/cache_clock.h"
#include "game/backend/data_caches.h"
#include "game/backend/network_methods.h"
#include "game/backend/preset_event.h"
#include "protocol/calls/player_data.h"

#include <boost/json.hpp>
#include <spdlog/spdlog.h>

// The player-data and title-data caches: records by key, each with the time it was fetched.
namespace Brelvik::Social {

namespace json = boost::json;
using cache_clock::AgeSeconds;
using cache_clock::Now;
namespace calls = tavorin::protocol::calls;

namespace {

// Only the player cache raises `updated`; the title cache announces its stores through `fetched`.
struct KeyCache {
    std::map<std::string, FetchData> data;
    backend::PresetEvent<backend::Ignore<>> fetched;
    backend::PresetEvent<backend::Ignore<const std::string&>, const std::string&> updated;
};

engine::Static<KeyCache> playerData;
engine::Static<KeyCache> titleData;

void CheckError(const backend::BackendError& error)
{
    NetworkMethods::CheckNetworkError(error);
}

// A key that was never stored counts as expired, and so does one exactly at the limit: with
// seconds = 60, an age of 59.9 is fresh and 60 is expired.
bool Expired(const std::map<std::string, FetchData>& data, const std::string& key, double seconds)
{
    auto found = data.find(key);
    return found == data.end() || AgeSeconds(found->second.lastUpdated) >= seconds;
}

// Unreadable text gives nullopt, whereas the text "null" gives a value that holds JSON null.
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

// Walks the requested keys, not the returned ones, so a key the reply lacks is stored as empty
// text with a fresh time and is not fetched again until it expires. `onSuccess` runs per key: for
// {a, b} it runs once after a is stored and again after b.
void StoreKeys(KeyCache& cache, const std::vector<std::string>& keys,
               const tavorin::protocol::OrderedMap<calls::PlayerDataEntry>& data,
               const std::function<void()>& onSuccess)
{
    for (const auto& key : keys) {
        const auto* entry = data.Find(key);
        cache.data[key] = FetchData{Now(), entry ? entry->Value : std::string()};
        if (onSuccess)
            onSuccess();
        cache.updated.Event().Raise(key);
    }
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

// The reply handler keeps its own copy of `keys`, as the caller's list may be gone when the reply
// comes. OnPlayerDataFetched is raised once per reply, after the keys are stored.
void PlayerDataAPI::FetchData(const std::vector<std::string>& keys, std::function<void()> onSuccess)
{
    backend::Call<calls::GetPlayerData>(
        {keys, std::nullopt},
        [keys, onSuccess = std::move(onSuccess)](const calls::GetPlayerDataResult& result) {
            StoreKeys(*playerData, keys, result.Data, onSuccess);
            playerData->fetched.Event().Raise();
        },
        CheckError);
}

// `emptyJson` stands in for a missing key or empty stored text, but not for text that fails to
// parse, which reaches `onFetch` as nullopt.
void PlayerDataAPI::GetData(const std::string& key, std::function<void(const std::optional<json::value>&)> onFetch,
                            const std::string& emptyJson)
{
    // The lookup happens when the closure runs, so after a fetch it sees the text just stored.
    auto answer = [key, emptyJson, onFetch = std::move(onFetch)] {
        auto found = playerData->data.find(key);
        std::string text = found != playerData->data.end() ? found->second.value : std::string();
        if (text.empty())
            text = emptyJson;
        onFetch(text.empty() ? std::nullopt : Read(text));
    };
    // When the fetch fails, `onFetch` is not called.
    if (Expired(playerData->data, key, cacheSeconds))
        FetchData({key}, answer);
    else
        answer();
}

// Without `overwrite` an existing key is refused, even if its text is empty or expired. A true
// result means the cache was changed; it says nothing about the outcome of the cloud save.
bool PlayerDataAPI::UpdateData(const std::string& key, const json::value& value, bool overwrite, bool cloudSave)
{
    if (!overwrite && playerData->data.contains(key)) {
        spdlog::error("Data is already bound to {}", key);
        return false;
    }
    // The qualified name is needed because plain FetchData means the method inside this class.
    playerData->data[key] = Brelvik::Social::FetchData{Now(), json::serialize(value)};
    playerData->updated.Event().Raise(key);
    // PostData takes the value from the cache, so this must follow the store above.
    if (cloudSave)
        PostData({key}, [] {});
    return true;
}

// Keys that are not cached are left out of the request, which is sent even if none remain.
// `onSuccess` runs once for the whole request.
void PlayerDataAPI::PostData(const std::vector<std::string>& keys, std::function<void()> onSuccess)
{
    tavorin::protocol::OrderedMap<std::string> data;
    for (const auto& key : keys)
        if (auto found = playerData->data.find(key); found != playerData->data.end())
            data.Set(key, found->second.value);
    backend::Call<calls::UpdatePlayerData>(
        {std::move(data), std::nullopt},
        [onSuccess = std::move(onSuccess)](const tavorin::protocol::Nothing&) {
            if (onSuccess)
                onSuccess();
        },
        CheckError);
}

// Removes the cached copy only, so the next GetData fetches the key again; listeners hear of it
// only if something was erased.
void PlayerDataAPI::RemoveData(const std::string& key)
{
    if (playerData->data.erase(key) > 0)
        playerData->updated.Event().Raise(key);
}

void PlayerDataAPI::ClearData()
{
    playerData->data.clear();
}

// Also true for expired entries and for keys stored with empty text.
bool PlayerDataAPI::IsDataInitialized(const std::string& key)
{
    return playerData->data.contains(key);
}

bool PlayerDataAPI::IsDataExpired(const std::string& key, double cacheDuration)
{
    return Expired(playerData->data, key, cacheDuration);
}

// The expiry test must come first: it is true for a missing key, so `at` is reached only for keys
// that exist.
bool PlayerDataAPI::IsDataValid(const std::string& key)
{
    return !IsDataExpired(key, cacheSeconds) && !playerData->data.at(key).value.empty();
}

// --- title data ---

std::map<std::string, FetchData>& TitleDataAPI::Data()
{
    return titleData->data;
}

engine::Event<>& TitleDataAPI::OnTitleDataUpdated()
{
    return titleData->fetched.Event();
}

// Stores like StoreKeys, but raises the event after each key, so three keys raise it three times.
void TitleDataAPI::FetchData(const std::vector<std::string>& keys, std::function<void()> onSuccess)
{
    backend::Call<calls::GetTitleData>(
        {keys},
        [keys, onSuccess = std::move(onSuccess)](const calls::GetTitleDataResult& result) {
            for (const auto& key : keys) {
                const auto* value = result.Data.Find(key);
                titleData->data[key] = Brelvik::Social::FetchData{Now(), value ? *value : std::string()};
                if (onSuccess)
                    onSuccess();
                titleData->fetched.Event().Raise();
            }
        },
        CheckError);
}

// Works like the player version without a substitute text: missing, empty and unreadable data all
// arrive as nullopt.
void TitleDataAPI::GetData(const std::string& key, std::function<void(const std::optional<json::value>&)> onFetch)
{
    auto answer = [key, onFetch = std::move(onFetch)] {
        auto found = titleData->data.find(key);
        std::string text = found != titleData->data.end() ? found->second.value : std::string();
        onFetch(text.empty() ? std::nullopt : Read(text));
    };
    if (Expired(titleData->data, key, cacheSeconds))
        FetchData({key}, answer);
    else
        answer();
}

// Unlike its player counterpart, this raises no event.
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

// A key the backend had no value for is fresh but empty, and so not valid.
bool TitleDataAPI::IsDataValid(const std::string& key)
{
    return !IsDataExpired(key, cacheSeconds) && !titleData->data.at(key).value.empty();
}

} // namespace Brelvik::Social
