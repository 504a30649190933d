#pragma once

namespace engine {
class Node;
class Scene;
} // namespace engine
namespace engine::render {
class Camera;
}

namespace scenes::battle {

/// The board's world centre: far below the stage, so the stage camera never sees it.
inline constexpr float boardCentreY = -100;

/// The puzzle board with its turn-cycle flow, pools, hints, timer and touch input, drawn by its
/// own orthographic camera into the lower part of the screen. Returns the board camera's node.
engine::Node& BuildBattleBoard(engine::Scene& scene, float viewportTop);

/// The game's sound manager with the battle's sound groups (impacts, normal attacks, combo). The
/// manager outlives the scene; when one already lives, the new copy removes itself.
void BuildSoundManager(engine::Scene& scene);

/// The unit templates: "BattleEnemyUnit", "BattleHeroPortrait" and "BattleHeroModel".
void RegisterUnitTemplates();

} // namespace scenes::battle
