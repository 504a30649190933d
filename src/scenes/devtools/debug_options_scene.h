#pragma once

namespace engine {
class Node;
}

namespace scenes {

/// The settings' way to the debug options panel; shown only while the developer tools are on.
void AddDebugOptionsButton(engine::Node& page);
void RegisterDebugOptionsScene();

} // namespace scenes
