#pragma once

namespace engine {
class Node;
}

namespace scenes {

/// Registers the demo scene of the matchmaking client, the gym's search and the raid-boss widget.
void RegisterCompetitiveDemoScenes();
/// The settings' way into that demo, shown while the developer tools are on.
void AddCompetitiveDemoButton(engine::Node& page);

} // namespace scenes
