#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine::device {

using AnalyticsValue = std::variant<std::string, double, bool>;

enum class AnalyticsResult { Ok, NotInitialized, InvalidData };

std::string_view AnalyticsResultName(AnalyticsResult result);

/// The engine's analytics service. On the desktop a custom event is only written to the log.
class Analytics {
public:
    /// Sends a custom event; an empty name is refused as InvalidData.
    AnalyticsResult CustomEvent(std::string_view name, const std::map<std::string, AnalyticsValue>& parameters = {});
    int Sent() const { return sent; }

private:
    int sent = 0;
};

} // namespace engine::device
