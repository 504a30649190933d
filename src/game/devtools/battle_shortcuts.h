#pragma once

#include "engine/scene/component.h"

/// The testers' keys inside a battle, live only with the developer tools on: N counts the
/// running battle as won in its turn cycles and starts the next campaign level; G opens the debug options.
class BattleShortcuts : public engine::Component {
public:
    static constexpr const char* battleScene = "RPGCombatScene_Zel";

    /// Scores the running battle on the next level and loads that level's battle.
    static void SkipToNextLevel();

protected:
    void Update() override;
};
