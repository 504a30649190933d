/*
 * Skips the question when the stored preference says yes, but goes through the same Accept as the
 * button, so listeners get one signal either way.
 */
#include "game/shell/policy_panel.h"

#include "engine/device/preferences.h"
#include "game/core/animation/ui_transitionable.h"

namespace Brelvik::Tavorin {

bool PolicyPanel::HasAccepted()
{
    // A missing key reads as 0, so a first run counts as not accepted.
    return engine::Prefs().GetInt(KEY, 0) == 1;
}

void PolicyPanel::SetHasAccepted(bool value)
{
    engine::Prefs().SetInt(KEY, value ? 1 : 0);
}

void PolicyPanel::Start()
{
    if (HasAccepted())
        Accept();
    else if (uiTransitionable)
        uiTransitionable->Show();
}

void PolicyPanel::Accept()
{
    SetHasAccepted(true);
    onAccept.Raise();
    if (uiTransitionable && uiTransitionable->IsVisible())
        uiTransitionable->Hide();
}

} // namespace Brelvik::Tavorin
