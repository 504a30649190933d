/*
 * Passes the scene names set on its components to the transition service, each as a single load
 * with a short fade and no loading picture or progress display.
 */
#include "game/shell/scene_change_components.h"

#include "game/shell/main_menu_tab.h"
#include "game/shell/scene_transition.h"

void SceneInitializationMain::Start()
{
    if (loadOnStart)
        LoadSceneActual();
}

void SceneInitializationMain::LoadScene()
{
    LoadSceneActual();
}

void SceneInitializationMain::LoadSceneActual()
{
    SceneTransition::LoadScene(_sceneToLoad, false, ProgressType::None, engine::LoadMode::Single, 0.1f);
}

void SceneChangeButton::OnClick()
{
    SceneTransition::LoadScene(sceneToLoad, false, ProgressType::None, engine::LoadMode::Single, 0.2f);
    // The service fades for 0.2 seconds before it loads anything, so the tab is recorded before
    // the menu scene starts.
    MainMenuTab::Current().mainMenu_ActiveScene = setMainMenuSceneAs;
}

void QuickSceneChange::OnClick()
{
    SceneTransition::LoadScene(sceneToLoad, false, ProgressType::None, engine::LoadMode::Single, 0.2f);
}
