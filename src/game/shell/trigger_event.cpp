/*
 * Turns the parameter definitions set on a scene object into a name-to-value map for analytics,
 * taking from each definition only the value field its type selects.
 */
#include "game/shell/trigger_event.h"

std::optional<std::map<std::string, engine::device::AnalyticsValue>> TriggerEvent::GetParameters() const
{
    if (Parameters.empty())
        return std::nullopt;
    std::map<std::string, engine::device::AnalyticsValue> map;
    for (const auto* entry : Parameters) {
        // Empty slots are skipped, so a list of nothing but nulls gives an empty map, not nullopt.
        if (entry == nullptr)
            continue;
        const EventParameter& parameter = *entry;
        switch (parameter.EventParameterType) {
        case EventParameter::EventBodyType::STRING:
            map[parameter.ParameterName] = parameter.stringValue;
            break;
        case EventParameter::EventBodyType::NUMERIC:
            map[parameter.ParameterName] = static_cast<double>(parameter.numberValue);
            break;
        case EventParameter::EventBodyType::BOOL:
            map[parameter.ParameterName] = parameter.boolValue;
            break;
        }
    }
    return map;
}
