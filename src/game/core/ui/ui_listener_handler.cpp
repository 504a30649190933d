#include "game/core/ui/ui_listener_handler.h"

#include <algorithm>

bool UIListenerHandler::HasEventID(std::string_view eventID) const
{
    return std::ranges::find(listenEventIDList, eventID) != listenEventIDList.end();
}

void UIListenerHandler::ExecuteButtonClick(const std::string& buttonName, const std::string& eventID)
{
    if (HasEventID(eventID))
        OnButtonClick(buttonName, eventID);
}

void UIListenerHandler::ExecuteToggleValueChanged(const std::string& toggleName, bool value, const std::string& eventID)
{
    if (HasEventID(eventID))
        OnToggleValueChanged(toggleName, value, eventID);
}

void UIListenerHandler::OnEnable()
{
    executeButtonClickEvt->Add(this, &UIListenerHandler::ExecuteButtonClick);
    executeToggleValueChangedEvt->Add(this, &UIListenerHandler::ExecuteToggleValueChanged);
}

void UIListenerHandler::OnDisable()
{
    executeButtonClickEvt->Remove(this, &UIListenerHandler::ExecuteButtonClick);
    executeToggleValueChangedEvt->Remove(this, &UIListenerHandler::ExecuteToggleValueChanged);
}
