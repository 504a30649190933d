#pragma once

#include "game/shell/main_menu_scene_prefab.h"

#include <string_view>

/// The base tab's root: while it lives, the scene "BaseScene" is loaded over the menu.
class BaseScenePrefab : public TabScenePrefab {
public:
    static constexpr std::string_view sceneName = "BaseScene";

    BaseScenePrefab() : TabScenePrefab(sceneName) {}
};
