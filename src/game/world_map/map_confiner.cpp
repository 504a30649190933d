/*
 * Keeps a map rectangle as four corner points and turns it back into a centre and half sizes for
 * clamping.
 */
#include "game/world_map/map_confiner.h"

#include "game/data/definitions/node_data.h"

#include <algorithm>
#include <glm/common.hpp>

std::vector<glm::vec2> RectangleCorners(glm::vec2 c, glm::vec2 e)
{
    return {glm::vec2{c.x - e.x, c.y + e.y}, glm::vec2{c.x + e.x, c.y + e.y}, glm::vec2{c.x + e.x, c.y - e.y},
            glm::vec2{c.x - e.x, c.y - e.y}};
}

float ClampOrCentre(float value, float lo, float hi)
{
    // Tested first because std::clamp is undefined when lo exceeds hi. Limits of 40 and 20 give
    // 30.
    if (lo > hi)
        return (lo + hi) * 0.5f;
    return std::clamp(value, lo, hi);
}

void MapConfiner::SetBounds(const MapBounds& bounds, glm::vec2 offset)
{
    points = RectangleCorners(glm::vec2{bounds.center.x, bounds.center.y} + offset,
                              glm::vec2{bounds.extents.x, bounds.extents.y});
}

MapRect MapConfiner::LocalBounds() const
{
    if (points.empty())
        return {};
    // Starting from a real point rather than zero keeps the origin out of the result. Corners from
    // (5, -3) to (15, 3) give centre (10, 0) and extents (5, 3).
    glm::vec2 lo = points[0];
    glm::vec2 hi = points[0];
    for (const glm::vec2& p : points) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}
