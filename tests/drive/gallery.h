#pragma once

namespace drive {

/// Registers "KitGallery", a test-only scene that shows every building block of the kit, so the
/// theme can be looked at and tapped through at several screen sizes.
void RegisterGallery();

} // namespace drive
