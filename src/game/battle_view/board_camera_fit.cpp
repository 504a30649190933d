#include "game/battle_view/board_camera_fit.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"

#include <algorithm>

void BoardCameraFit::LateUpdate()
{
    auto* camera = Node().Get<engine::render::Camera>();
    if (!camera)
        return;
    const float aspect = camera->Aspect();
    if (aspect <= 0)
        return;
    camera->orthographicSize = std::max(extent.y * 0.5f, extent.x * 0.5f / aspect);
}
