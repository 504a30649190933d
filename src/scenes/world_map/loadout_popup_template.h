#pragma once

namespace engine {
class Scene;
}
class LevelSelectLoadoutPopup;

namespace scenes {

/// Builds the pre-battle loadout popup on a canvas of its own in `scene` (hidden until a level
/// asks for it): level header, enemies, party, support allies, energy and the start button.
LevelSelectLoadoutPopup& BuildLoadoutPopup(engine::Scene& scene);

} // namespace scenes
