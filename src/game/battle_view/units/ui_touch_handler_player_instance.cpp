#include "game/battle_view/units/portrait_touch_handler.h"

#include "engine/scene/node.h"
#include "game/battle_view/units/character_instance_portrait.h"
#include "game/battle_view/units/character_instance_renderer.h"

void PortraitTouchHandler::OnPointerDown(engine::ui::PointerEventData& /*data*/)
{
    if (auto* view = portrait.Get())
        view->OnHoldStart();
}

void PortraitTouchHandler::OnPointerUp(engine::ui::PointerEventData& data)
{
    auto* view = portrait.Get();
    if (!view)
        return;
    const bool over = data.hovered && (data.hovered.Get() == &Node() || data.hovered->IsChildOf(Node()));
    if (over)
        view->OnHoldEnd();
    else
        view->CancelHold();
}

void PortraitTouchHandler::OnDisable()
{
    if (auto* view = portrait.Get())
        view->CancelHold();
}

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
