#pragma once

namespace drive {

/// Registers "ModesGallery": the battle's top-bar pause button and auto switch over a battle
/// backdrop, and the pause popup ("ShowPause" shows it; its own buttons close it).
void RegisterModesGallery();

} // namespace drive
