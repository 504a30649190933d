#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace engine::grid {

/// A cell of a grid: column X from the left, row Y from the bottom (Y grows upwards on screen).
struct Point {
    int x = 0;
    int y = 0;

    friend bool operator==(Point, Point) = default;
    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }

    /// "(x, y)".
    std::string Text() const { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }
};

} // namespace engine::grid

template <> struct std::hash<engine::grid::Point> {
    std::size_t operator()(engine::grid::Point p) const noexcept
    {
        const auto packed =
            (static_cast<unsigned long long>(static_cast<unsigned>(p.x)) << 32) | static_cast<unsigned>(p.y);
        return std::hash<unsigned long long>{}(packed);
    }
};
