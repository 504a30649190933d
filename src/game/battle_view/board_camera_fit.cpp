#include "game/battle_view/board_camera_fit.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

#include <algorithm>

void BoardCameraFit::Awake()
{
    home = Node().LocalPosition();
}

void BoardCameraFit::LateUpdate()
{
    auto* camera = Node().Get<engine::render::Camera>();
    if (!camera)
        return;
    const float aspect = camera->Aspect();
    const engine::Screen& screen = engine::World::Current().Screen();
    const float viewHeight = camera->viewport.height * static_cast<float>(screen.height);
    if (aspect <= 0 || viewHeight <= 0)
        return;
    // The pixels of the view's foot that the safe area leaves out; a view that keeps less than
    // half of itself is shown whole instead.
    const float lost =
        std::clamp(screen.safeArea.y - camera->viewport.y * static_cast<float>(screen.height), 0.0f, viewHeight * 0.5f);
    const float kept = (viewHeight - lost) / viewHeight;
    const float size = std::max(extent.y * 0.5f / kept, extent.x * 0.5f / aspect);
    camera->orthographicSize = size;
    // Half the lost strip lower, so the extent is centred in what is left.
    const float worldPerPixel = 2 * size / viewHeight;
    Node().SetLocalPosition(home - glm::vec3(0, lost * 0.5f * worldPerPixel, 0));
}
