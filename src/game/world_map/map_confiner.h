#pragma once

#include "engine/scene/component.h"

#include <array>
#include <glm/vec2.hpp>

struct MapBounds;

/// A centre and half sizes on the world map, in map units (canvas units of the map's content).
struct MapRect {
    glm::vec2 center{0};
    glm::vec2 extents{0};
};

/// The four corners of a rectangle in the order the confiners keep them: top left, top right,
/// bottom right, bottom left.
std::array<glm::vec2, 4> RectangleCorners(glm::vec2 center, glm::vec2 extents);

/// Clamps `value` into [lo, hi]; when the range is empty (the view is larger than the bounds on
/// that axis) the view is centred on the bounds: the middle of the two limits.
float ClampOrCentre(float value, float lo, float hi);

/// The rectangle that keeps the map camera inside a region, held by the region's node parent and
/// by the world map. Its corners are in map units.
class MapConfiner : public engine::Component {
public:
    std::array<glm::vec2, 4> points{};

    /// Takes the x and y of a region's map bounds, moved by `offset`.
    void SetBounds(const MapBounds& bounds, glm::vec2 offset = {0, 0});
    /// The rectangle around the points.
    MapRect Bounds() const;
};
