#pragma once

namespace scenes {

/// Registers the arena's lobby scene and the arena's part of the battle scene.
void RegisterArenaScenes();

} // namespace scenes
