#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"

#include <glm/vec3.hpp>
#include <string>

class DraggableObjectManager;

/// Registers the camera on its own object with the drag manager under `camID` when enabled.
class DraggableObjectCamera : public engine::Component {
public:
    std::string camID;

protected:
    void OnEnable() override;
};

/// Before its first frame, makes the canvas on its own object draw with the drag camera under
/// `camID`; without such a camera, or with its object inactive, the canvas stays as it is.
class DraggableObjectCanvasCameraSetter : public engine::Component {
public:
    std::string camID;

protected:
    void Start() override;
};

/// Passes the UI's begin-drag and drag of the mouse and the first two fingers on as events
/// carrying the pointer's screen position (z 0).
class DragEventHandler : public engine::Component, public engine::ui::BeginDragHandler, public engine::ui::DragHandler {
public:
    engine::Event<glm::vec3> OnDragBeginEvent;
    engine::Event<glm::vec3> OnDragEvent;

    void OnBeginDrag(engine::ui::PointerEventData& data) override;
    void OnDrag(engine::ui::PointerEventData& data) override;
};

/// Keeps the drag manager on its own object quiet while the scene changes: the manager is disabled
/// when a scene transition starts and enabled again when it ends, so no hold is broadcast to a
/// scene that is going away.
class DragDisableOnTransition : public engine::Component {
public:
    engine::Ref<DraggableObjectManager> _draggableObjectManager;

protected:
    void Awake() override;
    void Start() override;

private:
    void OnTransitionStart();
    void OnTransitionEnd();
};
