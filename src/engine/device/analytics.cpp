/*
 * Writes custom events to the log and counts those accepted; a refused event is neither logged nor
 * counted.
 */
#include "engine/device/analytics.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

namespace engine::device {

std::string_view AnalyticsResultName(AnalyticsResult result)
{
    switch (result) {
    case AnalyticsResult::Ok:
        return "Ok";
    case AnalyticsResult::NotInitialized:
        return "NotInitialized";
    case AnalyticsResult::InvalidData:
        return "InvalidData";
    }
    return "Ok";
}

AnalyticsResult Analytics::CustomEvent(std::string_view name, const std::map<std::string, AnalyticsValue>& parameters)
{
    if (name.empty())
        return AnalyticsResult::InvalidData;
    std::string text;
    // Visits whichever type the variant holds, so "won" holding true adds " won=true". The map
    // yields its keys in sorted order, whatever order the caller added them in.
    for (const auto& [key, value] : parameters)
        text += fmt::format(" {}={}", key, std::visit([](const auto& v) { return fmt::format("{}", v); }, value));
    spdlog::info("analytics {}{}", name, text);
    ++sent;
    return AnalyticsResult::Ok;
}

} // namespace engine::device
