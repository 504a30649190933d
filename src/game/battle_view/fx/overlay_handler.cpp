/*
 * Switches five overlays through one helper, which skips an unset reference and passes 0 to each
 * Enable or Disable call.
 */
#include "game/battle_view/fx/overlay_handler.h"

#include "game/core/popups/canvas_group_overlay.h"

namespace {
void Switch(const engine::Ref<CanvasGroupOverlay>& overlay, bool on)
{
    if (!overlay)
        return;
    if (on)
        overlay->Enable(0);
    else
        overlay->Disable(0);
}
} // namespace

void OverlayHandler::HideOverlays()
{
    for (auto* overlay :
         {&_rpgWorldOverlay, &_rpgPartyOverlay, &_rpgManaOverlay, &_rpgTimerOverlay, &_matchBoardOverlay})
        Switch(*overlay, false);
}

void OverlayHandler::ShowOverlay_All()
{
    for (auto* overlay :
         {&_rpgWorldOverlay, &_rpgPartyOverlay, &_rpgManaOverlay, &_rpgTimerOverlay, &_matchBoardOverlay})
        Switch(*overlay, true);
}

void OverlayHandler::ShowOverlay_SkillTarget()
{
    // Switching all on first makes the result the same whatever was showing before; the two
    // exceptions are then taken off.
    ShowOverlay_All();
    Switch(_rpgPartyOverlay, false);
    Switch(_rpgManaOverlay, false);
}
