#pragma once

namespace engine {
class Node;
}

namespace scenes::social {

inline constexpr const char* inboxScene = "InboxScene";
/// The older inbox filled with sample rows, opened from the debug console's demo scenes.
inline constexpr const char* sampleInboxScene = "SampleInboxDemo";

/// The inbox screen, its rows and the older sample inbox of the developer scenes.
void RegisterInboxScenes();

/// Opens the inbox over the current screens.
void OpenInbox();

/// Makes the header's inbox entry open the inbox and wears the unread badge on it.
void WireInboxButton(engine::Node& sidebar);

} // namespace scenes::social
