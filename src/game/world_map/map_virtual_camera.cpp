/*
 * Shows a map position at the view's middle by scaling and shifting the content node it sits on.
 * The setters apply at once, while LateUpdate() compares Zoom() with the value last applied, so a
 * resized viewport is picked up without rewriting the transform every frame.
 */
#include "game/world_map/map_virtual_camera.h"

#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "game/world_map/map_confiner.h"

namespace {

const engine::ui::RectTransform* Viewport(const engine::Node& content)
{
    const engine::Node* parent = content.Parent();
    return parent ? parent->Get<engine::ui::RectTransform>() : nullptr;
}

} // namespace

void MapVirtualCamera::Awake()
{
    Apply();
}

void MapVirtualCamera::LateUpdate()
{
    // The viewport takes its size from the canvas, which may change with the window.
    if (Zoom() != appliedZoom)
        Apply();
}

void MapVirtualCamera::SetPosition(glm::vec3 value)
{
    position = value;
    Apply();
}

void MapVirtualCamera::SetLensSize(float size)
{
    // Zoom() divides by the lens size, so zero and negative sizes are ignored and the previous
    // lens stays.
    if (size <= 0)
        return;
    lensSize = size;
    Apply();
}

void MapVirtualCamera::Apply()
{
    appliedZoom = Zoom();
    Node().SetLocalScale(appliedZoom);
    // The shift is in the parent's units, hence position times zoom: at zoom 3, map x = 100 moves
    // the content by -300.
    if (auto* rect = Node().Get<engine::ui::RectTransform>())
        rect->SetAnchoredPosition({-position.x * appliedZoom, -position.y * appliedZoom});
}

float MapVirtualCamera::Zoom() const
{
    const auto* viewport = Viewport(Node());
    // A viewport 1620 wide gives a fill of 1.5; with the lens at 480 the zoom is 1.5 * 960 / 480 =
    // 3.
    const float fill = viewport && viewport->Size().x > mapWidth ? viewport->Size().x / mapWidth : 1.0f;
    return fill * wholeViewLensSize / lensSize;
}

float MapVirtualCamera::OrthographicSize() const
{
    const auto* viewport = Viewport(Node());
    return viewport ? viewport->Size().y * 0.5f / Zoom() : lensSize;
}

float MapVirtualCamera::Aspect() const
{
    const auto* viewport = Viewport(Node());
    if (!viewport || viewport->Size().y <= 0)
        return 1080.0f / 1920.0f;
    return viewport->Size().x / viewport->Size().y;
}
