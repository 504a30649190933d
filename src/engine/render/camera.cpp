/*
 * Converts points between world, screen and viewport space, and keeps the list of enabled cameras.
 * A Camera holds only settings; MakeProjector combines them with the node's pose and a pixel
 * rectangle into a Projector, which does the actual mapping. The conversions here build a new
 * Projector per call, so they follow the current node, viewport and screen size. OnEnable and
 * OnDisable maintain the shared list that Main and the listing functions read.
 */
#include "engine/render/camera.h"

#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace engine::render {
namespace {

// In the order of enabling, which settles ties in depth; pointers are not owned, so a camera must
// leave through OnDisable before it dies.
Static<std::vector<Camera*>> enabledCameras;

glm::vec3 ScreenOfViewport(const Rect& px, glm::vec3 v)
{
    return {px.x + v.x * px.width, px.y + v.y * px.height, v.z};
}

} // namespace

glm::vec3 Projector::ToCamera(glm::vec3 world) const
{
    return glm::vec3(worldToCamera * glm::vec4(world, 1));
}

glm::vec3 Projector::ToScreen(glm::vec3 world) const
{
    const glm::vec3 c = ToCamera(world);
    const glm::vec2 centre = pixelRect.Center();
    // The floor on z avoids a division by zero in the camera's plane. Points behind the camera get
    // a negative scale and appear mirrored through the centre, so callers must check the returned
    // z.
    const float scale = orthographic ? focal : focal / (std::abs(c.z) < 1e-6f ? 1e-6f : c.z);
    return {centre.x + c.x * scale, centre.y + c.y * scale, c.z};
}

// Undoes ToScreen: with an orthographic focal of 192, a point 384 pixels right of the centre lies
// 2 units to the right.
glm::vec3 Projector::FromScreen(glm::vec3 screen) const
{
    const glm::vec2 centre = pixelRect.Center();
    const float scale = orthographic ? 1 / focal : screen.z / focal;
    const glm::vec3 c{(screen.x - centre.x) * scale, (screen.y - centre.y) * scale, screen.z};
    return glm::vec3(cameraToWorld * glm::vec4(c, 1));
}

// Among several tagged cameras the lowest depth wins; null when no enabled camera draws to the
// screen.
Camera* Camera::Main()
{
    auto all = ScreenCameras();
    for (Camera* c : all)
        if (c->Node().HasTag(mainTag))
            return c;
    return all.empty() ? nullptr : all.front();
}

std::vector<Camera*> Camera::AllByDepth()
{
    // Sorts a copy, so the shared list keeps its enabling order.
    std::vector<Camera*> out = *enabledCameras;
    std::ranges::stable_sort(out, {}, &Camera::depth);
    return out;
}

std::vector<Camera*> Camera::ScreenCameras()
{
    auto out = AllByDepth();
    std::erase_if(out, [](const Camera* c) { return c->filmsIntoImage; });
    return out;
}

void Camera::OnEnable()
{
    enabledCameras->push_back(this);
}

void Camera::OnDisable()
{
    std::erase(*enabledCameras, this);
}

Rect Camera::PixelRect() const
{
    const glm::vec2 s = World::Current().Screen().Size();
    return {viewport.x * s.x, viewport.y * s.y, viewport.width * s.x, viewport.height * s.y};
}

float Camera::Aspect() const
{
    const Rect r = PixelRect();
    return r.height > 0 ? r.width / r.height : 1;
}

Projector Camera::MakeProjector() const
{
    return MakeProjector(PixelRect());
}

Projector Camera::MakeProjector(Rect pixelRect) const
{
    Projector p;
    const engine::Node& n = Node();
    // The node's scale is left out, so one camera unit stays one world unit.
    p.cameraToWorld = glm::translate(glm::mat4(1), n.Position()) * glm::mat4_cast(n.Rotation());
    p.worldToCamera = glm::inverse(p.cameraToWorld);
    p.pixelRect = pixelRect;
    p.orthographic = projection == Projection::Orthographic;
    // Half the height fixes the focal length: 1920 pixels at orthographicSize 5 give 960 / 5 =
    // 192, and at a 60 degree field of view 960 / tan(30°), about 1663. The clamps keep both
    // divisors above zero. Width plays no part, so a wider rectangle shows more at the sides.
    const float halfHeightPixels = p.pixelRect.height * 0.5f;
    if (p.orthographic)
        p.focal = halfHeightPixels / std::max(orthographicSize, 1e-6f);
    else
        p.focal = halfHeightPixels / std::tan(glm::radians(std::clamp(fieldOfView, 1e-3f, 179.0f)) * 0.5f);
    p.nearClip = nearClip;
    p.farClip = farClip;
    return p;
}

glm::vec3 Camera::WorldToViewportPoint(glm::vec3 world) const
{
    const Projector p = MakeProjector();
    const glm::vec3 s = p.ToScreen(world);
    const Rect& px = p.pixelRect;
    return {(s.x - px.x) / px.width, (s.y - px.y) / px.height, s.z};
}

glm::vec3 Camera::ViewportToWorldPoint(glm::vec3 v) const
{
    const Projector p = MakeProjector();
    return p.FromScreen(ScreenOfViewport(p.pixelRect, v));
}

Ray Camera::ScreenPointToRay(glm::vec2 screen) const
{
    const Projector p = MakeProjector();
    // The ray starts on the near plane. In perspective nearClip must be above zero, as its
    // direction runs from the camera through this point.
    const glm::vec3 nearPoint = p.FromScreen({screen, nearClip});
    if (p.orthographic)
        return {nearPoint, glm::normalize(p.Forward())};
    return {nearPoint, glm::normalize(nearPoint - p.Position())};
}

std::array<glm::vec3, 4> Camera::FrustumCorners(Rect r, float z) const
{
    return {ViewportToWorldPoint({r.x, r.y, z}), ViewportToWorldPoint({r.x, r.y + r.height, z}),
            ViewportToWorldPoint({r.x + r.width, r.y + r.height, z}), ViewportToWorldPoint({r.x + r.width, r.y, z})};
}

} // namespace engine::render
