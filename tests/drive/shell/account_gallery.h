#pragma once

namespace drive {

/// Registers "AccountGallery": logs in with this device, shows the player and the gem balance, and opens the
/// account screen over it.
void RegisterAccountGallery();

} // namespace drive
