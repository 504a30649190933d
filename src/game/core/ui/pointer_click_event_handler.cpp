/*
 * Forwards a pointer click to OnClickEvent as a three-component position.
 */
#include "game/core/ui/pointer_click_event_handler.h"

void PointerClickEventHandler::OnPointerClick(engine::ui::PointerEventData& data)
{
    OnClickEvent.Invoke(glm::vec3(data.position, 0));
}
