#pragma once

namespace scenes {

/// The friends screen, its row and row-button templates.
void RegisterFriendsScene();

} // namespace scenes
