/*
 * Passes a hold or a tap on to the hero portrait in _cip, and does nothing while that reference is
 * empty.
 */
#include "game/battle_view/units/ui_touch_handler_player_instance.h"

#include "game/battle_view/units/character_instance_portrait.h"

void UITouchHandler_PlayerInstance::Trigger_OnHeld()
{
    if (auto* portrait = _cip.Get())
        portrait->OnHeld();
}

void UITouchHandler_PlayerInstance::Trigger_OnClicked()
{
    if (auto* portrait = _cip.Get())
        portrait->OnClicked();
}
