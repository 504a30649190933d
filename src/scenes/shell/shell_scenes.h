#pragma once

namespace scenes {

/// Registers the start-up scenes ("Scene_Initialization", "CDNLoader"), the lobby and the "SceneTransition"
/// template.
void RegisterShellScenes();

/// Builds the transition service's overlay: fade, loading picture with a tip, progress circle and bar.
void RegisterTransitionTemplate();
/// "Scene_Initialization": splash, title, the policy question and the start-up state machine.
void RegisterInitializationScene();
/// "CDNLoader": the remote content download screen.
void RegisterCdnLoaderScene();
/// "LobbyScene": the lobby tab's world, with the party's leader, the console and the day and night look.
void RegisterLobbyScene();

} // namespace scenes
