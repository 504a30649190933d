#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"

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
