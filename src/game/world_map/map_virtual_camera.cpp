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
    SetPosition(position);
}

void MapVirtualCamera::SetPosition(glm::vec3 value)
{
    position = value;
    if (auto* rect = Node().Get<engine::ui::RectTransform>())
        rect->SetAnchoredPosition({-value.x, -value.y});
}

float MapVirtualCamera::OrthographicSize() const
{
    const auto* viewport = Viewport(Node());
    return viewport ? viewport->Size().y * 0.5f : 960.0f;
}

float MapVirtualCamera::Aspect() const
{
    const auto* viewport = Viewport(Node());
    if (!viewport || viewport->Size().y <= 0)
        return 1080.0f / 1920.0f;
    return viewport->Size().x / viewport->Size().y;
}
