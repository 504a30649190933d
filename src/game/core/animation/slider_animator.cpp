/*
 * Counts numbers and moves a slider over several frames, as routines that wait for the next frame
 * between steps. Two of them derive progress from the time since their start, so the frame rate
 * changes how many steps are shown but not the length. The damped one instead carries its value
 * from frame to frame and stops by distance. Each routine finishes by delivering the exact target.
 */
#include "game/core/animation/slider_animator.h"

#include "engine/math/mathf.h"
#include "engine/scene/world.h"
#include "engine/text/format.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

#include <cmath>
#include <spdlog/spdlog.h>

namespace {

void Show(const engine::Ref<engine::ui::Text>& label, float value, float maxValue, bool displayMaxValue)
{
    if (!label)
        return;
    label->SetText(displayMaxValue ? engine::Format("{0:N0}/{1:N0}", value, maxValue)
                                   : engine::Format("{0:N0}", value));
}

} // namespace

engine::Routine SliderAnimator::UpdateProgress(engine::Ref<engine::ui::Text> label, float fromValue, float toValue,
                                               float duration)
{
    // With no slider and the maximum hidden, the zeros passed here have no visible effect.
    co_await UpdateProgress(std::move(label), {}, fromValue, toValue, 0, 0, false, duration);
}

// The refs come by value because the coroutine keeps its own copies across each wait.
engine::Routine SliderAnimator::UpdateProgress(engine::Ref<engine::ui::Text> label,
                                               engine::Ref<engine::ui::Slider> progress, float fromValue, float toValue,
                                               float /*fromMaxValue*/, float toMaxValue, bool displayMaxValue,
                                               float duration)
{
    const double startTime = engine::Time().Time();
    // The bar starts from where it stands, not from a fraction worked out from `fromValue`.
    const float fromSliderVal = progress ? progress->Value() : 0.0f;
    float toSliderVal = toValue / toMaxValue;
    // A maximum of 0 makes the division infinite, or NaN for 0 / 0, and neither may reach the
    // slider.
    if (!std::isfinite(toSliderVal))
        toSliderVal = 0;
    while (engine::Time().Time() < startTime + duration) {
        const auto t = static_cast<float>((engine::Time().Time() - startTime) / duration);
        Show(label, engine::mathf::Lerp(fromValue, toValue, t), toMaxValue, displayMaxValue);
        if (progress)
            progress->SetValue(engine::mathf::Lerp(fromSliderVal, toSliderVal, t));
        co_await engine::NextFrame{};
    }
    // The last pass of the loop usually falls short of the target, so it is written here. A
    // duration of 0 skips the loop and lands at once.
    Show(label, toValue, toMaxValue, displayMaxValue);
    if (progress)
        progress->SetValue(toSliderVal);
}

engine::Routine SliderAnimator::LerpUpdateProgress(float fromValue, float toValue,
                                                   std::function<void(int)> onUpdateValue, float duration)
{
    // Equal values skip the wait and give a single report.
    if (fromValue != toValue) {
        const double startTime = engine::Time().Time();
        while (engine::Time().Time() < startTime + duration) {
            const float value = engine::mathf::Lerp(fromValue, toValue,
                                                    static_cast<float>((engine::Time().Time() - startTime) / duration));
            spdlog::debug("{}", value);
            onUpdateValue(static_cast<int>(value));
            co_await engine::NextFrame{};
        }
    }
    onUpdateValue(static_cast<int>(toValue));
}

engine::Routine SliderAnimator::SmoothDampUpdateProgress(float fromValue, float toValue, float velocity,
                                                         std::function<void(int, float)> onUpdateValue, float duration)
{
    float current = fromValue;
    if (current != toValue) {
        // Damping slows down near its target, so the last unit is jumped: counting from 0 to 1
        // never enters the loop.
        while (std::abs(current - toValue) > 1) {
            onUpdateValue(static_cast<int>(current), velocity);
            // The smoothing time is a quarter of `duration`, 0.5 s for 2 s. It sets the pace,
            // while the distance test above decides the end.
            current = engine::mathf::SmoothDamp(current, toValue, velocity, duration * 0.25f,
                                                std::numeric_limits<float>::infinity(), engine::Time().DeltaTime());
            co_await engine::NextFrame{};
        }
    }
    onUpdateValue(static_cast<int>(toValue), 0);
}
