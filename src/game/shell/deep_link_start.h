#pragma once

#include "engine/scene/component.h"

#include <string>

/// Starts the deep-link session when the game starts and logs what a link brought. No action follows a
/// link. Survives scene loads.
class CorvaneInitialization : public engine::Component {
public:
    /// Logs the link's content and properties when the properties carry control parameters.
    static void OnLink(const std::string& contentJson, const std::string& linkPropertiesJson, const std::string& error);

private:
    void Start() override;
};
