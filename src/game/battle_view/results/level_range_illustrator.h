#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/trackable.h"
#include "game/battle_view/results/level_range.h"

#include <vector>

class LevelInterpreterEditor;
class UIAnimation;
namespace engine::ui {
class Slider;
class Text;
} // namespace engine::ui

/// An experience bar that a scene fills from one total to another on a curve of its own, band by
/// band, with a "+ N XP" label that counts along. Nothing in the battle drives it; a scene calls
/// Execute and, on a tap, Interrupt.
class LevelRangeIllustrator : public engine::Component {
public:
    enum class XPGainedDisplayMode { Ascending, Descending };

    XPGainedDisplayMode _xpLabelDisplayMode = XPGainedDisplayMode::Ascending;
    const LevelInterpreterEditor* _levelInterpreter = nullptr;
    int _startVal = 0, _endVal = 0;
    engine::Ref<engine::ui::Text> _xpGainedLabel;
    /// Held for the scene; the illustrator does not write it.
    engine::Ref<engine::ui::Text> _xpToNextLevel;
    engine::Ref<engine::ui::Slider> _xpSlider;
    engine::Ref<UIAnimation> _xpSlider_LevelUpFX;
    /// Seconds per band.
    float _animDuration = 0.5f;

    /// The values are the scene's; this does nothing.
    void Initialize(int /*startValue*/, int /*endValue*/) {}
    void Execute();
    /// Jumps to the end. Before any band was made there is nothing to jump to and the bar stays.
    void Interrupt();

    /// The bands still to animate.
    const std::vector<LevelRange>& levelRangeInstances() const { return _levelRangeInstances; }

private:
    engine::Routine AnimateBands();
    engine::Routine CountGained(float duration);
    void SetGained(int value);

    std::vector<LevelRange> _levelRangeInstances;
    engine::RoutineSlot bandRoutine, labelRoutine;
};
