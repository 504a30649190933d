#pragma once

namespace engine {
class Node;
}

namespace scenes::social {

inline constexpr const char* profileScene = "ProfileScene";
inline constexpr const char* nameChangeFormTemplate = "PlayerNameChangeForm";

/// The profile screen with its pickers and statistics page, the name forms and the header's profile card.
void RegisterProfileScenes();

/// Puts the player's profile card on the main menu's header, where the lobby shows it; a tap opens the profile.
engine::Node& BuildProfileCard(engine::Node& header);

} // namespace scenes::social
