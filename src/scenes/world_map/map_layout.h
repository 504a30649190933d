#pragma once

#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"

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

/// A gold bar of stars that the game fills through its slider; made full, so that the fill is
/// there for the slider to size. The caller places the bar (the slider's node).
inline engine::ui::Slider& StarBar(engine::Node& parent, std::string name, glm::vec2 size)
{
    engine::Node& bar = kit::ProgressBar(parent, std::move(name), 1, theme::gold, size);
    auto& slider = bar.Add<engine::ui::Slider>();
    slider.SetFillRect(&engine::ui::RectOf(*bar.Find("Fill")));
    slider.SetInteractable(false);
    return slider;
}

} // namespace scenes::map_layout
