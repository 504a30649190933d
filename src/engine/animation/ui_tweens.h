#pragma once

#include "engine/animation/tween.h"

#include <glm/vec2.hpp>

namespace engine::ui {
class CanvasGroup;
class Graphic;
class RectTransform;
} // namespace engine::ui

namespace engine::anim {

// Tweens of UI components. Each belongs to its component and ends with it.

/// The group's alpha, from where it is now.
Tween Fade(ui::CanvasGroup& group, float alpha, float duration);
/// Only the graphic's alpha; its colour is kept as it is each frame.
Tween Fade(ui::Graphic& graphic, float alpha, float duration);
/// The graphic's whole colour, alpha included.
Tween ColorTo(ui::Graphic& graphic, Color to, float duration);
/// The rectangle's anchored position; `snapping` rounds to whole canvas units.
Tween AnchorPos(ui::RectTransform& rect, glm::vec2 to, float duration, bool snapping = false);

} // namespace engine::anim
