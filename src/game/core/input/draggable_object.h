#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/component.h"

#include <glm/vec3.hpp>

class DraggableObject;

/// Where a dragged element can be dropped: the rectangle of this object's UI element.
class DraggableDropContainer : public engine::Component {
public:
    engine::Event<DraggableObject&> onDraggableObjectDrop;
    void DropObject(DraggableObject& draggable) { onDraggableObjectDrop.Raise(draggable); }
};

/// Moves a UI element with the pointer, on the overlay canvas (whose world space is screen
/// pixels), and on release hands it to the drop container under it. The element rides under the
/// drag manager while held and goes back to its parent at the end; if that parent is gone by then
/// (its scene was unloaded), the element is destroyed with it.
class DraggableObject : public engine::Component {
public:
    enum class Status { None = 0, Dragging = 1 };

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
    /// The drop container under the element in the last frame.
    const engine::Ref<DraggableDropContainer>& RayHit() const { return rayHit; }

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void HoldStart(glm::vec3 pointer);
    void HoldExecuting(glm::vec3 pointer);
    void HoldEnded(glm::vec3 pointer);

    Status status = Status::None;
    glm::vec3 mouseOffset{0};
    engine::Ref<engine::Node> targetObjectParent;
    bool moved = false;
    engine::Ref<DraggableDropContainer> rayHit;
};
