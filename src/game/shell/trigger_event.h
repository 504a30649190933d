#pragma once

#include "engine/assets/data_asset.h"
#include "engine/device/analytics.h"
#include "engine/scene/component.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

/// One parameter of an event set up in a scene: a name and a string, number or flag.
class EventParameter : public engine::assets::DataAsset {
public:
    enum class EventBodyType { STRING = 0, NUMERIC = 1, BOOL = 2 };

    EventBodyType EventParameterType = EventBodyType::STRING;
    std::string ParameterName;
    std::string stringValue;
    float numberValue = 0;
    bool boolValue = false;
};

/// An analytics event set up on a scene object: its name and parameters.
class TriggerEvent : public engine::Component {
public:
    std::string EventName;
    /// Parameter definitions; they stay in memory for the run.
    std::vector<const EventParameter*> Parameters;

    /// None without parameters; else one entry per name (a later one of the same name wins).
    std::optional<std::map<std::string, engine::device::AnalyticsValue>> GetParameters() const;
};
