#pragma once

#include "engine/math/color.h"

#include <glm/vec2.hpp>
#include <string>

namespace engine {
class Node;
namespace ui {
class Text;
}
} // namespace engine

namespace engine::device {

/// The parts the device's own sheets (the advert and the store's confirmation) are drawn with.
namespace sheet {

/// Above every screen and popup of the game.
inline constexpr int order = 30000;

/// A sheet's root over the whole game, kept across scene loads, whose backdrop of `backdrop` takes every touch.
Node& Root(std::string name, Color backdrop);
/// A plain coloured rectangle placed in `parent`.
Node& Box(Node& parent, std::string name, glm::vec2 anchor, glm::vec2 size, glm::vec2 position, Color color);
/// A centred line of text over the whole of `parent`, which takes no taps.
ui::Text& Words(Node& parent, std::string name, std::string text, float size, Color color);

} // namespace sheet

} // namespace engine::device
