#pragma once

namespace engine {
class Node;
}

namespace scenes {

/// The testers' store page, "StoreTools", with its inventory row template.
void RegisterStoreToolsScene();

/// The shop tab's entry to the testers' store page, shown while the developer tools are on.
void AddStoreToolsButton(engine::Node& shopRoot);

} // namespace scenes
