#pragma once

#include "engine/scene/component.h"

#include <string>

/// The start scene's loader: loads `_sceneToLoad` through the transition service, at its start when
/// `loadOnStart` is set, otherwise when the start-up asks.
class SceneInitializationMain : public engine::Component {
public:
    std::string _sceneToLoad;
    bool loadOnStart = false;

    void LoadScene();
    void LoadSceneActual();

protected:
    void Start() override;
};

/// A button's step to another main-menu destination; it also records the tab the menu should open.
class SceneChangeButton : public engine::Component {
public:
    std::string sceneToLoad;
    std::string setMainMenuSceneAs;

    void OnClick();
};

/// A button's plain step to another scene.
class QuickSceneChange : public engine::Component {
public:
    std::string sceneToLoad;

    void OnClick();
};
