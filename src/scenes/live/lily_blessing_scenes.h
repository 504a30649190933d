#pragma once

namespace scenes {

/// The login-bonus packages, an event panel of the events screen.
inline constexpr const char* lilyBlessingTemplate = "LilyBlessingPanel";

void RegisterLilyBlessingScenes();

} // namespace scenes
