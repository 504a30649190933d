#pragma once

#include "engine/scene/component.h"

/// The exits of the older result scene that stood on its own: play the battle again, or go to the
/// old level select. No scene of the game holds it any more; buttons of such a scene call these.
class MissionResultMain : public engine::Component {
public:
    static constexpr const char* battleScene = "RPGCombatScene_Zel";
    static constexpr const char* levelSelectScene = "SceneLevelSelect";

    void UI_Replay();
    void UI_LevelSelect();
};
