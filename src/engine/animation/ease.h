#pragma once

#include <optional>
#include <string_view>

namespace engine::anim {

/// The shape of a tween's progress over time. Every ease maps 0 to 0 and 1 to 1 exactly; Back
/// and Elastic overshoot in between.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// How far Back eases swing past their ends by default.
inline constexpr float defaultOvershoot = 1.70158f;

/// The eased progress for `t` in 0..1. `overshoot` is the swing of Back eases and the amplitude
/// of Elastic ones (at least 1).
float Evaluate(Ease ease, float t, float overshoot = defaultOvershoot);

/// "OutQuad" and the like; nullopt for an unknown name.
std::optional<Ease> EaseFromName(std::string_view name);
std::string_view NameOf(Ease ease);

} // namespace engine::anim
