/*
 * Times each press on a UI element: the timer advances only from pointer-down until release or
 * exit, and its finish callback reports the hold.
 */
#include "game/core/input/ui_touch_handler.h"

void UITouchHandler::OnPointerDown()
{
    _isEvalActive = true;
    _touchTimer = Timer(HOLD_TRIGGER_DURATION);
    const engine::Ref<UITouchHandler> self(this);
    _touchTimer.onTimerFinish = [self] {
        if (self)
            self->Trigger_OnHeld();
    };
}

void UITouchHandler::Update()
{
    if (_isEvalActive)
        _touchTimer.Update();
}

void UITouchHandler::OnPointerReleased()
{
    // After an exit the release is ignored, so neither Trigger_OnClicked nor Trigger_Released
    // follows.
    if (!_isEvalActive)
        return;
    if (!_touchTimer.isTimerFinished())
        Trigger_OnClicked();
    Trigger_Released();
    _isEvalActive = false;
}

void UITouchHandler::OnPointerExit()
{
    _isEvalActive = false;
}
