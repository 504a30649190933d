#pragma once

#include "engine/scene/routine.h"
#include "game/battle_view/hud/world_based_ui_object.h"

#include <string>
#include <vector>

namespace engine::ui {
class Toggle;
}

/// An enemy's attack countdown as a row of pips: lit pips are the turns left. Pips are made on
/// demand and never destroyed; surplus ones are hidden. On the last turn the row pulses red.
class CharacterCountdownBar : public WorldBasedUIObject_RPG {
public:
    /// The pip template, instantiated under `counterParent`.
    std::string counterItemPref = "CountdownPip";
    engine::Ref<engine::Node> counterParent;
    std::vector<engine::Ref<engine::ui::Toggle>> counterItems;
    /// The shard burst over the pip that just went out; optional.
    engine::Ref<engine::Node> _turnFX;
    /// The last-turn glow; optional. Without one the bar looks for a "LastTurn" glow under its
    /// first pip, a second after it starts and every two seconds until it finds one.
    engine::Ref<engine::Node> lastTurn;

    /// Whether the shards of the turn effect have been fitted to the row.
    bool setLength = false;

    int maxVal() const { return _maxVal; }
    int currentVal() const { return _currentVal; }
    bool IsLastTurnWarning() const;

    void SetValues(int maxVal, int currentVal);
    /// Takes the glow under the first pip as the last-turn glow, when there is one.
    void LastTurnChecker();
    /// Spreads the turn effect's shards over one pip: a lone pip on a wide row gets a wide spray,
    /// else the first shard system's width is divided among the pips.
    void SetShatterFX();

protected:
    void Start() override;

private:
    engine::Routine CheckForLastTurn();
    void AddCounter();
    void SetCounterItem(engine::ui::Toggle& pip, bool on);
    void SetTurnFX();
    void LastTurn();
    engine::Routine Burst();

    int _maxVal = 0;
    int _currentVal = 0;
    engine::RoutineSlot burst;
    engine::RoutineSlot lastTurnCheck;
};

/// The marker over the enemy the player locked as the heroes' target.
class LockUI : public WorldBasedUIObject_RPG {
public:
    static constexpr const char* ENABLE_STATE_NAME = "LockUI_Idle";
    static constexpr const char* DISABLE_STATE_NAME = "LockUI_Disable";

    /// The ring that turns slowly while the lock holds.
    engine::Ref<engine::Node> ring;

    bool IsShown() const { return shown; }
    void ShowLockUI();
    void HideLockUI();

protected:
    void Update() override;

private:
    bool shown = false;
};
