#pragma once

namespace engine {
class Node;
}

namespace scenes {

/// The main menu's Events tab.
inline constexpr const char* eventsTabTemplate = "EventsTabRoot";

/// The banner strip of running events, placed on the lobby; a banner's tap opens the Events tab on its event.
void BuildEventsCarousel(engine::Node& parent);

void RegisterEventsScenes();

} // namespace scenes
