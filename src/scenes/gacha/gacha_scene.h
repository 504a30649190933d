#pragma once

namespace scenes {

/// The additive scene "GachaScene" that shows a recruitment's result, its summon effects and its tile.
void RegisterGachaScene();

} // namespace scenes
