/*
 * Two button handlers hand a fixed scene name to SceneTransition, which loads it in Single mode.
 */
#include "game/battle_view/results/mission_result_main.h"

#include "game/shell/scene_transition.h"

void MissionResultMain::UI_Replay()
{
    SceneTransition::LoadScene(battleScene, engine::LoadMode::Single, 0.5f);
}

void MissionResultMain::UI_LevelSelect()
{
    SceneTransition::LoadScene(levelSelectScene, engine::LoadMode::Single, 0.5f);
}
