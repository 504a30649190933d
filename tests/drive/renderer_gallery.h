#pragma once

namespace drive {

/// Registers "RendererGallery", a test-only scene with the simpler unit views side by side: a
/// model view (its figure made from the unit's world asset), a flat sprite view, a flat canvas
/// view, and a hero portrait filled from an owned hero; its buttons play each battle event.
void RegisterRendererGallery();

} // namespace drive
