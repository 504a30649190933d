#include "game/core/ui/ui_event_listener.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "game/core/ui/ui_listener_handler.h"

// A listener joins its control once and never leaves: both live and die with the same node.

void UIButtonListener::Start()
{
    Node().Require<engine::ui::Button>().onClick.Add(this, &UIButtonListener::OnClick);
}

void UIButtonListener::OnClick()
{
    auto& broadcast = *UIListenerHandler::executeButtonClickEvt;
    if (!broadcast.HasListeners())
        return;
    onClickSound->Raise();
    broadcast.Raise(Node().Name(), eventID);
}

void UIToggleListner::Start()
{
    Node().Require<engine::ui::Toggle>().onValueChanged.Add(this, &UIToggleListner::OnValueChanged);
}

void UIToggleListner::OnValueChanged(bool value)
{
    auto& broadcast = *UIListenerHandler::executeToggleValueChangedEvt;
    if (broadcast.HasListeners())
        broadcast.Raise(Node().Name(), value, eventID);
    onClickSound->Raise();
}
