#pragma once

#include "engine/render/physics.h"

#include <glm/vec2.hpp>
#include <vector>

struct MapBounds;

/// A centre and half sizes on the world map, in map units (canvas units of the map's content).
struct MapRect {
    glm::vec2 center{0};
    glm::vec2 extents{0};
};

/// The four corners of a rectangle in the order the confiners keep them: top left, top right,
/// bottom right, bottom left.
std::vector<glm::vec2> RectangleCorners(glm::vec2 center, glm::vec2 extents);

/// Clamps `value` into [lo, hi]; when the range is empty (the view is larger than the bounds on
/// that axis) the view is centred on the bounds: the middle of the two limits.
float ClampOrCentre(float value, float lo, float hi);

/// The polygon that keeps the map camera inside a region, held by the region's node parent and
/// by the world map: a rectangle whose corners are in map units, in the plane of its node.
class MapConfiner : public engine::render::PolygonCollider2D {
public:
    /// Takes the x and y of a region's map bounds, moved by `offset`.
    void SetBounds(const MapBounds& bounds, glm::vec2 offset = {0, 0});
    /// The rectangle around the points, in map units. The map moves under the camera, so the
    /// camera clamps against these rather than against the shape's place in the world.
    MapRect LocalBounds() const;
};
