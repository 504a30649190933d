#pragma once

#include "engine/scene/component.h"

namespace engine::ui {
class Text;
}
namespace HalvernCore::Match {
class TimerBasedMovementManager;
}

/// The board's move timer under the portraits: a bar that empties as the move's time runs out
/// and the seconds left ("2.45"). While no move is timed the bar stands full.
class MatchTimerSlider : public engine::Component {
public:
    /// The bar's fill, stretched from the left by the fraction left.
    engine::Ref<engine::Node> _timerSlider;
    engine::Ref<engine::ui::Text> _timerLabelDisplay;
    /// The board's timer; the scene's one when unset.
    engine::Ref<HalvernCore::Match::TimerBasedMovementManager> _timerManager;

    /// Starts the board's move timer over at its full time and shows it; the battle calls it as
    /// the interface starts, after each executed match and at each turn's end.
    void ResetTimer();
    /// Shows the timer's state now; called each frame.
    void Refresh();

protected:
    void Update() override { Refresh(); }
};
