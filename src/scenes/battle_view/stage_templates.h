#pragma once

namespace engine {
class Node;
}

namespace scenes {

/// Registers the battle stage's templates: "BattleStage" (camera rig, side containers and the
/// environment manager), "WaveTransitionCanvas", "VictorySequence" and "LayeredEnvironment", which
/// shows the layered stage definitions.
void RegisterStageTemplates();

/// Registers "CharacterCutScene", the full-screen character cut-scene with its own camera and skip
/// button, and "CutSceneModel", the figure it lends from its pool. Registered with the stage's.
void RegisterCutSceneTemplates();

/// Hands the victory splash the dimmer and burst that stand in front of the stage camera. The two
/// templates are placed side by side in the battle scene, so the scene wires them.
void WireVictoryToStage(engine::Node& victory, engine::Node& stage);

} // namespace scenes
