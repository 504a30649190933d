#pragma once

#include "engine/time/date_time.h"
#include "game/backend/backend_client.h"
#include "game/backend/text_map.h"

#include <functional>
#include <string>
#include <vector>

namespace HalvernCore::Models::Request {

/// Title-data keys for a server function; no operation sends it yet.
struct LoadInternalCloudData {
    std::vector<std::string> ItemKeys;
};

} // namespace HalvernCore::Models::Request

namespace HalvernCore::CloudDataUtility {

/// The player-data and title-data gateway, and the general server functions. Every operation but the
/// single-key delete and the splitters logs "Client is not logged in to Playfab." and does nothing while
/// logged out. Failed requests always go through OnError first.
class CloudDataUtility {
public:
    /// Receives the requested player-data keys that hold no value, in request order; runs before OnResult.
    using ErrorCallback = std::function<void(const std::vector<std::string>& emptyDataKeys)>;
    using TextCallback = std::function<void(const std::string&)>;
    using MapCallback = std::function<void(const backend::TextMap&)>;
    using FailCallback = std::function<void(const backend::BackendError&)>;
    using DoneCallback = std::function<void()>;

    /// Logs "Callback Error Called ".
    static void SampleCallBack(const std::vector<std::string>& emptyDataKeys);
    static ErrorCallback DefaultCallBack() { return SampleCallBack; }
    /// Routes the error (network, maintenance), then hands it to the shared default, which logs it.
    static void OnError(const backend::BackendError& error);
    /// Logs "{name}: {message}" of a script error.
    static void OnInternalError(const backend::ExecuteFunctionResult& result);

    // --- player data; a failed read reaches OnError only ---
    static void LoadPlayerCloudData(const std::string& fileName, TextCallback OnResult,
                                    ErrorCallback errorCallbackMethod = DefaultCallBack());
    /// A failed read reaches OnError, then `OnFail` when given.
    static void LoadPlayerCloudData(const std::vector<std::string>& fileNames, MapCallback OnResult,
                                    ErrorCallback errorCallbackMethod = DefaultCallBack(), FailCallback OnFail = {});
    static void LoadPlayerCloudData(const std::string& playfabId, const std::string& fileName, TextCallback OnResult,
                                    ErrorCallback errorCallbackMethod = DefaultCallBack());
    static void LoadPlayerCloudData(const std::string& playfabId, const std::vector<std::string>& fileNames,
                                    MapCallback OnResult, ErrorCallback errorCallbackMethod = DefaultCallBack());

    // --- title data; an answer without a data map reaches OnFail too ---
    /// A key the title data lacks reaches OnFail with an InvalidArguments error naming it.
    static void LoadInternalCloudData(const std::string& key, TextCallback OnResult, FailCallback OnFail);
    static void LoadInternalCloudData(const std::vector<std::string>& keys, MapCallback OnResult, FailCallback OnFail);
    static void LoadAllInternalCloudData(MapCallback OnResult, FailCallback OnFail);

    // --- writes of the own player's data ---
    static void SaveCloud(const std::string& data, const std::string& fileName, DoneCallback OnSuccess,
                          FailCallback OnFail);
    static void SaveCloud(const backend::TextMap& saveData, DoneCallback OnSuccess, FailCallback OnFail);
    static void DeleteCloud(const std::string& fileName, DoneCallback OnSuccess, FailCallback OnFail);
    static void DeleteCloud(const std::vector<std::string>& fileNames, DoneCallback OnSuccess, FailCallback OnFail);

    // --- save-file splitting: each member's text becomes its own key ---
    /// Members missing from the file are skipped and logged; a file that is not an object gives an empty map.
    static void JsonSeparator(const std::vector<std::string>& separatorKeys, const std::string& dataFile,
                              MapCallback OnResult);
    static void JsonSeparator(const std::string& dataFile, MapCallback OnResult);
    static void SaveCloudSeparator(const std::vector<std::string>& separatorKeys, const std::string& saveFile,
                                   DoneCallback OnSuccess, FailCallback OnFail);
    static void SaveCloudSeparator(const std::string& saveFile, DoneCallback OnSuccess, FailCallback OnFail);

    // --- general server functions ---
    static void GetRandomIndex(int min, int max, int quantity,
                               std::function<void(const std::vector<int>&)> randomIndexes);
    /// The answer is read as a date and time; an unreadable one is logged and not handed on.
    static void GetServerTime(std::function<void(const engine::DateTime&)> serverTime, FailCallback OnFail = {});
};

} // namespace HalvernCore::CloudDataUtility
