#pragma once

namespace drive {

/// Registers "FxGallery", a test-only scene that plays the battle's effects on their own: a
/// hero's skill cut-scene, the attack portrait slide, orbs flying from board tiles to the heroes'
/// portraits, and the hit effect of every element.
void RegisterFxGallery();

} // namespace drive
