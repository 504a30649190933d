/*
 * Cameras register with the drag manager when enabled, canvases look them up by id, UI drags are
 * passed on as events, and scene transitions switch the manager off and on. A canvas looks only
 * once, in Start, so its camera has to be registered by then.
 */
#include "game/core/input/drag_companions.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "game/core/input/draggable_object_manager.h"
#include "game/shell/scene_transition.h"

void DraggableObjectCamera::OnEnable()
{
    if (auto* camera = Get<engine::render::Camera>())
        DraggableObjectManager::Instance().AddCamera(camID, *camera);
}

void DraggableObjectCanvasCameraSetter::Start()
{
    auto* canvas = Get<engine::ui::Canvas>();
    const engine::render::Camera* camera = DraggableObjectManager::Instance().GetCamera(camID);
    if (!canvas || !camera)
        return;
    // The mode is set along with the depth because an overlay canvas draws through no camera. The
    // depth is copied once, so later changes to the camera's depth are not followed.
    canvas->SetMode(engine::ui::RenderMode::ScreenSpaceCamera);
    canvas->SetCameraDepth(camera->depth);
}

namespace {

// Mouse buttons are negative ids; fingers 0 and 1 are the first two touches.
bool Counts(const engine::ui::PointerEventData& data)
{
    // Ids -1, 0 and 1 pass, while a third finger with id 2 is ignored.
    return data.pointerId < 2;
}

} // namespace

void DragEventHandler::OnBeginDrag(engine::ui::PointerEventData& data)
{
    if (Counts(data))
        OnDragBeginEvent.Raise({data.position.x, data.position.y, 0});
}

void DragEventHandler::OnDrag(engine::ui::PointerEventData& data)
{
    if (Counts(data))
        OnDragEvent.Raise({data.position.x, data.position.y, 0});
}

void DragDisableOnTransition::Awake()
{
    _draggableObjectManager = Get<DraggableObjectManager>();
}

void DragDisableOnTransition::Start()
{
    auto& transition = SceneTransition::Instance();
    transition.EventTransitionStart.Add(this, &DragDisableOnTransition::OnTransitionStart);
    transition.EventTransitionEnd.Add(this, &DragDisableOnTransition::OnTransitionEnd);
}

void DragDisableOnTransition::OnTransitionStart()
{
    if (_draggableObjectManager)
        _draggableObjectManager->SetEnabled(false);
}

void DragDisableOnTransition::OnTransitionEnd()
{
    // Enables the manager whatever its state was before the transition.
    if (_draggableObjectManager)
        _draggableObjectManager->SetEnabled(true);
}
