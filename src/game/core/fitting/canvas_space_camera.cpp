/*
 * Fits the camera in Awake and again every Update, so a new resolution is picked up without
 * listening for an event.
 */
#include "game/core/fitting/canvas_space_camera.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

engine::render::Camera* CanvasSpaceCamera::Camera() const
{
    return Node().Get<engine::render::Camera>();
}

void CanvasSpaceCamera::Fit()
{
    engine::render::Camera* camera = Camera();
    if (!camera)
        return;
    const glm::vec2 screen = engine::World::Current().Screen().Size();
    camera->projection = engine::render::Projection::Orthographic;
    camera->viewport = {0, 0, 1, 1};
    // The orthographic size is half the visible height: 960 on a screen 1920 pixels high.
    camera->orthographicSize = screen.y / 2;
    Node().SetPosition({screen.x / 2, screen.y / 2, -distance});
    Node().SetRotation(glm::quat(1, 0, 0, 0));
}
