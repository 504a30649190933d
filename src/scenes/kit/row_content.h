#pragma once

#include <glm/vec2.hpp>

namespace engine {
class Node;
}

namespace kit {

/// The content of a sideways-scrolling `viewport`: a row of children at their own sizes, from the left,
/// that grows with them; `padding` is the inset at the ends (x) and at the top and bottom (y).
engine::Node& RowContent(engine::Node& viewport, float spacing, glm::vec2 padding);

} // namespace kit
