#pragma once

#include "engine/scene/component.h"
#include "game/core/input/ui_touch_handler.h"

class CharacterInstancePortrait;

/// A hero portrait's taps and holds as the shared touch handler tells them apart: a hold calls the
/// portrait's OnHeld, a tap its OnClicked. A press that slides off the portrait is neither.
class UITouchHandler_PlayerInstance : public UITouchHandler {
public:
    engine::Ref<CharacterInstancePortrait> _cip;

protected:
    void Trigger_OnHeld() override;
    void Trigger_OnClicked() override;
};
