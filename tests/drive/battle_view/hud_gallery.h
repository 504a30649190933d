#pragma once

namespace drive {

/// Registers "HudGallery", a test-only scene that shows the battle's heads-up display over three
/// enemies on the stage: life bars, countdown pips, status icons and messages, the lock marker,
/// damage and healing numbers, the mana pool with a cost preview, the damage bubble, skill
/// banners and the unit panel that a hold opens.
void RegisterHudGallery();

} // namespace drive
