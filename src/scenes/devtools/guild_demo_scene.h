#pragma once

namespace engine {
class Node;
}

namespace scenes {

/// Registers the guild demo scene and its list row.
void RegisterGuildDemoScene();
/// A button that opens the guild demo over whatever scene it sits in, closing the scene named `closing` first.
void AddGuildDemoButton(engine::Node& parent, const char* closing);

} // namespace scenes
