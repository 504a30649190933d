#pragma once

#include "engine/scene/routine.h"
#include "engine/scene/trackable.h"

#include <functional>

namespace engine::ui {
class Slider;
class Text;
} // namespace engine::ui

/// Routines that count a number, and a progress bar, from one value to another. The caller runs
/// them on its own component; a label or slider that is gone is left alone.
class SliderAnimator {
public:
    static engine::Routine UpdateProgress(engine::Ref<engine::ui::Text> label, float fromValue, float toValue,
                                          float duration);
    /// Counts the label ("1,500" or "1,500/2,000" with the maximum) and moves the slider to
    /// toValue / toMaxValue; a maximum of 0 moves it to 0.
    static engine::Routine UpdateProgress(engine::Ref<engine::ui::Text> label, engine::Ref<engine::ui::Slider> progress,
                                          float fromValue, float toValue, float fromMaxValue, float toMaxValue,
                                          bool displayMaxValue, float duration);
    /// Reports whole values, cut toward zero, each frame, and toValue last.
    static engine::Routine LerpUpdateProgress(float fromValue, float toValue, std::function<void(int)> onUpdateValue,
                                              float duration);
    /// Reports (value, velocity) each frame while further than 1 from toValue, then (toValue, 0).
    static engine::Routine SmoothDampUpdateProgress(float fromValue, float toValue, float velocity,
                                                    std::function<void(int, float)> onUpdateValue, float duration);
};
