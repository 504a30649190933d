#pragma once

#include "game/shell/main_menu_scene_prefab.h"

#include <string_view>

/// The base tab's root: while it lives, the scene "BaseScene" is loaded over the menu.
class BaseScenePrefab : public MainMenuScenePrefab {
public:
    static constexpr std::string_view sceneName = "BaseScene";

    engine::Event<> OnPreLoad;
    engine::Event<> OnPreUnload;

    void Load();
    /// Starts the unload without waiting for it.
    void Unload();

protected:
    void Start() override { Load(); }
    void OnDestroy() override { Unload(); }

private:
    bool loaded = false;
};
