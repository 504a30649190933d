#pragma once

namespace scenes {

/// The ambient effect of a region panel on the chapter view ("RegionAmbientFX"): mist drifting
/// across the panel and sparks running round its frame, with the camera that films them into
/// the panel's picture. Its units are hundredths of the panel's.
void RegisterRegionAmbientFX();

inline constexpr const char* regionAmbientFXName = "RegionAmbientFX";

} // namespace scenes
