#pragma once

namespace drive {

/// Registers "BoardGallery", a test-only scene with a live board: drag a tile onto a neighbour to
/// swap, and watch chains pop, tiles fall and new ones drop in.
void RegisterBoardGallery();

} // namespace drive
