#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"

class CharacterInstancePortrait;

/// Tap and hold on a hero's portrait: a press held for `holdSeconds` opens the hero's panel (the
/// battle's OnCharacterPortraitHeld), a shorter press fires its skill (OnCharacterPortraitClicked).
/// The release that ends a fired hold is not a tap.
class PortraitTouchHandler : public engine::Component,
                             public engine::ui::PointerDownHandler,
                             public engine::ui::PointerUpHandler {
public:
    static constexpr float holdSeconds = 0.25f;

    engine::Ref<CharacterInstancePortrait> portrait;

    void OnPointerDown(engine::ui::PointerEventData& data) override;
    void OnPointerUp(engine::ui::PointerEventData& data) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    bool pressed = false;
    float heldFor = 0;
};
