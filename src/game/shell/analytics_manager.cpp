/*
 * Turns named events into backend writes and analytics-service calls. The player and global
 * overloads all end in Write, whose call type picks the stream and whose null body means the event
 * goes without one. The player overloads that take Parameters or a trigger report to the analytics
 * service first and then write to the backend, so a missing service does not stop the write.
 */
#include "game/shell/analytics_manager.h"

#include "engine/device/device_services.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "game/backend/backend_calls.h"
#include "game/shell/trigger_event.h"
#include "protocol/calls/events.h"

#include <boost/json.hpp>
#include <fmt/format.h>
#include <spdlog/spdlog.h>

namespace HVAnalytics {

namespace json = boost::json;

namespace {

engine::Static<std::unique_ptr<AnalyticsManager>> _instance;

// Formats a value for the log only; the backend body goes through ToJson. A flag that is true
// reads True here but stays a JSON boolean in the body.
std::string Text(const engine::device::AnalyticsValue& value)
{
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>)
                return v;
            else if constexpr (std::is_same_v<T, bool>)
                return v ? "True" : "False";
            else
                return fmt::format("{}", v);
        },
        value);
}

} // namespace

// Each value is stored as the type the variant holds, so the flag true and the text "true" stay
// different in the body. An empty map gives an empty object, not null.
json::object ToJson(const AnalyticsManager::Parameters& parameters)
{
    json::object body;
    for (const auto& [key, value] : parameters)
        std::visit([&body, &key](const auto& v) { body[key] = v; }, value);
    return body;
}

// The reference is valid only until Destroy, so ask again instead of keeping it; the next call
// after Destroy makes a new instance.
AnalyticsManager& AnalyticsManager::Instance()
{
    if (!*_instance)
        *_instance = std::make_unique<AnalyticsManager>();
    return **_instance;
}

void AnalyticsManager::Destroy()
{
    _instance->reset();
}

template <class C>
void AnalyticsManager::Write(const std::string& eventName, const json::object* body,
                             std::function<void(bool)> OnSuccess)
{
    // The body is copied into the arguments, so the pointer has to be valid only during this call
    // and callers can pass the address of a local object.
    tavorin::protocol::calls::WriteEventArguments arguments{eventName, std::nullopt};
    if (body)
        arguments.Body = *body;
    // Both lambdas own copies of what they need and do not use this, so an answer may come after
    // Destroy.
    backend::Call<C>(
        arguments,
        [eventName, OnSuccess](const tavorin::protocol::calls::WriteEventResult& result) {
            spdlog::info("{} {}", eventName, result.EventId);
            if (OnSuccess)
                OnSuccess(true);
        },
        [OnSuccess](const backend::BackendError& error) {
            spdlog::error("{}", error.message);
            if (OnSuccess)
                OnSuccess(false);
        });
}

void AnalyticsManager::SendPlayerEvent(const std::string& eventName)
{
    Write<tavorin::protocol::calls::WritePlayerEvent>(eventName, nullptr, {});
}

void AnalyticsManager::SendPlayerEvent(const std::string& eventName, std::function<void(bool)> OnSuccess)
{
    Write<tavorin::protocol::calls::WritePlayerEvent>(eventName, nullptr, std::move(OnSuccess));
}

void AnalyticsManager::SendPlayerEvent(const std::string& eventName, const json::object& data,
                                       std::function<void(bool)> OnSuccess)
{
    Write<tavorin::protocol::calls::WritePlayerEvent>(eventName, &data, std::move(OnSuccess));
}

void AnalyticsManager::SendPlayerEvent(const std::string& customEventID, const Parameters& newList)
{
    for (const auto& [key, value] : newList)
        spdlog::info("Sending ======== {} | {}", key, Text(value));
    SendVexaAnalytics(customEventID, newList);
    const json::object body = ToJson(newList);
    Write<tavorin::protocol::calls::WritePlayerEvent>(customEventID, &body, {});
}

void AnalyticsManager::SendPlayerEvent(const TriggerEvent& customEvent)
{
    const auto parameters = customEvent.GetParameters();
    SendVexaAnalytics(customEvent.EventName, parameters.value_or(Parameters{}));
    // No parameters and an empty set differ: the first writes the event without a Body, the second
    // with an empty object. The analytics service gets an empty map in both cases.
    if (parameters) {
        const json::object body = ToJson(*parameters);
        Write<tavorin::protocol::calls::WritePlayerEvent>(customEvent.EventName, &body, {});
    } else {
        Write<tavorin::protocol::calls::WritePlayerEvent>(customEvent.EventName, nullptr, {});
    }
}

void AnalyticsManager::SendGlobalEvent(const std::string& eventName)
{
    Write<tavorin::protocol::calls::WriteTitleEvent>(eventName, nullptr, {});
}

void AnalyticsManager::SendGlobalEvent(const std::string& eventName, const json::object& data)
{
    Write<tavorin::protocol::calls::WriteTitleEvent>(eventName, &data, {});
}

void AnalyticsManager::SendVexaAnalytics(const std::string& eventID, const Parameters& allParameters)
{
    spdlog::info("EventName: {}", eventID);
    for (const auto& [key, value] : allParameters)
        spdlog::info("{}:{}", key, Text(value));
    auto* services = engine::World::Current().GetSystem<engine::device::DeviceServices>();
    if (!services) {
        spdlog::warn("no analytics service to send {} to", eventID);
        return;
    }
    const auto result = services->Analytics().CustomEvent(eventID, allParameters);
    spdlog::info("Vexa Analytics {}", engine::device::AnalyticsResultName(result));
}

void AnalyticsManager::SendVexaAnalytics(const TriggerEvent& customEvent)
{
    SendVexaAnalytics(customEvent.EventName, customEvent.GetParameters().value_or(Parameters{}));
}

// The given list replaces the trigger's own parameters, which are not read; only its EventName is
// used.
void AnalyticsManager::SendVexaAnalytics(const TriggerEvent& customEvent, const Parameters& newList)
{
    SendVexaAnalytics(customEvent.EventName, newList);
}

} // namespace HVAnalytics
