/*
 * Turns a jump in an experience total into a run of per-frame readings for a bar and its label.
 * PlayXpBar drives the loop: each pass asks the ease for a frame, sizes the fill, hands the frame
 * to the label callback and waits for the next frame. The fractional position lives in the ease,
 * while the whole total and the velocity are written back to the caller.
 */
#include "game/heroes/xp_bar_ease.h"

#include "engine/math/mathf.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

// Starts one point towards the target, so a whole number moves on the first frame: 10 to 50 starts
// at 11, 50 to 10 at 49.
XpBarEase::XpBarEase(int shown, int target, float duration)
    : target(target), duration(duration), rising(target > shown), value(static_cast<float>(shown + (target == shown ? 0
                                                                                                    : rising        ? 1
                                                                                                             : -1)))
{
}

XpBarFrame XpBarEase::Next(int& shown, float& velocity, const std::function<int(int)>& levelAt,
                           const std::function<int(int)>& xpAt)
{
    const float goal = static_cast<float>(target);
    // Within one point it lands exactly on the target; smoothing alone only creeps closer, and the
    // cast below would hold 49.7 at 49.
    const float next =
        std::abs(value - goal) <= 1 || duration <= 0
            ? goal
            : engine::mathf::SmoothDamp(value, goal, velocity, duration, 1e9f, engine::Time().DeltaTime());
    XpBarFrame frame;
    frame.shown = static_cast<int>(next);
    // Rising uses the level of the previous total, so `shown` must be read before it is
    // overwritten. With levels starting at 100 and 200, a step from 190 to 210 first shows a full
    // bar, and the next frame starts the new level.
    const int level = levelAt(rising ? shown : frame.shown);
    const int from = xpAt(level);
    const int to = xpAt(level + 1);
    shown = frame.shown;
    frame.intoLevel = std::max(frame.shown - from, 0);
    frame.ofLevel = std::max(to - from, 0);
    // A level without a span, where the next one starts no higher, counts as full and avoids a
    // division by zero.
    frame.fraction =
        to > from ? std::clamp(static_cast<float>(frame.shown - from) / static_cast<float>(to - from), 0.0f, 1.0f)
                  : 1.0f;
    value = next;
    return frame;
}

void ShowXpFill(engine::Node& bar, float fraction)
{
    auto* fill = bar.Find("Fill");
    if (!fill)
        return;
    auto& rect = engine::ui::RectOf(*fill);
    // With size delta and position at zero, the anchors alone give the width: 0.25 covers the left
    // quarter.
    rect.SetAnchors({0, 0}, {fraction, 1});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    fill->SetActive(fraction > 0.001f);
}

// `shown`, `velocity` and `bar` are references used again after each suspension, so they must
// outlive the routine; the ease and the callbacks are copies of its own.
engine::Routine PlayXpBar(XpBarEase ease, int target, int& shown, float& velocity, std::function<int(int)> levelAt,
                          std::function<int(int)> xpAt, const engine::Ref<engine::Node>& bar,
                          std::function<void(const XpBarFrame&)> show)
{
    for (;;) {
        const XpBarFrame frame = ease.Next(shown, velocity, levelAt, xpAt);
        if (bar)
            ShowXpFill(*bar, frame.fraction);
        show(frame);
        // Tested after showing, so an ease already at its target still draws one frame.
        if (frame.shown == target)
            co_return;
        co_await engine::NextFrame{};
    }
}
