/*
 * Evaluates a spline through waypoints and places objects on it. Positions are clamped path units;
 * LocalPosition() finds the point in the object's space and EvaluatePosition() takes it to world
 * space, and tangents, lengths and the nearest-point search are all built by sampling that.
 * Lengths are therefore world lengths, and nothing is cached, so edited waypoints or a moved
 * object count at the next call. MapTrackedDolly converts its position to path units first,
 * because the evaluators accept nothing else.
 */
#include "game/world_map/map_smooth_path.h"

#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

namespace {

// Straight pieces per path unit when measuring length; more pieces follow bends closer but cost
// more evaluations in every DistanceAt() call.
constexpr int lengthSteps = 16;

// Blends from p1 at t = 0 to p2 at t = 1; p0 and p3 only shape the slopes, which is why the curve
// passes through the waypoints.
glm::vec3 CatmullRom(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3, float t)
{
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

} // namespace

float MapSmoothPath::MaxPos() const
{
    // The floor at 0 keeps an empty path from giving -1, which would make the clamps' upper bound
    // lower than their lower one.
    return std::max(0.0f, static_cast<float>(m_Waypoints.size()) - 1);
}

glm::vec3 MapSmoothPath::LocalPosition(float pos) const
{
    if (m_Waypoints.empty())
        return glm::vec3(0);
    pos = std::clamp(pos, MinPos(), MaxPos());
    const int last = static_cast<int>(m_Waypoints.size()) - 1;
    // The last waypoint is reached as the end of the last segment: with four waypoints, position 3
    // gives i = 2 and t = 1. With a single waypoint the inner max keeps i at 0.
    const int i = std::min(static_cast<int>(std::floor(pos)), std::max(last - 1, 0));
    const float t = pos - static_cast<float>(i);
    // Clamping the index repeats the end waypoints, standing in for the neighbours that the first
    // and last segments lack.
    auto at = [&](int k) { return m_Waypoints[static_cast<std::size_t>(std::clamp(k, 0, last))].position; };
    return CatmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), t);
}

glm::vec3 MapSmoothPath::EvaluatePosition(float pos) const
{
    return Node().TransformPoint(LocalPosition(pos));
}

glm::vec3 MapSmoothPath::EvaluateTangent(float pos) const
{
    constexpr float step = 0.01f;
    // At either end one sample is clamped onto the end itself, so the difference becomes one-sided
    // instead of vanishing.
    const float a = std::clamp(pos - step, MinPos(), MaxPos());
    const float b = std::clamp(pos + step, MinPos(), MaxPos());
    const glm::vec3 d = EvaluatePosition(b) - EvaluatePosition(a);
    // Coinciding samples, as on a path of one waypoint, have no direction to normalize, so world
    // +z is returned.
    return glm::length(d) > 1e-6f ? glm::normalize(d) : glm::vec3(0, 0, 1);
}

glm::quat MapSmoothPath::EvaluateOrientation(float pos) const
{
    const glm::vec3 forward = EvaluateTangent(pos);
    // A nearly vertical tangent is almost parallel to +y, which leaves the look rotation
    // undefined, so z serves as up there.
    const glm::vec3 up = std::abs(forward.y) > 0.999f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    // The engine's z is forward, so the look rotation maps +z onto the tangent.
    const glm::quat look = glm::quatLookAtLH(forward, up);
    float roll = 0;
    if (!m_Waypoints.empty()) {
        const float p = std::clamp(pos, MinPos(), MaxPos());
        const auto i = static_cast<std::size_t>(std::floor(p));
        // At the last waypoint j equals i, so its own roll is used and no index runs past the end.
        // Between waypoints roll is linear: 10 to 30 degrees at position 1.25 gives 15.
        const auto j = std::min(i + 1, m_Waypoints.size() - 1);
        roll = m_Waypoints[i].roll + (m_Waypoints[j].roll - m_Waypoints[i].roll) * (p - std::floor(p));
    }
    // Multiplying on the right applies the roll first, about the local forward axis, so it banks
    // the object without changing where it faces.
    return look * glm::angleAxis(glm::radians(roll), glm::vec3(0, 0, 1));
}

float MapSmoothPath::DistanceAt(float pos) const
{
    pos = std::clamp(pos, MinPos(), MaxPos());
    // Position 2.5 is measured in 40 pieces; position 0 still takes one, of zero length, which
    // avoids dividing by zero below.
    const int steps = std::max(1, static_cast<int>(std::ceil(pos * lengthSteps)));
    float distance = 0;
    glm::vec3 previous = EvaluatePosition(0);
    for (int k = 1; k <= steps; ++k) {
        const glm::vec3 p = EvaluatePosition(pos * static_cast<float>(k) / static_cast<float>(steps));
        distance += glm::distance(previous, p);
        previous = p;
    }
    return distance;
}

float MapSmoothPath::PathLength() const
{
    return DistanceAt(MaxPos());
}

float MapSmoothPath::FromPathNativeUnits(float pos, MapPathUnits units) const
{
    switch (units) {
    case MapPathUnits::PathUnits:
        return pos;
    case MapPathUnits::Distance:
        return DistanceAt(pos);
    case MapPathUnits::Normalized:
        return MaxPos() > 0 ? std::clamp(pos, MinPos(), MaxPos()) / MaxPos() : 0;
    }
    return pos;
}

float MapSmoothPath::ToNativePathUnits(float pos, MapPathUnits units) const
{
    switch (units) {
    case MapPathUnits::PathUnits:
        return pos;
    case MapPathUnits::Normalized:
        return std::clamp(pos, 0.0f, 1.0f) * MaxPos();
    case MapPathUnits::Distance: {
        // Distance grows with position, so halve the interval until it is found.
        float lo = MinPos();
        float hi = MaxPos();
        // Each round measures the path again from its start, so this is the costly conversion.
        // Distances below 0 or beyond the length close in on the matching end.
        for (int k = 0; k < 24; ++k) {
            const float mid = (lo + hi) * 0.5f;
            (DistanceAt(mid) < pos ? lo : hi) = mid;
        }
        return (lo + hi) * 0.5f;
    }
    }
    return pos;
}

float MapSmoothPath::FindClosestPoint(glm::vec3 target, float startSegment, int searchRadius, int stepsPerSegment) const
{
    float from = MinPos();
    float to = MaxPos();
    if (searchRadius >= 0) {
        // Start 3.7 with radius 2 searches from 1 to 6: the segment holding the start and two
        // whole segments on each side, cut to the path's ends.
        const float start = std::floor(startSegment);
        from = std::max(from, start - static_cast<float>(searchRadius));
        to = std::min(to, start + static_cast<float>(searchRadius) + 1);
    }
    const int steps =
        std::max(1, static_cast<int>(std::ceil((to - from) * static_cast<float>(std::max(1, stepsPerSegment)))));
    float best = from;
    float bestDistance = std::numeric_limits<float>::max();
    for (int k = 0; k <= steps; ++k) {
        const float p = from + (to - from) * static_cast<float>(k) / static_cast<float>(steps);
        const float d = glm::distance(EvaluatePosition(p), target);
        // The strict comparison keeps the earliest of equally near samples.
        if (d < bestDistance) {
            bestDistance = d;
            best = p;
        }
    }
    // Refine between the neighbouring samples.
    const float span = (to - from) / static_cast<float>(steps);
    float lo = std::max(from, best - span);
    float hi = std::min(to, best + span);
    // Each round drops the third beyond the farther probe, leaving (2/3)^20, about 0.0003, of the
    // starting span. It assumes one minimum there, so the coarse pass must already have picked the
    // right bend.
    for (int k = 0; k < 20; ++k) {
        const float a = lo + (hi - lo) / 3;
        const float b = hi - (hi - lo) / 3;
        if (glm::distance(EvaluatePosition(a), target) < glm::distance(EvaluatePosition(b), target))
            hi = b;
        else
            lo = a;
    }
    return (lo + hi) * 0.5f;
}

void MapTrackedDolly::Apply()
{
    if (!m_Path)
        return;
    const float native = m_Path->ToNativePathUnits(m_PathPosition, m_PositionUnits);
    Node().SetPosition(m_Path->EvaluatePosition(native) + m_PathOffset);
    if (m_FollowPathRotation)
        Node().SetRotation(m_Path->EvaluateOrientation(native));
}
