#pragma once

namespace drive {

/// Registers "PopupGallery": a test scene whose buttons open every popup.
void RegisterPopupGallery();

} // namespace drive
