#pragma once

namespace drive {

/// Registers "MasteryGallery": logs in with this device, gives its campaign three stars on every level of
/// the prologue and the first region, stores that on the backend, then opens the campaign map.
void RegisterMasteryGallery();

} // namespace drive
