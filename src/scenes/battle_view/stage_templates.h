#pragma once

namespace engine {
class Node;
}
class EntityContainerActiveEntities;

namespace scenes {

/// Registers the battle stage's templates: "BattleStage" (camera rig, side containers and the
/// environment manager), "WaveTransitionCanvas", "VictorySequence" and "LayeredEnvironment", which
/// shows the layered stage definitions.
void RegisterStageTemplates();

/// Registers "CharacterCutScene", the full-screen character cut-scene with its own camera and skip
/// button, and "CutSceneModel", the figure it lends from its pool. Registered with the stage's.
void RegisterCutSceneTemplates();

/// The stage camera's lens inside a "BattleStage": the camera that films the stage.
engine::Node* StageLens(engine::Node& stage);

/// Builds the wave gong under the stage: a keeper who strikes its gong as each wave opens, and
/// makes the two the stage's active attacker and target, whose plain clips carry the events.
void BuildWaveGong(engine::Node& stage, EntityContainerActiveEntities& active);

/// Hands the victory splash the dimmer and burst that stand in front of the stage camera. The two
/// templates are placed side by side in the battle scene, so the scene wires them.
void WireVictoryToStage(engine::Node& victory, engine::Node& stage);

} // namespace scenes
