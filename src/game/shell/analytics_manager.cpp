#include "game/shell/analytics_manager.h"

#include "engine/device/device_services.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "game/backend/backend_client.h"
#include "game/shell/trigger_event.h"

#include <boost/json.hpp>
#include <fmt/format.h>
#include <spdlog/spdlog.h>

namespace HVAnalytics {

namespace json = boost::json;

namespace {

engine::Static<std::unique_ptr<AnalyticsManager>> _instance;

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

json::object ToJson(const AnalyticsManager::Parameters& parameters)
{
    json::object body;
    for (const auto& [key, value] : parameters)
        std::visit([&body, &key](const auto& v) { body[key] = v; }, value);
    return body;
}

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

void AnalyticsManager::Write(const char* call, const std::string& eventName, const json::object* body,
                             std::function<void(bool)> OnSuccess)
{
    json::object arguments{{"EventName", eventName}};
    if (body)
        arguments["Body"] = *body;
    backend::BackendClient::Send(
        call, std::move(arguments), [eventName, OnSuccess = std::move(OnSuccess)](tavorin::protocol::Answer answer) {
            if (!answer.Ok()) {
                spdlog::error("{}", answer.Error().message);
                if (OnSuccess)
                    OnSuccess(false);
                return;
            }
            const auto* object = answer.Value().if_object();
            const auto* id = object ? object->if_contains("EventId") : nullptr;
            spdlog::info("{} {}", eventName, id && id->is_string() ? std::string(id->get_string()) : "");
            if (OnSuccess)
                OnSuccess(true);
        });
}

void AnalyticsManager::SendPlayerEvent(const std::string& eventName)
{
    Write("WritePlayerEvent", eventName, nullptr, {});
}

void AnalyticsManager::SendPlayerEvent(const std::string& eventName, std::function<void(bool)> OnSuccess)
{
    Write("WritePlayerEvent", eventName, nullptr, std::move(OnSuccess));
}

void AnalyticsManager::SendPlayerEvent(const std::string& eventName, const json::object& data,
                                       std::function<void(bool)> OnSuccess)
{
    Write("WritePlayerEvent", eventName, &data, std::move(OnSuccess));
}

void AnalyticsManager::SendPlayerEvent(const std::string& customEventID, const Parameters& newList)
{
    for (const auto& [key, value] : newList)
        spdlog::info("Sending ======== {} | {}", key, Text(value));
    SendVexaAnalytics(customEventID, newList);
    const json::object body = ToJson(newList);
    Write("WritePlayerEvent", customEventID, &body, {});
}

void AnalyticsManager::SendPlayerEvent(const TriggerEvent& customEvent)
{
    const auto parameters = customEvent.GetParameters();
    SendVexaAnalytics(customEvent.EventName, parameters.value_or(Parameters{}));
    if (parameters) {
        const json::object body = ToJson(*parameters);
        Write("WritePlayerEvent", customEvent.EventName, &body, {});
    } else {
        Write("WritePlayerEvent", customEvent.EventName, nullptr, {});
    }
}

void AnalyticsManager::SendGlobalEvent(const std::string& eventName)
{
    Write("WriteTitleEvent", eventName, nullptr, {});
}

void AnalyticsManager::SendGlobalEvent(const std::string& eventName, const json::object& data)
{
    Write("WriteTitleEvent", eventName, &data, {});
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

void AnalyticsManager::SendVexaAnalytics(const TriggerEvent& customEvent, const Parameters& newList)
{
    SendVexaAnalytics(customEvent.EventName, newList);
}

} // namespace HVAnalytics
