#pragma once

namespace drive {

/// Registers "CoreGallery", a test-only scene with a paged view snapped by page, routed previous
/// and next buttons, and tabs with a sliding marker, to be driven by pointer and looked at.
void RegisterCoreGallery();

} // namespace drive
