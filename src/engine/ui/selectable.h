#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"

namespace engine::ui {

class Graphic;

/// The tint a control gives its target graphic in each state.
struct ColorBlock {
    Color normal = Color::White();
    Color highlighted = Color::Hex(0xF5F5F5);
    Color pressed = Color::Hex(0xC8C8C8);
    Color disabled = Color::Hex(0xC8C8C8, 0.5f);
    float colorMultiplier = 1;
    /// Seconds of unscaled time a change of tint takes.
    float fadeDuration = 0.1f;
};

/// Base of the controls a pointer works: tracks hover and press, tints the target graphic for the
/// state and gives a short shrink as press feedback. A control takes input only while it is
/// interactable and every canvas group above it is too.
class Selectable : public Component,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerDownHandler,
                   public PointerUpHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Disabled };

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    /// Interactable here and in the canvas groups above.
    bool IsInteractable() const;

    Ref<Graphic> targetGraphic;
    ColorBlock colors;
    /// Scale the node shrinks to while pressed; 1 turns the feedback off.
    float pressScale = 0.95f;
    /// Seconds of unscaled time to reach the pressed scale, and as long to come back.
    float pressScaleSeconds = 0.06f;

    State CurrentState() const;
    bool IsPressed() const { return pressed; }
    bool IsHovered() const { return hovered; }

    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    /// Applies the tint of the state; `instant` skips the fade.
    void ApplyState(bool instant);

private:
    Color TintFor(State s) const;

    bool interactable = true;
    bool pressed = false;
    bool hovered = false;
    State shown = State::Normal;
    Color fadeFrom = Color::White();
    Color fadeTo = Color::White();
    float fadeElapsed = 0;
    float baseScale = 1;
    float scaleNow = 1;
};

} // namespace engine::ui
