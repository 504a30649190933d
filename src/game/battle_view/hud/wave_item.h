#pragma once

#include "engine/scene/component.h"
#include "game/battle/manager/manager_subcomponent.h"

#include <string>
#include <vector>

namespace HalvernCore::Match {
class TileType;
}
namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

/// One wave in a row of waves: the element it leans to, and whether it is to come, under way
/// or cleared.
class WaveItem : public engine::Component {
public:
    enum class State { Inactive = 0, Current = 1, Done = 2 };

    std::vector<engine::Ref<engine::ui::Image>> elementIcons;
    engine::Ref<engine::Node> activeGroup, inactiveGroup, doneGroup;

    State CurrentState() const { return state; }
    /// Shows the tile type's picture on every icon; the wave is still to come.
    void InitValues(const HalvernCore::Match::TileType& displayElement);
    void SetState(State value);

private:
    State state = State::Inactive;
};

/// A plain line of the current wave ("Wave 2/3"), for testing layouts and levels.
class WaveHandlerUI : public ManagerSubcomponent {
public:
    engine::Ref<engine::ui::Text> _text;
    std::string _stringBase = "Wave";

    /// `currentWave` counts from 0.
    void OnWaveUpdate(int currentWave, int maxWaves);
    std::string messageString(int current, int max) const;
};

/// A plain line of the actors left in the current turn, for testing.
class TurnHandlerUI : public ManagerSubcomponent {
public:
    engine::Ref<engine::ui::Text> _text;

    void OnTurnUpdate(int currentTurn);
    std::string messageString(int currentTurn) const;
};
