/*
 * World objects are sized and placed here from a camera's view and the screen's pixel size. Where
 * the camera is missing, a method returns early and leaves its nodes as they were. For the ground
 * quads, Scale must run before Reposition, which reads the resulting scale back to work out the
 * spacing.
 */
#include "game/core/fitting/world_fitters.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

#include <glm/gtc/quaternion.hpp>

namespace {

const engine::Screen& DeviceScreen()
{
    return engine::World::Current().Screen();
}

glm::vec2 ScreenSize()
{
    return DeviceScreen().Size();
}

} // namespace

void ScaleToScreen::Scale()
{
    const engine::render::Camera* main = engine::render::Camera::Main();
    const glm::vec2 screen = ScreenSize();
    if (!main || screen.y <= 0)
        return;
    // The visible height is twice the orthographic size. A size of 5 on 1080 by 2160 pixels gives
    // a width of 5 and a quad of 5 by 10.
    const float w = 2 * main->orthographicSize * screen.x / screen.y;
    Node().SetLocalScale({w, 2 * w, 1});
}

void ScaleToScreen::Reposition(int index)
{
    const glm::vec3 scale = Node().LocalScale();
    // A quad scaled to 10 in y lands at z 5 for index 0 and z 15 for index 1.
    Node().SetPosition({scale.x * 0.5f, -1, scale.y * 0.5f + scale.y * static_cast<float>(index)});
}

void ScaleToScreen::SetRotation(int /*index*/)
{
    Node().SetLocalEulerAngles({90, 0, 0});
}

void SpriteScaler::ResizeSpriteToScreen()
{
    const auto* sprite = Node().Get<engine::render::SpriteRenderer>();
    const glm::vec2 screen = ScreenSize();
    if (!sprite || !camera || screen.y <= 0)
        return;
    // The scale is reset first so that the sprite is measured unscaled; otherwise a second call
    // would measure its own result.
    Node().SetLocalScale(1);
    const glm::vec2 size = sprite->WorldSize();
    const float o = camera->orthographicSize;
    const float referenceAspect = referenceResolution.x / referenceResolution.y;
    float s = 1;
    // A screen wider than the reference fits the width. With orthographic size 5, 1200 by 1600
    // pixels and a sprite 10 wide, the scale is 7.5 / 10 = 0.75. Other screens fit the height, and
    // an empty sprite keeps scale 1.
    if (referenceAspect < screen.x / screen.y)
        s = size.x > 0 ? 2 * o / screen.y * screen.x / size.x : 1;
    else
        s = size.y > 0 ? 2 * o / size.y : 1;
    Node().SetLocalScale({s, s, 1});
}

void WorldSpriteScaleToScreen::Scale()
{
    if (!camera)
        return;
    const auto corners = camera->FrustumCorners({0, 0, 1, 1}, camera->farClip);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        if (!cubes[i])
            continue;
        glm::vec3 local = camera->Node().InverseTransformPoint(corners[i]);
        local.z = 1;
        cubes[i]->SetPosition(local);
    }
}

// Needs targetCam to be set, which UpdateArea checks before calling. A view 1080 pixels wide
// against a reference of 900 gives 1.2, turning an offset of 540 into 648 pixels.
float AnchorCenterBottomOffset::ratioResolution() const
{
    const engine::Rect pixels = targetCam->PixelRect();
    return matchType == MatchType::MatchHeight ? pixels.height / referenceResolution.y
                                               : pixels.width / referenceResolution.x;
}

void AnchorCenterBottomOffset::UpdateArea()
{
    if (!targetCam)
        return;
    const engine::Rect pixels = targetCam->PixelRect();
    // The object's depth in front of the camera goes into the conversion, so the world point is
    // taken at the object's own distance.
    const float depth = targetCam->Node().InverseTransformPoint(Node().Position()).z;
    bottomCenterOffsetVect3 = {bottomCenterOffset.x + pixels.width * 0.5f,
                               DeviceScreen().safeArea.y + bottomCenterOffset.y * ratioResolution(), depth};
    targetPos = targetCam->ScreenToWorldPoint(bottomCenterOffsetVect3);
    targetPos.z = Node().Position().z;
    Node().SetPosition(targetPos);
}
