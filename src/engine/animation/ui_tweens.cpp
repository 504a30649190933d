/*
 * Builds tweens for single properties of UI components through To, passing each component both as
 * the owner and as the target of the getter and setter. The getter runs when the tween starts, so
 * after a delay the animation begins from the value current at that moment.
 */
#include "engine/animation/ui_tweens.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine::anim {

// The tween dies with the component it changes, so its callbacks may hold it by reference.

Tween Fade(ui::CanvasGroup& group, float alpha, float duration)
{
    return To<float>(
        group, [&group] { return group.Alpha(); }, [&group](float a) { group.SetAlpha(a); }, alpha, duration);
}

Tween Fade(ui::Graphic& graphic, float alpha, float duration)
{
    return To<float>(
        graphic, [&graphic] { return graphic.Alpha(); }, [&graphic](float a) { graphic.SetAlpha(a); }, alpha, duration);
}

Tween ColorTo(ui::Graphic& graphic, Color to, float duration)
{
    return To<Color>(
        graphic, [&graphic] { return graphic.GetColor(); }, [&graphic](Color c) { graphic.SetColor(c); }, to, duration);
}

Tween AnchorPos(ui::RectTransform& rect, glm::vec2 to, float duration, bool snapping)
{
    // Snapping rounds each value as it is written, not the stored start and end: an interpolated
    // 10.4 is set as 10 while the motion underneath stays fractional.
    return To<glm::vec2>(
               rect, [&rect] { return rect.AnchoredPosition(); }, [&rect](glm::vec2 v) { rect.SetAnchoredPosition(v); },
               to, duration)
        .SetSnapping(snapping);
}

} // namespace engine::anim
