#include "game/core/input/draggable_object.h"

#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "game/core/input/draggable_object_manager.h"

void DraggableObject::SetCurrentStatus(Status value)
{
    onCurrentStatusChanged.Raise(value);
    status = value;
}

void DraggableObject::Register(bool unregister)
{
    if (status == Status::Dragging)
        return;
    unregisterOnDragEnd = unregister;
    const glm::vec2 p = engine::Input().MousePosition();
    HoldStart({p.x, p.y, 0});
    auto& manager = DraggableObjectManager::Instance();
    manager._onMouseHoldExecuting.Add(this, &DraggableObject::HoldExecuting);
    manager._onMouseHoldEnded.Add(this, &DraggableObject::HoldEnded);
    SetCurrentStatus(Status::Dragging);
}

void DraggableObject::UnRegister()
{
    if (auto* manager = DraggableObjectManager::Live()) {
        manager->_onMouseHoldExecuting.Remove(this, &DraggableObject::HoldExecuting);
        manager->_onMouseHoldEnded.Remove(this, &DraggableObject::HoldEnded);
    }
    SetCurrentStatus(Status::None);
}

void DraggableObject::HoldStart(glm::vec3 pointer)
{
    if (!targetObject)
        return;
    engine::Node& target = *targetObject;
    targetObjectParent = engine::Ref<engine::Node>(target.Parent());
    moved = true;
    DraggableObjectManager::Instance().AddToDraggableCanvas(target);
    const glm::vec3 position = target.Position();
    mouseOffset = position - glm::vec3(pointer.x, pointer.y, position.z);
}

void DraggableObject::HoldExecuting(glm::vec3 pointer)
{
    if (!targetObject)
        return;
    const float depth = targetObject->Position().z;
    targetObject->SetPosition(glm::vec3(pointer.x, pointer.y, depth) + mouseOffset);
}

void DraggableObject::HoldEnded(glm::vec3 /*pointer*/)
{
    // Only an element this drag moved goes back; one whose parent died goes with it.
    if (resetParentOnDragEnd && moved && targetObject) {
        if (targetObjectParent && !targetObjectParent->Destroying())
            targetObject->SetParent(targetObjectParent.Get(), true);
        else
            targetObject->Destroy();
        moved = false;
    }
    if (unregisterOnDragEnd)
        UnRegister();
    const engine::Ref<DraggableDropContainer> hit = rayHit;
    onHoldEnd.Raise(hit);
    if (hit)
        hit->DropObject(*this);
}

void DraggableObject::LateUpdate()
{
    if (status != Status::Dragging || !targetObject)
        return;
    // The topmost container whose rectangle holds the element's centre.
    const glm::vec3 p = targetObject->Position();
    rayHit = {};
    for (DraggableDropContainer* container : engine::World::Current().FindObjectsOfType<DraggableDropContainer>()) {
        auto* rect = container->Get<engine::ui::RectTransform>();
        if (rect && container->IsActiveAndEnabled() && rect->ContainsWorldPoint({p.x, p.y}))
            rayHit = engine::Ref<DraggableDropContainer>(container);
    }
}

void DraggableObject::OnDestroy()
{
    if (status == Status::Dragging)
        UnRegister();
}
