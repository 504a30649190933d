#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"
#include "game/core/utilities/timer.h"

/// Tells a tap from a hold on a UI element: a release within 0.25 s is a click, a press held
/// that long is a hold (reported once, and no click follows). Leaving the element cancels both.
/// On the element itself it hears the pointer directly; elsewhere the element forwards its
/// pointer-down, pointer-up and pointer-exit to the three calls below.
class UITouchHandler : public engine::Component,
                       public engine::ui::PointerDownHandler,
                       public engine::ui::PointerUpHandler,
                       public engine::ui::PointerExitHandler {
public:
    static constexpr float HOLD_TRIGGER_DURATION = 0.25f;

    void OnPointerDown();
    void OnPointerReleased();
    void OnPointerExit();

    void OnPointerDown(engine::ui::PointerEventData&) override { OnPointerDown(); }
    void OnPointerUp(engine::ui::PointerEventData&) override { OnPointerReleased(); }
    void OnPointerExit(engine::ui::PointerEventData&) override { OnPointerExit(); }

protected:
    virtual void Trigger_OnHeld() {}
    virtual void Trigger_OnClicked() {}
    virtual void Trigger_Released() {}

    void Update() override;

private:
    bool _isEvalActive = false;
    Timer _touchTimer;
};
