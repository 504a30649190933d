#pragma once

namespace engine {
class Node;
}

namespace scenes {

/// The testers' session page, "SessionTools".
void RegisterSessionToolsScene();

/// The settings' entry to the testers' session page, shown while the developer tools are on.
void AddSessionToolsButton(engine::Node& page);

} // namespace scenes
