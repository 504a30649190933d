#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"
#include "game/core/input/ui_touch_handler.h"

class CharacterInstanceRenderer_Holdable;

/// The pointer events of a hero's portrait: a press starts the portrait's hold, a release over it
/// ends it (a tap when short, nothing after a hold), a release elsewhere drops it.
class PortraitTouchHandler : public engine::Component,
                             public engine::ui::PointerDownHandler,
                             public engine::ui::PointerUpHandler {
public:
    engine::Ref<CharacterInstanceRenderer_Holdable> portrait;

    void OnPointerDown(engine::ui::PointerEventData& data) override;
    void OnPointerUp(engine::ui::PointerEventData& data) override;

protected:
    void OnDisable() override;
};

class CharacterInstancePortrait;

/// A portrait's taps and holds as the shared touch handler tells them apart: a hold calls the
/// portrait's OnHeld, a tap its OnClicked.
class UITouchHandler_PlayerInstance : public UITouchHandler {
public:
    engine::Ref<CharacterInstancePortrait> _cip;

protected:
    void Trigger_OnHeld() override;
    void Trigger_OnClicked() override;
};
