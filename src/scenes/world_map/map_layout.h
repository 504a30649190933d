#pragma once

#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

#include <glm/vec2.hpp>
#include <string>
#include <string_view>

/// Layout helpers shared by the world map's screens.
namespace scenes::map_layout {

/// A picture that takes no taps, centred on its parent unless placed.
inline engine::ui::Image& Picture(engine::Node& parent, std::string name, std::string_view art, glm::vec2 size,
                                  glm::vec2 position = {0, 0})
{
    engine::Node& node = parent.AddChild(std::move(name));
    engine::ui::RectOf(node).Place({0.5f, 0.5f}, size, position);
    auto& image = node.Add<engine::ui::Image>();
    image.SetSprite(engine::render::Textures::Sprite(art));
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    return image;
}

/// Spans the parent's width less `margin` on each side, `height` high, `y` from its top (edge 1)
/// or bottom (edge 0): the canvas is narrower than the reference on tall screens.
inline void StretchAcross(engine::Node& node, float margin, float height, float y, float edge)
{
    auto& rect = engine::ui::RectOf(node);
    rect.SetAnchors({0, edge}, {1, edge});
    rect.SetPivot({0.5f, edge});
    rect.SetSizeDelta({-2 * margin, height});
    rect.SetAnchoredPosition({0, y});
}

} // namespace scenes::map_layout
