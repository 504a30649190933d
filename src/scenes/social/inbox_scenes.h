#pragma once

namespace engine {
class Node;
}

namespace scenes::social {

inline constexpr const char* inboxScene = "InboxScene";

/// The inbox screen, its rows and the older sample inbox of the developer scenes.
void RegisterInboxScenes();

/// Opens the inbox over the current screens.
void OpenInbox();

/// Makes the header's inbox entry open the inbox and wears the unread badge on it.
void WireInboxButton(engine::Node& sidebar);

} // namespace scenes::social
