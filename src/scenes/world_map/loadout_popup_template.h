#pragma once

namespace engine {
class Node;
class Scene;
} // namespace engine
class LevelSelectEnemyPanel;
class LevelSelectLoadoutPopup;

namespace scenes {

/// Builds the pre-battle loadout popup on a canvas of its own in `scene` (hidden until a level
/// asks for it): level header, enemies, party, support allies, energy and the start button.
LevelSelectLoadoutPopup& BuildLoadoutPopup(engine::Scene& scene);

/// Fills a band with a level's enemies: the "ENEMIES" title, the team's power and a sideways
/// strip of "HeroEnemyCard" cards.
LevelSelectEnemyPanel& BuildEnemyCards(engine::Node& band);

} // namespace scenes
