/*
 * Carries targetObject with the pointer from Register until the hold ends. Register picks the
 * element up and subscribes to the manager's executing and ended broadcasts. Each executing
 * broadcast moves the element, and LateUpdate notes the drop container under its centre. The ended
 * broadcast puts the element back, unsubscribes if asked to, and only then reports the container.
 */
#include "game/core/input/draggable_object.h"

#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "game/core/input/draggable_object_manager.h"

void DraggableObject::SetCurrentStatus(Status value)
{
    // Listeners run before the field changes, so CurrentStatus() read inside a handler still gives
    // the old status; the new one is the argument.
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
    // Live() rather than Instance(), so that teardown does not create a manager just to
    // unsubscribe from it.
    if (auto* manager = DraggableObjectManager::Live()) {
        manager->_onMouseHoldExecuting.Remove(this, &DraggableObject::HoldExecuting);
        manager->_onMouseHoldEnded.Remove(this, &DraggableObject::HoldEnded);
    }
    SetCurrentStatus(Status::None);
}

void DraggableObject::SetCamRef(std::string id)
{
    camID = std::move(id);
    _cameraRef = engine::Ref<engine::render::Camera>(DraggableObjectManager::Instance().GetCamera(camID));
}

engine::render::Camera* DraggableObject::CameraRef()
{
    if (!_cameraRef && !camID.empty())
        _cameraRef = engine::Ref<engine::render::Camera>(DraggableObjectManager::Instance().GetCamera(camID));
    return _cameraRef.Get();
}

std::optional<glm::vec3> DraggableObject::PointerInWorld(glm::vec3 pointer, glm::vec3 world)
{
    if (camID.empty())
        return glm::vec3(pointer.x, pointer.y, world.z);
    const engine::render::Camera* camera = CameraRef();
    if (!camera)
        return std::nullopt;
    // The camera-space z of `world` serves as the depth, so the pointer is projected at the
    // element's own distance from the camera.
    const float depth = camera->MakeProjector().ToCamera(world).z;
    return camera->ScreenToWorldPoint({pointer.x, pointer.y, depth});
}

void DraggableObject::HoldStart(glm::vec3 pointer)
{
    if (!targetObject || (!camID.empty() && !CameraRef()))
        return;
    engine::Node& target = *targetObject;
    // The parent must be read before AddToDraggableCanvas replaces it, or HoldEnded would have
    // nowhere to return the element.
    targetObjectParent = engine::Ref<engine::Node>(target.Parent());
    moved = true;
    DraggableObjectManager::Instance().AddToDraggableCanvas(target);
    const glm::vec3 position = target.Position();
    // The offset keeps the grabbed spot under the pointer. An overlay element at (100, 50) grabbed
    // at (90, 45) stores (10, 5); with the pointer at (120, 60) it is then placed at (130, 65).
    if (const auto start = PointerInWorld(pointer, position))
        mouseOffset = position - *start;
}

void DraggableObject::HoldExecuting(glm::vec3 pointer)
{
    if (!targetObject)
        return;
    if (const auto end = PointerInWorld(pointer, targetObject->Position()))
        targetObject->SetPosition(*end + mouseOffset);
}

void DraggableObject::HoldEnded(glm::vec3 /*pointer*/)
{
    // Only an element this drag moved goes back; one whose parent died goes with it.
    if (resetParentOnDragEnd && moved && targetObject) {
        if (targetObjectParent && !targetObjectParent->Destroying())
            targetObject->SetParent(targetObjectParent.Get(), true);
        else
            targetObject->Destroy();
        // Cleared so that a further ended broadcast, while still subscribed, does not reparent or
        // destroy the element again.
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
    // Each match overwrites the one before, so the last container in the returned order wins;
    // without a match the ref stays empty.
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
