/*
 * Sets up a map canvas once at scene start, then removes itself.
 */
#include "game/world_map/canvas_camera_assignment.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"

void CanvasCameraAssignment::Awake()
{
    _canvas = Node().Get<engine::ui::Canvas>();
}

void CanvasCameraAssignment::Start()
{
    if (_canvas && m_WorldCamera2D) {
        _canvas->SetMode(engine::ui::RenderMode::ScreenSpaceCamera);
        // The depth is copied once, so later changes to the camera's depth do not reach the
        // canvas.
        _canvas->SetCameraDepth(m_WorldCamera2D->depth);
    }
    if (m_WorldCamera3D)
        m_WorldCamera3D->Node().Destroy();
    Destroy();
}
