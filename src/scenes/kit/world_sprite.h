#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <string_view>

namespace engine {
class Node;
}

namespace kit {

/// A picture standing in the world at `position` (local to `parent`), `size` world units large,
/// drawn in sorting order `order`.
engine::Node& WorldSprite(engine::Node& parent, std::string name, std::string_view art, glm::vec3 position,
                          glm::vec2 size, int order);

} // namespace kit
