#pragma once

#include "engine/device/analytics.h"

#include <boost/json/value.hpp>
#include <functional>
#include <map>
#include <memory>
#include <string>

class TriggerEvent;

namespace HVAnalytics {

/// Reports what happens to the backend's event stream (player events for the logged-in player, title
/// events for the game) and to the engine's analytics service. Writes are neither queued nor retried: a
/// failure is logged and, where a callback is given, reported as false.
class AnalyticsManager {
public:
    using Parameters = std::map<std::string, engine::device::AnalyticsValue>;

    /// Made on first use; Destroy forgets it.
    static AnalyticsManager& Instance();
    static void Destroy();

    void SendPlayerEvent(const std::string& eventName);
    void SendPlayerEvent(const std::string& eventName, std::function<void(bool)> OnSuccess);
    void SendPlayerEvent(const std::string& eventName, const boost::json::object& data,
                         std::function<void(bool)> OnSuccess);
    /// Also to the engine's analytics; each entry is logged first.
    void SendPlayerEvent(const std::string& customEventID, const Parameters& newList);
    /// Also to the engine's analytics; the body is the trigger's parameters when it has any.
    void SendPlayerEvent(const TriggerEvent& customEvent);
    void SendGlobalEvent(const std::string& eventName);
    void SendGlobalEvent(const std::string& eventName, const boost::json::object& data);
    /// Only to the engine's analytics; a world without device services logs and sends nothing.
    void SendVexaAnalytics(const std::string& eventID, const Parameters& allParameters);
    void SendVexaAnalytics(const TriggerEvent& customEvent);
    void SendVexaAnalytics(const TriggerEvent& customEvent, const Parameters& newList);

private:
    /// Writes an event through call C: the player's stream or the title's.
    template <class C>
    void Write(const std::string& eventName, const boost::json::object* body, std::function<void(bool)> OnSuccess);
};

/// The parameters as a JSON body: strings, numbers and flags as themselves.
boost::json::object ToJson(const AnalyticsManager::Parameters& parameters);

} // namespace HVAnalytics
