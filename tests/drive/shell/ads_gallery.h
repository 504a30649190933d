#pragma once

namespace drive {

/// Registers "AdsGallery": a button that asks the ads manager for a rewarded video and a line that tells
/// how the request ended, so the device's ad sheet can be watched, waited out or closed.
void RegisterAdsGallery();

} // namespace drive
