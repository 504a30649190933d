#pragma once

#include <glm/vec2.hpp>

namespace engine {

/// An axis-aligned rectangle: x, y of its lower-left corner (y up), then its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr bool Contains(glm::vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    constexpr glm::vec2 Min() const { return {x, y}; }
    constexpr glm::vec2 Max() const { return {x + width, y + height}; }
    constexpr glm::vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr glm::vec2 Size() const { return {width, height}; }
    constexpr bool operator==(const Rect&) const = default;
};

enum class Orientation { Portrait, Landscape };

/// The drawable surface as the game sees it, in device pixels with y up.
struct Screen {
    int width = 1080;
    int height = 1920;
    /// Device pixels per point; 2 on a high-density display.
    float density = 1;
    /// The part of the screen free of notches and rounded corners.
    Rect safeArea{0, 0, 1080, 1920};
    bool mobile = false;

    Orientation GetOrientation() const { return height >= width ? Orientation::Portrait : Orientation::Landscape; }
    glm::vec2 Size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
};

} // namespace engine
