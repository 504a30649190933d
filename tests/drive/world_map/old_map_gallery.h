#pragma once

namespace drive {

/// Registers "OldMapGallery": opens the earlier map screens that no menu reaches.
void RegisterOldMapGallery();

} // namespace drive
