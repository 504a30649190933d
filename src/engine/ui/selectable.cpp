/*
 * Turns pointer events and interactability into one of four states and shows it as a tint and a
 * press scale. The handlers set the hover and press flags and call ApplyState, which only records
 * the start and end of a fade; Update advances the fade and the scale in unscaled time. Update
 * also compares the current state with the one shown, which catches changes made in canvas groups.
 */
#include "engine/ui/selectable.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

#include <algorithm>

namespace engine::ui {
namespace {

Color Lerp(Color a, Color b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

} // namespace

void Selectable::Awake()
{
    if (!targetGraphic)
        targetGraphic = Node().Get<Graphic>();
    // Only x is read, and it is later written to both x and y, so the node's scale is taken to be
    // uniform in the plane.
    baseScale = Node().LocalScale().x;
}

void Selectable::OnEnable()
{
    pressed = hovered = false;
    ApplyState(true);
}

void Selectable::OnDisable()
{
    pressed = hovered = false;
    scaleNow = 1;
    Node().SetLocalScale(glm::vec3(baseScale, baseScale, Node().LocalScale().z));
    // Written directly, with no fade; OnEnable sets up the fade fields again.
    if (Graphic* g = targetGraphic.Get())
        g->SetCrossFadeColor(TintFor(State::Normal));
}

void Selectable::SetInteractable(bool value)
{
    if (interactable == value)
        return;
    interactable = value;
    // Drops the press so it does not return when the control is enabled again. Hover stays, as the
    // pointer may still be over it.
    if (!interactable)
        pressed = false;
    ApplyState(false);
}

bool Selectable::IsInteractable() const
{
    return interactable && GroupStateOf(Node()).interactable;
}

// The order is the priority: disabled hides a press, and a press hides hover.
Selectable::State Selectable::CurrentState() const
{
    if (!IsInteractable())
        return State::Disabled;
    if (pressed)
        return State::Pressed;
    if (hovered)
        return State::Highlighted;
    return State::Normal;
}

Color Selectable::TintFor(State s) const
{
    Color c = colors.normal;
    switch (s) {
    case State::Normal:
        c = colors.normal;
        break;
    case State::Highlighted:
        c = colors.highlighted;
        break;
    case State::Pressed:
        c = colors.pressed;
        break;
    case State::Disabled:
        c = colors.disabled;
        break;
    }
    const float m = colors.colorMultiplier;
    // The multiplier scales alpha too, and each channel is capped: 0.4 * 2 gives 0.8, 0.7 * 2
    // gives 1.
    return {std::min(c.r * m, 1.0f), std::min(c.g * m, 1.0f), std::min(c.b * m, 1.0f), std::min(c.a * m, 1.0f)};
}

void Selectable::ApplyState(bool instant)
{
    // Recorded even without a graphic; otherwise Update would see a difference on each frame.
    shown = CurrentState();
    Graphic* g = targetGraphic.Get();
    if (!g)
        return;
    // Starts from the tint on screen, so a fade interrupted halfway turns without a jump.
    fadeFrom = g->CrossFadeColor();
    fadeTo = TintFor(shown);
    fadeElapsed = 0;
    if (instant || colors.fadeDuration <= 0)
        g->SetCrossFadeColor(fadeFrom = fadeTo);
}

void Selectable::Update()
{
    // Group interactability may change under us; it is read rather than told.
    if (CurrentState() != shown)
        ApplyState(false);
    const float dt = World::Current().Clock().UnscaledDeltaTime();
    if (Graphic* g = targetGraphic.Get(); g && g->CrossFadeColor() != fadeTo) {
        fadeElapsed += dt;
        const float t = colors.fadeDuration > 0 ? std::min(fadeElapsed / colors.fadeDuration, 1.0f) : 1.0f;
        // The last step writes fadeTo itself, so the comparison above ends the fade.
        g->SetCrossFadeColor(t >= 1 ? fadeTo : Lerp(fadeFrom, fadeTo, t));
    }
    const float target = pressed && pressScale != 1 ? pressScale : 1.0f;
    if (scaleNow != target) {
        // With the defaults and a 16 ms frame the step is 0.05 * 0.016 / 0.06, about 0.013, so the
        // shrink takes four frames. A time of zero jumps at once.
        const float step = pressScaleSeconds > 0 ? (1 - pressScale) * dt / pressScaleSeconds : 1.0f;
        scaleNow = scaleNow < target ? std::min(scaleNow + step, target) : std::max(scaleNow - step, target);
        const float s = baseScale * scaleNow;
        Node().SetLocalScale(glm::vec3(s, s, Node().LocalScale().z));
    }
}

void Selectable::OnPointerEnter(PointerEventData&)
{
    hovered = true;
    ApplyState(false);
}

void Selectable::OnPointerExit(PointerEventData&)
{
    // The press is kept, so a control held while the pointer leaves still shows as pressed.
    hovered = false;
    ApplyState(false);
}

void Selectable::OnPointerDown(PointerEventData& data)
{
    if (data.button != PointerButton::Left || !IsInteractable())
        return;
    pressed = true;
    ApplyState(false);
}

void Selectable::OnPointerUp(PointerEventData& data)
{
    if (data.button != PointerButton::Left)
        return;
    // Interactability is not checked, so a press ends even if the control was disabled while held.
    pressed = false;
    ApplyState(false);
}

} // namespace engine::ui
