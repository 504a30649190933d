#pragma once

#include "engine/scene/routine.h"
#include "engine/scene/trackable.h"

#include <functional>

namespace engine {
class Node;
}

/// What an experience bar shows on one frame: the total, and how far into its level that total is.
struct XpBarFrame {
    int shown = 0;
    int intoLevel = 0;
    int ofLevel = 0;
    /// `intoLevel` of `ofLevel`, between 0 and 1.
    float fraction = 0;
};

/// Eases an upgrade panel's experience bar from the total it shows to a target, a frame at a time,
/// level by level along the record's curve. The panel keeps the shown total and the velocity, so a
/// new ease starts from where the last one stopped.
class XpBarEase {
public:
    /// Towards `target` in about `duration` seconds; at once when `duration` is not positive.
    XpBarEase(int shown, int target, float duration);

    /// Moves `shown` on by one frame; `levelAt` gives a total's level and `xpAt` a level's first total.
    XpBarFrame Next(int& shown, float& velocity, const std::function<int(int)>& levelAt,
                    const std::function<int(int)>& xpAt);

private:
    int target;
    float duration;
    bool rising;
    float value;
};

/// Sets the bar's "Fill" child to `fraction` of its width, and hides it while empty.
void ShowXpFill(engine::Node& bar, float fraction);

/// Plays an ease on `bar` a frame at a time until it shows `target`; `show` words each frame on the
/// panel's label. The shown total and the velocity are the panel's, and so is the routine.
engine::Routine PlayXpBar(XpBarEase ease, int target, int& shown, float& velocity, std::function<int(int)> levelAt,
                          std::function<int(int)> xpAt, const engine::Ref<engine::Node>& bar,
                          std::function<void(const XpBarFrame&)> show);
