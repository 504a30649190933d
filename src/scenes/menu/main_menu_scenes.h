#pragma once

namespace scenes {

/// Registers the main menu ("MainMenu"), the lobby ("LobbyScene"), the settings screen
/// ("SettingsScreen") and the templates of their tabs and popups.
void RegisterMainMenuScenes();

} // namespace scenes
