#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"
#include "game/core/events/serializable_event.h"

#include <glm/vec3.hpp>

/// Turns a click on its object into an event carrying the pointer's screen position (x, y, 0).
class PointerClickEventHandler : public engine::Component, public engine::ui::PointerClickHandler {
public:
    using ClickEventV3 = VexaEvents::SerializableEvent<glm::vec3>;

    ClickEventV3 OnClickEvent;

    void OnPointerClick(engine::ui::PointerEventData& data) override;
};
