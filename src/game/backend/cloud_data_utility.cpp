#include "game/backend/cloud_data_utility.h"

#include "game/backend/login_check.h"
#include "game/backend/network_methods.h"
#include "game/backend/network_utility.h"

#include <boost/json.hpp>
#include <spdlog/spdlog.h>

namespace HalvernCore::CloudDataUtility {

namespace json = boost::json;
using backend::BackendClient;
using backend::BackendError;
using backend::TextMap;
using tavorin::protocol::Answer;
using tavorin::protocol::ErrorCode;

namespace {

const json::object* DataMap(const Answer& answer)
{
    const auto* object = answer.Value().if_object();
    const auto* data = object ? object->if_contains("Data") : nullptr;
    return data ? data->if_object() : nullptr;
}

// Reads a player-data answer: missing keys first, then the found ones, as callers rely on that order.
void ReadPlayerData(const Answer& answer, const std::vector<std::string>& keys, const std::string& otherPlayer,
                    const std::function<void(const TextMap&)>& onResult, const CloudDataUtility::ErrorCallback& onEmpty)
{
    const json::object* data = DataMap(answer);
    if (!data) {
        spdlog::info("No Cloud savedata found");
        if (onEmpty)
            onEmpty(keys);
        return;
    }
    TextMap result;
    std::vector<std::string> empty;
    for (const auto& key : keys) {
        const auto* record = data->if_contains(key);
        const json::value* value = record && record->is_object() ? record->get_object().if_contains("Value") : nullptr;
        if (value && value->is_string()) {
            result.Set(key, std::string(value->get_string()));
            if (!otherPlayer.empty())
                spdlog::info("Player ID = {}", otherPlayer);
            spdlog::info("{} data =  {}", key, value->get_string());
        } else {
            spdlog::info("Cloud savedata {} is empty", key);
            empty.push_back(key);
        }
    }
    if (!empty.empty() && onEmpty)
        onEmpty(empty);
    if (onResult)
        onResult(result);
}

void LoadPlayer(const std::string& playfabId, const std::vector<std::string>& keys,
                std::function<void(const TextMap&)> onResult, CloudDataUtility::ErrorCallback onEmpty,
                CloudDataUtility::FailCallback onFail = {})
{
    if (!backend::RequireLogin())
        return;
    json::object arguments{{"Keys", json::value_from(keys)}};
    if (!playfabId.empty())
        arguments["PlayerId"] = playfabId;
    BackendClient::Send("GetPlayerData", std::move(arguments),
                        [keys, playfabId, onResult = std::move(onResult), onEmpty = std::move(onEmpty),
                         onFail = std::move(onFail)](Answer answer) {
                            if (!answer.Ok()) {
                                CloudDataUtility::OnError(answer.Error());
                                if (onFail)
                                    onFail(answer.Error());
                                return;
                            }
                            ReadPlayerData(answer, keys, playfabId, onResult, onEmpty);
                        });
}

void ReadTitle(const json::value* keys, std::function<void(const TextMap&)> onResult,
               CloudDataUtility::FailCallback onFail)
{
    json::object arguments;
    if (keys)
        arguments["Keys"] = *keys;
    BackendClient::Send("GetTitleData", std::move(arguments),
                        [onResult = std::move(onResult), onFail = std::move(onFail)](Answer answer) {
                            if (!answer.Ok()) {
                                CloudDataUtility::OnError(answer.Error());
                                if (onFail)
                                    onFail(answer.Error());
                                return;
                            }
                            const json::object* data = DataMap(answer);
                            if (!data) {
                                spdlog::info("Internal Data is Empty");
                                if (onFail)
                                    onFail(BackendError::Make(ErrorCode::InternalError, "Internal Data is Empty"));
                                return;
                            }
                            TextMap map;
                            for (const auto& entry : *data)
                                if (entry.value().is_string())
                                    map.Set(std::string(entry.key()), std::string(entry.value().get_string()));
                            onResult(map);
                        });
}

void Update(json::object arguments, const char* done, CloudDataUtility::DoneCallback onSuccess,
            CloudDataUtility::FailCallback onFail)
{
    BackendClient::Send("UpdatePlayerData", std::move(arguments),
                        [done, onSuccess = std::move(onSuccess), onFail = std::move(onFail)](Answer answer) {
                            if (!answer.Ok()) {
                                CloudDataUtility::OnError(answer.Error());
                                if (onFail)
                                    onFail(answer.Error());
                                return;
                            }
                            spdlog::info("{}", done);
                            if (onSuccess)
                                onSuccess();
                        });
}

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

void CloudDataUtility::SampleCallBack(const std::vector<std::string>&)
{
    spdlog::info("Callback Error Called ");
}

void CloudDataUtility::OnError(const BackendError& error)
{
    Brelvik::Social::NetworkMethods::CheckNetworkError(error);
    HalvernCore::Utilities::NetworkUtility::DefaultError().Raise(error);
}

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
    json::value keys = json::array{json::value(key)};
    ReadTitle(
        &keys,
        [key, OnResult = std::move(OnResult), OnFail](const TextMap& map) {
            if (const auto* value = map.Find(key)) {
                if (OnResult)
                    OnResult(*value);
            } else if (OnFail) {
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
    json::value list = json::value_from(keys);
    std::string first = keys.empty() ? std::string() : keys.front();
    ReadTitle(
        &list,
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
        nullptr,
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
    SaveCloud(TextMap{{fileName, data}}, std::move(OnSuccess), std::move(OnFail));
}

void CloudDataUtility::SaveCloud(const TextMap& saveData, DoneCallback OnSuccess, FailCallback OnFail)
{
    if (!backend::RequireLogin())
        return;
    json::object data;
    for (const auto& [key, value] : saveData)
        data[key] = value;
    Update(json::object{{"Data", std::move(data)}}, "Cloud savedata successfully saved.", std::move(OnSuccess),
           std::move(OnFail));
}

void CloudDataUtility::DeleteCloud(const std::string& fileName, DoneCallback OnSuccess, FailCallback OnFail)
{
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
    Update(json::object{{"KeysToRemove", json::value_from(fileNames)}}, "Cloud savedata successfully deleted.",
           std::move(OnSuccess), std::move(OnFail));
}

void CloudDataUtility::JsonSeparator(const std::vector<std::string>& separatorKeys, const std::string& dataFile,
                                     MapCallback OnResult)
{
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
    BackendClient::ExecuteFunction(
        "GetRandomIndex", json::object{{"Max", max}, {"Min", min}, {"Quantity", quantity}}, true,
        [randomIndexes = std::move(randomIndexes)](const backend::ExecuteFunctionResult& result) {
            if (result.FunctionResult) {
                std::vector<int> list;
                if (const auto* array = result.FunctionResult->if_array())
                    for (const auto& entry : *array)
                        if (entry.is_int64())
                            list.push_back(static_cast<int>(entry.get_int64()));
                spdlog::info("Response: {}", json::serialize(*result.FunctionResult));
                if (randomIndexes)
                    randomIndexes(list);
            }
            if (result.Error)
                OnInternalError(result);
        },
        OnError);
}

void CloudDataUtility::GetServerTime(std::function<void(const engine::DateTime&)> serverTime, FailCallback OnFail)
{
    if (!backend::RequireLogin())
        return;
    BackendClient::ExecuteFunction(
        "GetServerTime", std::nullopt, true,
        [serverTime = std::move(serverTime)](const backend::ExecuteFunctionResult& result) {
            if (result.FunctionResult) {
                const auto* text = result.FunctionResult->if_string();
                auto time = text ? engine::DateTime::TryParse(*text) : std::nullopt;
                if (!time)
                    spdlog::error("the server time {} cannot be read", json::serialize(*result.FunctionResult));
                else if (serverTime)
                    serverTime(*time);
            }
            if (result.Error)
                OnInternalError(result);
        },
        [OnFail = std::move(OnFail)](const BackendError& error) {
            OnError(error);
            if (OnFail)
                OnFail(error);
        });
}

} // namespace HalvernCore::CloudDataUtility
