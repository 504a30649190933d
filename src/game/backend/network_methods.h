#pragma once

#include "engine/events/multicast.h"
#include "game/backend/backend_client.h"

#include <boost/json/value.hpp>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace backend {
struct PlayerProfileModel;
}

namespace Brelvik::Social {

/// Routes backend errors: lost connection and maintenance become static events that the shell's sensors hear.
class NetworkMethods {
public:
    /// Raised for codes 2 and 1123; its first handler logs the error.
    static engine::Event<const backend::BackendError&>& OnNetworkError();
    /// Raised for code 1191; its first handler logs the error.
    static engine::Event<const backend::BackendError&>& OnMaintenanceState();

    /// 2 and 1123 raise OnNetworkError, 1191 OnMaintenanceState; any other code is logged. Exactly one happens.
    static void CheckNetworkError(const backend::BackendError& error);
    /// True, after raising the network event, when the device reports no reachability at all.
    static bool CheckNetworkError();
    /// Raises OnNetworkError with code 1123 and "Network error forced.".
    static void NotifyNetworkError();
    /// For a step that cannot go on (the start-up syncs): raises OnNetworkError, whose popup offers a retry,
    /// unless CheckNetworkError has already routed the error (network and maintenance codes).
    static void RaiseUnlessRouted(const backend::BackendError& error);
};

/// One entry of a HandleError list: the code it takes and what runs for it.
struct ErrorAction {
    ErrorAction(int errorCode, std::function<void()> task) : errorCode(errorCode), task(std::move(task)) {}

    int errorCode;
    std::function<void()> task;
};

/// A statistic of a player profile.
struct StatisticModel {
    std::string Name;
    int Value = 0;
    int Version = 0;
};

/// A statistic of the player's own statistics read.
struct StatisticValue {
    std::string StatisticName;
    int Value = 0;
    unsigned Version = 0;
};

/// Helpers every gateway and feature uses on errors and server-function answers.
class PlayFabExtensions {
public:
    /// Runs the task of the first entry naming the error's code; otherwise routes the error, then `onUnhandled`.
    static void HandleError(const backend::BackendError& error, const std::function<void()>& onUnhandled,
                            std::initializer_list<ErrorAction> handlers);
    static void HandleError(const backend::BackendError& error, const std::function<void()>& onUnhandled,
                            const std::vector<ErrorAction>& handlers);
    /// Exactly one of the two runs: `onError` when the answer carries a script error.
    static void Validate(const backend::ExecuteFunctionResult& result,
                         const std::function<void(const backend::ExecuteFunctionResult&)>& onSuccess,
                         const std::function<void(const backend::ExecuteFunctionResult&)>& onError);
    /// "{name} ({code}): {message}".
    static std::string GenerateMessage(const backend::BackendError& error);
    static void Log(const backend::BackendError& error);
    /// "{script error name}: {message}".
    static std::string GenerateErrorMessage(const backend::ExecuteFunctionResult& result);
    static void LogError(const backend::ExecuteFunctionResult& result);
    /// By name; of one name the entry with the higher version wins.
    static std::map<std::string, StatisticModel> ToMap(const std::vector<StatisticModel>& statistics);
    /// The value of the last entry of that exact name, or none.
    static std::optional<int> GetStatistic(const std::vector<StatisticModel>* statistics,
                                           const std::string& statisticName);
    static std::optional<int> GetStatistic(const std::vector<StatisticValue>* statistics,
                                           const std::string& statisticName);
    /// `name` when it is not empty, else "Agent " and the first six characters of the id (fewer when shorter).
    static std::string DisplayName(const std::string& name, const std::string& id);
    static std::string DisplayName(const backend::PlayerProfileModel& profile);
};

} // namespace Brelvik::Social

namespace HalvernCore::Social {

/// An error callback that announces every error it carries on GenericError before the caller's handler.
class HVErrorAction {
public:
    using Callback = std::function<void(const backend::BackendError&)>;

    /// Raised for every error that passes through any wrapper; its first handler forwards to the shared default.
    static engine::Event<const backend::BackendError&>& GenericError();

    HVErrorAction(Callback onError);
    operator Callback() const { return onError; }

    Callback onError;
};

/// What a server function returns when a service call inside it failed.
struct HVPlayFabError {
    int code = 0;
    std::string status;
    std::string error;
    std::uint32_t errorCode = 0;
    std::string errorMessage;
    std::string errorHash;
    boost::json::value errorDetails;

    /// Reads the record; absent members keep their defaults.
    static HVPlayFabError FromJson(const boost::json::value& value);
};

} // namespace HalvernCore::Social
