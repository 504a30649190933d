/*
 * Switches the overlay image and the covered group together, through a routine per call that waits
 * and then applies the state.
 */
#include "game/core/popups/canvas_group_overlay.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

void CanvasGroupOverlay::Enable(float delay)
{
    StartRoutine(SwitchAfter(delay, CanvasGroupOverlayState::Active));
}

void CanvasGroupOverlay::Disable(float delay)
{
    StartRoutine(SwitchAfter(delay, CanvasGroupOverlayState::Inactive));
}

engine::Routine CanvasGroupOverlay::SwitchAfter(float delay, CanvasGroupOverlayState state)
{
    if (delay > 0)
        co_await engine::Seconds{delay};
    Apply(state);
}

void CanvasGroupOverlay::Apply(CanvasGroupOverlayState state)
{
    const bool active = state == CanvasGroupOverlayState::Active;
    if (_overlayImage) {
        _overlayImage->SetColor(active ? enabledColor : disabeldColor);
        _overlayImage->SetEnabled(active);
    }
    if (_cg)
        _cg->SetInteractable(!active);
    // Set only here, so State() keeps its old value until the delay has passed.
    _state = state;
}
