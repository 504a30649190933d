#pragma once

#include <array>

namespace engine {
class Scene;
}

namespace scenes {

/// The game's animated cut-scene scenes, in story order; each plays beside the cut-scene player.
inline constexpr std::array<const char*, 2> cutsceneScenes{"Cutscene_RiverTowns", "Cutscene_SmokeOnTheHill"};

/// The sequence director, the dialogue screen and its portraits, the first-name step and the cut-scene scene.
void RegisterSequenceScenes();

/// The battle's own sequence: the level's mid-battle sequence plays on its start, its dialogues over the battle.
void AddBattleSequences(engine::Scene& scene);

} // namespace scenes
