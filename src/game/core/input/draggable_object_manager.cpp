/*
 * Polls mouse and touch in LateUpdate and raises at most one of the three hold events per frame,
 * with the pointer position at z 0. A static ref holds the shared instance: Awake claims it when
 * empty, Instance() finds or makes a manager on demand, and OnDestroy gives it up. Drag cameras
 * are kept by id for draggable objects to look up.
 */
#include "game/core/input/draggable_object_manager.h"

#include "engine/render/camera.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"

namespace {

engine::Static<engine::Ref<DraggableObjectManager>> instance;

glm::vec3 Pointer()
{
    const glm::vec2 p = engine::Input().MousePosition();
    return {p.x, p.y, 0};
}

} // namespace

DraggableObjectManager* DraggableObjectManager::Live()
{
    return instance->Get();
}

DraggableObjectManager& DraggableObjectManager::Instance()
{
    if (DraggableObjectManager* live = instance->Get())
        return *live;
    engine::World& world = engine::World::Current();
    // Picks up a manager that is in the world but has not claimed the static ref, so no second one
    // is made.
    if (auto* found = world.FindObjectOfType<DraggableObjectManager>()) {
        *instance = engine::Ref<DraggableObjectManager>(found);
        return *found;
    }
    engine::Node& node = engine::World::HasTemplate("DraggableObjectManager")
                             ? world.Instantiate("DraggableObjectManager")
                             : world.CreateNode("DraggableObjectManager");
    DraggableObjectManager* made = node.GetInChildren<DraggableObjectManager>(true);
    if (!made)
        made = &node.Add<DraggableObjectManager>();
    world.DontDestroyOnLoad(node);
    *instance = engine::Ref<DraggableObjectManager>(made);
    return *made;
}

void DraggableObjectManager::Awake()
{
    if (!instance->Get())
        *instance = engine::Ref<DraggableObjectManager>(this);
}

void DraggableObjectManager::Start()
{
    engine::World::Current().sceneLoaded.Add(this, &DraggableObjectManager::SceneLoaded);
}

void DraggableObjectManager::OnDestroy()
{
    // Only the holder clears the ref, so destroying a spare manager leaves the live one in place.
    if (instance->Get() == this)
        *instance = {};
}

void DraggableObjectManager::SceneLoaded(engine::Scene& /*scene*/, engine::LoadMode /*mode*/)
{
    // Raised whether or not a hold is running, so listeners must accept an end without a start.
    _onMouseHoldEnded.Raise(Pointer());
}

void DraggableObjectManager::LateUpdate()
{
    const engine::InputState& input = engine::Input();
    const auto& touches = input.Touches();
    const bool touched = !touches.empty();
    // Stationary matches none of the phases tested below, so it also stands for no touch at all.
    const engine::TouchPhase first = touched ? touches.front().phase : engine::TouchPhase::Stationary;
    // The order of the branches sets the priority: with two fingers down and the first one in
    // Moved, the hold ends instead of executing.
    if (input.GetMouseButtonDown(0) || (touched && first == engine::TouchPhase::Began))
        _onMouseHoldStarted.Raise(Pointer());
    else if (input.GetMouseButtonUp(0) || touches.size() >= 2 || (touched && first == engine::TouchPhase::Ended))
        _onMouseHoldEnded.Raise(Pointer());
    else if (input.GetMouseButton(0) || (touched && first == engine::TouchPhase::Moved))
        _onMouseHoldExecuting.Raise(Pointer());
}

void DraggableObjectManager::AddCamera(const std::string& camID, engine::render::Camera& camera)
{
    dragCameraList[camID] = engine::Ref<engine::render::Camera>(&camera);
}

engine::render::Camera* DraggableObjectManager::GetCamera(std::string_view camID) const
{
    // The map's transparent std::less<> lets a string_view be looked up without building a string.
    const auto it = dragCameraList.find(camID);
    if (it == dragCameraList.end())
        return nullptr;
    engine::render::Camera* camera = it->second.Get();
    return camera && camera->Node().ActiveSelf() ? camera : nullptr;
}
