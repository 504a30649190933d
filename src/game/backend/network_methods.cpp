/*
 * Sorts backend errors into events or the log, and offers helpers for server-function answers,
 * statistics and display names. CheckNetworkError is the centre: HandleError falls back to it when
 * no entry matches the code. The events are built with a preset handler, so an error is logged or
 * forwarded even if nobody else listens. HVErrorAction wraps a callback so that its errors also
 * pass through GenericError and on to NetworkUtility's default error event.
 */
#include "game/backend/network_methods.h"

#include "engine/scene/statics.h"
#include "game/backend/network_utility.h"
#include "game/backend/playfab_session_core.h"
#include "game/backend/preset_event.h"

#include <boost/json.hpp>
#include <fmt/format.h>
#include <spdlog/spdlog.h>

namespace Brelvik::Social {

using backend::BackendError;
using tavorin::protocol::ErrorCode;

namespace {

// Preset handler of both events below.
void LogFirst(const BackendError& error)
{
    PlayFabExtensions::Log(error);
}

engine::Static<backend::PresetEvent<LogFirst, const BackendError&>> networkError;
engine::Static<backend::PresetEvent<LogFirst, const BackendError&>> maintenance;

} // namespace

engine::Event<const BackendError&>& NetworkMethods::OnNetworkError()
{
    return networkError->Event();
}

engine::Event<const BackendError&>& NetworkMethods::OnMaintenanceState()
{
    return maintenance->Event();
}

// Only the last branch logs directly; the two events log through their preset handler, so logging
// here as well would write those errors twice.
void NetworkMethods::CheckNetworkError(const BackendError& error)
{
    if (error.IsNetwork())
        OnNetworkError().Raise(error);
    else if (error.Is(ErrorCode::Maintenance))
        OnMaintenanceState().Raise(error);
    else
        PlayFabExtensions::Log(error);
}

// True means there is no network, so a caller should stop on true. Nothing is raised when the
// device is reachable.
bool NetworkMethods::CheckNetworkError()
{
    if (HalvernCore::Utilities::NetworkUtility::IsNetworkReachable())
        return false;
    NotifyNetworkError();
    return true;
}

// Meant to follow CheckNetworkError. Code 1123 has already been raised there and is skipped here;
// code 1071 was only logged there, so it is raised now.
void NetworkMethods::RaiseUnlessRouted(const backend::BackendError& error)
{
    if (error.IsNetwork() || error.Is(tavorin::protocol::ErrorCode::Maintenance))
        return;
    OnNetworkError().Raise(error);
}

void NetworkMethods::NotifyNetworkError()
{
    OnNetworkError().Raise(BackendError::Make(ErrorCode::ServiceUnavailable, "Network error forced."));
}

void PlayFabExtensions::HandleError(const BackendError& error, const std::function<void()>& onUnhandled,
                                    std::initializer_list<ErrorAction> handlers)
{
    // Building a vector selects the other overload; passing the list on unchanged would call this
    // one again.
    HandleError(error, onUnhandled, std::vector<ErrorAction>(handlers));
}

// The first entry with the code wins, and later entries for the same code are ignored.
void PlayFabExtensions::HandleError(const BackendError& error, const std::function<void()>& onUnhandled,
                                    const std::vector<ErrorAction>& handlers)
{
    for (const auto& handler : handlers)
        if (handler.errorCode == error.code) {
            // An entry with an empty task still takes the error: it is neither routed nor passed
            // to `onUnhandled`.
            if (handler.task)
                handler.task();
            return;
        }
    NetworkMethods::CheckNetworkError(error);
    if (onUnhandled)
        onUnhandled();
}

// Only `Error` decides, so `onSuccess` can receive an answer without a result. An empty callback
// is skipped.
void PlayFabExtensions::Validate(const backend::ExecuteFunctionResult& result,
                                 const std::function<void(const backend::ExecuteFunctionResult&)>& onSuccess,
                                 const std::function<void(const backend::ExecuteFunctionResult&)>& onError)
{
    if (result.Error) {
        if (onError)
            onError(result);
    } else if (onSuccess) {
        onSuccess(result);
    }
}

// The code stands in for a missing name: code 1123 with message "down" gives "1123 (1123): down".
std::string PlayFabExtensions::GenerateMessage(const BackendError& error)
{
    return fmt::format("{} ({}): {}", error.name.empty() ? std::to_string(error.code) : error.name, error.code,
                       error.message);
}

void PlayFabExtensions::Log(const BackendError& error)
{
    spdlog::error("{}", GenerateMessage(error));
}

// An answer without an error gives ": ", the same pattern with both parts empty.
std::string PlayFabExtensions::GenerateErrorMessage(const backend::ExecuteFunctionResult& result)
{
    if (!result.Error)
        return ": ";
    return fmt::format("{}: {}", result.Error->Name, result.Error->Message);
}

void PlayFabExtensions::LogError(const backend::ExecuteFunctionResult& result)
{
    spdlog::error("{}", GenerateErrorMessage(result));
}

// The comparison is strict, so on equal versions the earlier entry stays: of versions 1, 3, 3 the
// second entry is kept.
std::map<std::string, StatisticModel> PlayFabExtensions::ToMap(const std::vector<StatisticModel>& statistics)
{
    std::map<std::string, StatisticModel> map;
    for (const auto& entry : statistics) {
        auto found = map.find(entry.Name);
        if (found == map.end())
            map.emplace(entry.Name, entry);
        else if (found->second.Version < entry.Version)
            found->second = entry;
    }
    return map;
}

// The loop does not stop at a match, which is why the last entry wins; versions play no part here,
// unlike in ToMap. A null list gives none.
std::optional<int> PlayFabExtensions::GetStatistic(const std::vector<StatisticModel>* statistics,
                                                   const std::string& statisticName)
{
    std::optional<int> value;
    if (statistics)
        for (const auto& entry : *statistics)
            if (entry.Name == statisticName)
                value = entry.Value;
    return value;
}

std::optional<int> PlayFabExtensions::GetStatistic(const std::vector<StatisticValue>* statistics,
                                                   const std::string& statisticName)
{
    std::optional<int> value;
    if (statistics)
        for (const auto& entry : *statistics)
            if (entry.StatisticName == statisticName)
                value = entry.Value;
    return value;
}

// The id "AB12CD34" gives "Agent AB12CD", and an empty id gives just "Agent ".
std::string PlayFabExtensions::DisplayName(const std::string& name, const std::string& id)
{
    if (!name.empty())
        return name;
    return "Agent " + id.substr(0, std::min<std::size_t>(6, id.size()));
}

std::string PlayFabExtensions::DisplayName(const backend::PlayerProfileModel& profile)
{
    return DisplayName(profile.DisplayName, profile.PlayerId);
}

} // namespace Brelvik::Social

namespace HalvernCore::Social {

namespace {

// Joins the two events: whatever is raised on GenericError also reaches DefaultError, whose own
// preset handler writes the log line.
void ForwardToDefault(const backend::BackendError& error)
{
    HalvernCore::Utilities::NetworkUtility::DefaultError().Raise(error);
}

engine::Static<backend::PresetEvent<ForwardToDefault, const backend::BackendError&>> genericError;

} // namespace

engine::Event<const backend::BackendError&>& HVErrorAction::GenericError()
{
    return genericError->Event();
}

// The announcement does not depend on the callback: with an empty one the error is still raised on
// GenericError.
HVErrorAction::HVErrorAction(Callback callback)
    : onError([callback = std::move(callback)](const backend::BackendError& error) {
          GenericError().Raise(error);
          if (callback)
              callback(error);
      })
{
}

// A value that is not an object gives the default record.
HVPlayFabError HVPlayFabError::FromJson(const boost::json::value& value)
{
    HVPlayFabError record;
    const auto* object = value.if_object();
    if (!object)
        return record;
    // Members that are not strings read as empty, just like absent ones.
    auto text = [&](std::string_view key) {
        const auto* member = object->if_contains(key);
        return member && member->is_string() ? std::string(member->get_string()) : std::string();
    };
    if (const auto* code = object->if_contains("code"); code && code->is_int64())
        record.code = static_cast<int>(code->get_int64());
    // The field is unsigned, so a negative code is ignored and leaves 0 instead of wrapping to a
    // large number.
    if (const auto* code = object->if_contains("errorCode"); code && code->is_int64() && code->get_int64() >= 0)
        record.errorCode = static_cast<std::uint32_t>(code->get_int64());
    record.status = text("status");
    record.error = text("error");
    record.errorMessage = text("errorMessage");
    record.errorHash = text("errorHash");
    // Kept as raw JSON, whatever its kind.
    if (const auto* details = object->if_contains("errorDetails"))
        record.errorDetails = *details;
    return record;
}

} // namespace HalvernCore::Social
