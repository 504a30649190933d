#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/component.h"

#include <glm/vec3.hpp>
#include <optional>
#include <string>

namespace engine::render {
class Camera;
}

class DraggableObject;

/// Where a dragged element can be dropped: the rectangle of this object's UI element.
class DraggableDropContainer : public engine::Component {
public:
    engine::Event<DraggableObject&> onDraggableObjectDrop;
    void DropObject(DraggableObject& draggable) { onDraggableObjectDrop.Raise(draggable); }
};

/// Moves a UI element with the pointer, on the overlay canvas (whose world space is screen
/// pixels), or through the drag camera named by `camID` when it has one, and on release hands it to the drop container
/// under it. The element rides under the drag manager while held and goes back to its parent at the end; if that parent
/// is gone by then (its scene was unloaded), the element is destroyed with it.
class DraggableObject : public engine::Component {
public:
    enum class Status { None = 0, Dragging = 1 };

    /// The drag camera's id; empty for the overlay canvas. With an id whose camera is missing or
    /// inactive the element stays put, though its drag still ends and reports.
    std::string camID;
    bool unregisterOnDragEnd = true;
    bool resetParentOnDragEnd = true;
    engine::Ref<engine::Node> targetObject;
    /// Raised at the end of a hold with the drop container under the element, or none.
    engine::Event<engine::Ref<DraggableDropContainer>> onHoldEnd;
    engine::Event<Status> onCurrentStatusChanged;

    /// Starts a drag at the pointer; ignored while one runs.
    void Register(bool unregisterOnDragEnd = true);
    void UnRegister();
    Status CurrentStatus() const { return status; }
    void SetCurrentStatus(Status value);
    /// Uses the drag camera registered under `id`.
    void SetCamRef(std::string id);
    /// The drag camera, looked up by `camID` when none is held.
    engine::render::Camera* CameraRef();
    /// The drop container under the element in the last frame.
    const engine::Ref<DraggableDropContainer>& RayHit() const { return rayHit; }

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void HoldStart(glm::vec3 pointer);
    void HoldExecuting(glm::vec3 pointer);
    void HoldEnded(glm::vec3 pointer);
    /// The pointer in world space at the depth of `world`, through the camera or as it is; none
    /// when a named camera is missing.
    std::optional<glm::vec3> PointerInWorld(glm::vec3 pointer, glm::vec3 world);

    engine::Ref<engine::render::Camera> _cameraRef;

    Status status = Status::None;
    glm::vec3 mouseOffset{0};
    engine::Ref<engine::Node> targetObjectParent;
    bool moved = false;
    engine::Ref<DraggableDropContainer> rayHit;
};
