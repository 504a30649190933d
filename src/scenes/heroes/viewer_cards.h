#pragma once

namespace scenes {

/// Registers the viewers' stage cards: "HeroModelCard" (the hero's figure) and "GearModelCard".
void RegisterViewerCards();

} // namespace scenes
