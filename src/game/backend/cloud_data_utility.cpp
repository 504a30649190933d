/*
 * Loads, saves and deletes player data, reads title data, splits save files into keyed texts, and
 * runs two server functions. The public overloads narrow down to LoadPlayer, ReadTitle and Update,
 * which send the declared calls; their answers come back through BackendClient::Deliver on a later
 * frame, so the callbacks own what they capture. A failed request passes through OnError before
 * the caller's own handler. When RequireLogin refuses, nothing is sent and the caller's callbacks
 * do not run, except in the single-name DeleteCloud, which calls OnFail. JsonSeparator works
 * locally and needs no login.
 */
#include "game/backend/cloud_data_utility.h"

#include "game/backend/backend_calls.h"
#include "game/backend/login_check.h"
#include "game/backend/network_methods.h"
#include "game/backend/network_utility.h"
#include "game/backend/network_utility.h"
#include "protocol/calls/player_data.h"
#include "protocol/functions/shell.h"

#include <boost/json.hpp>
#include <spdlog/spdlog.h>

namespace HalvernCore::CloudDataUtility {

namespace json = boost::json;
using backend::BackendClient;
using backend::BackendError;
using backend::TextMap;
namespace calls = tavorin::protocol::calls;
using tavorin::protocol::ErrorCode;

namespace {

// Reads a player-data answer: missing keys first, then the found ones, as callers rely on that order.
void ReadPlayerData(const calls::GetPlayerDataResult& answer, const std::vector<std::string>& keys,
                    const std::string& otherPlayer, const std::function<void(const TextMap&)>& onResult,
                    const CloudDataUtility::ErrorCallback& onEmpty)
{
    // The loop follows the requested keys, not the answer, so anything the answer holds beyond
    // them is ignored. For keys a and b with only a stored, onEmpty gets [b] and then onResult
    // gets a map with a alone.
    TextMap result;
    std::vector<std::string> empty;
    for (const auto& key : keys) {
        if (const auto* record = answer.Data.Find(key)) {
            result.Set(key, record->Value);
            if (!otherPlayer.empty())
                spdlog::info("Player ID = {}", otherPlayer);
            spdlog::info("{} data =  {}", key, record->Value);
        } else {
            spdlog::info("Cloud savedata {} is empty", key);
            empty.push_back(key);
        }
    }
    // Missing keys do not replace the result: onResult still runs afterwards, with an empty map if
    // no key was found.
    if (!empty.empty() && onEmpty)
        onEmpty(empty);
    if (onResult)
        onResult(result);
}

// The gateway's failure: the error router first, then the caller's own handler.
std::function<void(const BackendError&)> Failing(CloudDataUtility::FailCallback onFail)
{
    // OnError runs even when onFail is empty, so callers without a handler still get the shared
    // error handling.
    return [onFail = std::move(onFail)](const BackendError& error) {
        CloudDataUtility::OnError(error);
        if (onFail)
            onFail(error);
    };
}

void LoadPlayer(const std::string& playfabId, const std::vector<std::string>& keys,
                std::function<void(const TextMap&)> onResult, CloudDataUtility::ErrorCallback onEmpty,
                CloudDataUtility::FailCallback onFail = {})
{
    if (!backend::RequireLogin())
        return;
    // An empty playfabId leaves PlayerId unset instead of sending an empty id; the overloads that
    // take no player id rely on this.
    calls::GetPlayerDataArguments arguments{keys, std::nullopt};
    if (!playfabId.empty())
        arguments.PlayerId = playfabId;
    backend::Call<calls::GetPlayerData>(
        arguments,
        [keys, playfabId, onResult = std::move(onResult), onEmpty = std::move(onEmpty)](
            const calls::GetPlayerDataResult& answer) { ReadPlayerData(answer, keys, playfabId, onResult, onEmpty); },
        Failing(std::move(onFail)));
}

void ReadTitle(std::optional<std::vector<std::string>> keys, std::function<void(const TextMap&)> onResult,
               CloudDataUtility::FailCallback onFail)
{
    // Absent keys send the request without a key list, as LoadAllInternalCloudData does; a present
    // list names the wanted keys.
    backend::Call<calls::GetTitleData>(
        {std::move(keys)},
        [onResult = std::move(onResult)](const calls::GetTitleDataResult& answer) {
            TextMap map;
            for (const auto& [key, value] : answer.Data)
                map.Set(key, value);
            // Called without a test for an empty function, which would throw. Callers must pass a
            // real callable, so the public overloads wrap the user's callback in a lambda that
            // does the test.
            onResult(map);
        },
        Failing(std::move(onFail)));
}

// Saving and deleting share this call and differ only in which field of the arguments is filled.
// `done` is kept as a bare pointer until the answer arrives, so it must point to text that lives
// that long, such as a string literal.
void Update(calls::UpdatePlayerDataArguments arguments, const char* done, CloudDataUtility::DoneCallback onSuccess,
            CloudDataUtility::FailCallback onFail)
{
    backend::Call<calls::UpdatePlayerData>(
        arguments,
        [done, onSuccess = std::move(onSuccess)](const tavorin::protocol::Nothing&) {
            spdlog::info("{}", done);
            if (onSuccess)
                onSuccess();
        },
        Failing(std::move(onFail)));
}

// A null separatorKeys takes every top-level member; otherwise only the listed keys are taken, in
// the list's order. Text that is not a JSON object is logged and gives an empty map, not an
// exception.
TextMap Separate(const std::vector<std::string>* separatorKeys, const std::string& dataFile)
{
    TextMap map;
    json::error_code ec;
    json::value parsed = json::parse(dataFile, ec);
    if (ec || !parsed.is_object()) {
        spdlog::error("the save file is not a JSON object");
        return map;
    }
    const auto& object = parsed.get_object();
    auto take = [&](const std::string& key) {
        const auto* member = object.if_contains(key);
        if (!member) {
            spdlog::warn("the save file has no member {}", key);
            return;
        }
        // Strings are stored without their quotes and everything else as JSON text: {"name":
        // "hero", "gold": 5, "bag": [1,2]} gives hero, 5 and [1,2]. Serializing a string as well
        // would put quotes into the saved value.
        std::string text = member->is_string() ? std::string(member->get_string()) : json::serialize(*member);
        spdlog::info("Seperated {} from save file: {}", key, text);
        map.Set(key, std::move(text));
    };
    if (separatorKeys)
        for (const auto& key : *separatorKeys)
            take(key);
    else
        for (const auto& entry : object)
            take(std::string(entry.key()));
    return map;
}

} // namespace

// Has the signature of the empty-keys callback, so it can be passed as one; it ignores the keys.
void CloudDataUtility::SampleCallBack(const std::vector<std::string>&)
{
    spdlog::info("Callback Error Called ");
}

// The common end of failed requests: the network check runs first, then listeners of DefaultError
// are told. GetRandomIndex passes it directly as its error callback.
void CloudDataUtility::OnError(const BackendError& error)
{
    Brelvik::Social::NetworkMethods::CheckNetworkError(error);
    HalvernCore::Utilities::NetworkUtility::DefaultError().Raise(error);
}

// For a request that succeeded but whose answer carries a script error. It is only logged, so
// DefaultError is not raised.
void CloudDataUtility::OnInternalError(const backend::ExecuteFunctionResult& result)
{
    spdlog::error("{}", Brelvik::Social::PlayFabExtensions::GenerateErrorMessage(result));
}

void CloudDataUtility::LoadPlayerCloudData(const std::string& fileName, TextCallback OnResult,
                                           ErrorCallback errorCallbackMethod)
{
    LoadPlayerCloudData(std::string(), fileName, std::move(OnResult), std::move(errorCallbackMethod));
}

void CloudDataUtility::LoadPlayerCloudData(const std::vector<std::string>& fileNames, MapCallback OnResult,
                                           ErrorCallback errorCallbackMethod, FailCallback OnFail)
{
    LoadPlayer({}, fileNames, std::move(OnResult), std::move(errorCallbackMethod), std::move(OnFail));
}

void CloudDataUtility::LoadPlayerCloudData(const std::string& playfabId, const std::string& fileName,
                                           TextCallback OnResult, ErrorCallback errorCallbackMethod)
{
    // A missing key leads to errorCallbackMethod alone, since OnResult needs a value. No fail
    // handler is passed on, so a failed request ends in OnError.
    LoadPlayer(
        playfabId, {fileName},
        [fileName, OnResult = std::move(OnResult)](const TextMap& map) {
            // An empty key has already gone to the empty-keys callback.
            if (const auto* value = map.Find(fileName); value && OnResult)
                OnResult(*value);
        },
        std::move(errorCallbackMethod));
}

void CloudDataUtility::LoadPlayerCloudData(const std::string& playfabId, const std::vector<std::string>& fileNames,
                                           MapCallback OnResult, ErrorCallback errorCallbackMethod)
{
    LoadPlayer(playfabId, fileNames, std::move(OnResult), std::move(errorCallbackMethod));
}

void CloudDataUtility::LoadInternalCloudData(const std::string& key, TextCallback OnResult, FailCallback OnFail)
{
    if (!backend::RequireLogin())
        return;
    // OnFail is copied into the lambda and passed again as the request's failure handler, because
    // either path may need it; moving it into one would risk leaving the other empty. Only one
    // path runs per call.
    ReadTitle(
        std::vector<std::string>{key},
        [key, OnResult = std::move(OnResult), OnFail](const TextMap& map) {
            if (const auto* value = map.Find(key)) {
                if (OnResult)
                    OnResult(*value);
            } else if (OnFail) {
                // A missing key is reported to OnFail directly, not through OnError, so
                // DefaultError is not raised for it.
                OnFail(BackendError::Make(ErrorCode::InvalidArguments, "the title data has no key " + key));
            }
        },
        OnFail);
}

void CloudDataUtility::LoadInternalCloudData(const std::vector<std::string>& keys, MapCallback OnResult,
                                             FailCallback OnFail)
{
    if (!backend::RequireLogin())
        return;
    // Kept only for the log line after the answer. The test matters because front() on an empty
    // vector is undefined.
    std::string first = keys.empty() ? std::string() : keys.front();
    ReadTitle(
        keys,
        [first, OnResult = std::move(OnResult)](const TextMap& map) {
            if (OnResult)
                OnResult(map);
            if (const auto* value = map.Find(first))
                spdlog::info("response: {}", *value);
        },
        std::move(OnFail));
}

void CloudDataUtility::LoadAllInternalCloudData(MapCallback OnResult, FailCallback OnFail)
{
    if (!backend::RequireLogin())
        return;
    ReadTitle(
        std::nullopt,
        [OnResult = std::move(OnResult)](const TextMap& map) {
            for (const auto& [key, value] : map)
                spdlog::info("data {}: {}", key, value);
            if (OnResult)
                OnResult(map);
        },
        std::move(OnFail));
}

void CloudDataUtility::SaveCloud(const std::string& data, const std::string& fileName, DoneCallback OnSuccess,
                                 FailCallback OnFail)
{
    // Wraps the pair in a one-entry map so single and multiple saves take the same path.
    SaveCloud(TextMap{{fileName, data}}, std::move(OnSuccess), std::move(OnFail));
}

void CloudDataUtility::SaveCloud(const TextMap& saveData, DoneCallback OnSuccess, FailCallback OnFail)
{
    if (!backend::RequireLogin())
        return;
    // Copies the entries into the map type the call's arguments use. They fill the first field,
    // the values to write; DeleteCloud fills the second with names to remove and leaves this one
    // absent.
    tavorin::protocol::OrderedMap<std::string> data;
    for (const auto& [key, value] : saveData)
        data.Set(key, value);
    Update({std::move(data), std::nullopt}, "Cloud savedata successfully saved.", std::move(OnSuccess),
           std::move(OnFail));
}

void CloudDataUtility::DeleteCloud(const std::string& fileName, DoneCallback OnSuccess, FailCallback OnFail)
{
    // Checked here although the list overload checks again: that overload returns without calling
    // OnFail, while this one reports the refusal with a default-constructed error.
    if (!backend::RequireLogin()) {
        if (OnFail)
            OnFail(BackendError{});
        return;
    }
    DeleteCloud(std::vector<std::string>{fileName}, std::move(OnSuccess), std::move(OnFail));
}

void CloudDataUtility::DeleteCloud(const std::vector<std::string>& fileNames, DoneCallback OnSuccess,
                                   FailCallback OnFail)
{
    if (!backend::RequireLogin())
        return;
    Update({std::nullopt, fileNames}, "Cloud savedata successfully deleted.", std::move(OnSuccess), std::move(OnFail));
}

void CloudDataUtility::JsonSeparator(const std::vector<std::string>& separatorKeys, const std::string& dataFile,
                                     MapCallback OnResult)
{
    // Runs entirely within the call, so OnResult is called before this method returns, unlike the
    // cloud callbacks.
    auto map = Separate(&separatorKeys, dataFile);
    if (OnResult)
        OnResult(map);
}

void CloudDataUtility::JsonSeparator(const std::string& dataFile, MapCallback OnResult)
{
    auto map = Separate(nullptr, dataFile);
    if (OnResult)
        OnResult(map);
}

void CloudDataUtility::SaveCloudSeparator(const std::vector<std::string>& separatorKeys, const std::string& saveFile,
                                          DoneCallback OnSuccess, FailCallback OnFail)
{
    // The file is split before SaveCloud checks the login, so the separator's log lines appear
    // even when nothing is sent.
    SaveCloud(Separate(&separatorKeys, saveFile), std::move(OnSuccess), std::move(OnFail));
}

void CloudDataUtility::SaveCloudSeparator(const std::string& saveFile, DoneCallback OnSuccess, FailCallback OnFail)
{
    SaveCloud(Separate(nullptr, saveFile), std::move(OnSuccess), std::move(OnFail));
}

void CloudDataUtility::GetRandomIndex(int min, int max, int quantity,
                                      std::function<void(const std::vector<int>&)> randomIndexes)
{
    if (!backend::RequireLogin())
        return;
    using tavorin::protocol::functions::GetRandomIndex;
    backend::Execute<GetRandomIndex>(
        {max, min, quantity}, true,
        [randomIndexes = std::move(randomIndexes)](const backend::FunctionAnswer<GetRandomIndex>& result) {
            // Result is set only when FunctionResult was present and could be read as the declared
            // record, so dereferencing FunctionResult for the log is valid here.
            if (result.Result) {
                std::vector<int> list(result.Result->begin(), result.Result->end());
                spdlog::info("Response: {}", json::serialize(*result.FunctionResult));
                if (randomIndexes)
                    randomIndexes(list);
            }
            // Not an else branch: an answer can carry both a result and a script error. A result
            // that cannot be read arrives with Result absent and Error set, so it is logged here
            // and randomIndexes does not run.
            if (result.Error)
                OnInternalError(result);
        },
        OnError);
}

void CloudDataUtility::GetServerTime(std::function<void(const engine::DateTime&)> serverTime, FailCallback OnFail)
{
    if (!backend::RequireLogin())
        return;
    using tavorin::protocol::functions::GetServerTime;
    backend::Execute<GetServerTime>(
        {}, true,
        [serverTime = std::move(serverTime)](const backend::FunctionAnswer<GetServerTime>& result) {
            if (result.Result) {
                // A readable record may still hold text that is no date. TryParse then gives
                // nothing, the value is logged and serverTime is not called.
                auto time = engine::DateTime::TryParse(*result.Result);
                if (!time)
                    spdlog::error("the server time {} cannot be read", json::serialize(*result.FunctionResult));
                else if (serverTime)
                    serverTime(*time);
            }
            if (result.Error)
                OnInternalError(result);
        },
        [OnFail = std::move(OnFail)](const BackendError& error) {
            // Same order as Failing: shared handling, then the caller. OnFail hears only of failed
            // requests; script errors and unreadable times are logged above.
            OnError(error);
            if (OnFail)
                OnFail(error);
        });
}

} // namespace HalvernCore::CloudDataUtility
