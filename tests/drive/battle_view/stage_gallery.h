#pragma once

namespace drive {

/// Registers "StageGallery", a test-only scene that shows the battle stage with its layered
/// background, moves on to the next wave behind the wave curtain and plays the victory splash.
void RegisterStageGallery();

} // namespace drive
