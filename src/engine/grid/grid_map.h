#pragma once

#include "engine/grid/point.h"

#include <cmath>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine::grid {

/// Places the cells of a W x H grid in the world: cells of `cellSize`, the whole grid centred on
/// `root`, at root's depth. Cell (x, y) lies at root + ((x - (W - 1) / 2) * cell width,
/// (y - (H - 1) / 2) * cell height).
class GridMap {
public:
    GridMap() = default;
    GridMap(int width, int height, glm::vec2 cellSize, glm::vec3 root = {})
        : width(width), height(height), cellSize(cellSize), root(root)
    {
    }

    glm::vec2 CellSize() const { return cellSize; }
    glm::vec3 Root() const { return root; }

    /// The world position of a cell's centre; points off the grid extend the same spacing.
    glm::vec3 ToWorld(Point p) const
    {
        return {root.x + (static_cast<float>(p.x) - HalfSpan(width)) * cellSize.x,
                root.y + (static_cast<float>(p.y) - HalfSpan(height)) * cellSize.y, root.z};
    }

    /// The cell whose centre is nearest to `world` (depth ignored); may lie off the grid.
    Point ToCell(glm::vec3 world) const { return ToCell(glm::vec2(world.x, world.y)); }
    Point ToCell(glm::vec2 world) const
    {
        return {Nearest((world.x - root.x) / cellSize.x + HalfSpan(width)),
                Nearest((world.y - root.y) / cellSize.y + HalfSpan(height))};
    }

private:
    static float HalfSpan(int count) { return static_cast<float>(count - 1) * 0.5f; }
    static int Nearest(float v) { return static_cast<int>(std::floor(v + 0.5f)); }

    int width = 0;
    int height = 0;
    glm::vec2 cellSize{1, 1};
    glm::vec3 root{0, 0, 0};
};

} // namespace engine::grid
