#pragma once

namespace drive {

/// Registers "ResultGallery": the battle's result screen over a battle backdrop, showing a won
/// mission with stars, a level rise and loot ("ShowComplete") or a lost one ("ShowFailed").
void RegisterResultGallery();

} // namespace drive
