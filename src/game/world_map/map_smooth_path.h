#pragma once

#include "engine/scene/component.h"
#include "engine/scene/trackable.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

/// How a place on a path is counted: whole waypoints, distance along the path, or 0..1.
enum class MapPathUnits { PathUnits, Distance, Normalized };

/// A smooth curve through waypoints in its object's space, passing through every one. Positions
/// in path units run from 0 at the first waypoint to one less than the count at the last.
class MapSmoothPath : public engine::Component {
public:
    struct Waypoint {
        glm::vec3 position{0};
        float roll = 0;
    };
    std::vector<Waypoint> m_Waypoints;

    float MinPos() const { return 0; }
    float MaxPos() const;
    /// The world point at a position in path units, clamped to the path.
    glm::vec3 EvaluatePosition(float pos) const;
    /// The world direction of travel at a position.
    glm::vec3 EvaluateTangent(float pos) const;
    /// Facing along the path, turned by the waypoints' roll.
    glm::quat EvaluateOrientation(float pos) const;
    float PathLength() const;
    float ToNativePathUnits(float pos, MapPathUnits units) const;
    float FromPathNativeUnits(float pos, MapPathUnits units) const;
    /// The position (path units) nearest `target`, searching `searchRadius` whole units either side
    /// of `startSegment` (the whole path when negative) at `stepsPerSegment` samples per unit.
    float FindClosestPoint(glm::vec3 target, float startSegment, int searchRadius, int stepsPerSegment) const;

private:
    glm::vec3 LocalPosition(float pos) const;
    /// Distance from the start to a position, measured over short straight pieces.
    float DistanceAt(float pos) const;
};

/// Keeps its object on a path at a set position, as the map's 3D camera rides its dolly track.
/// With the automatic dolly, callers look up the position nearest a target and add the offset.
class MapTrackedDolly : public engine::Component {
public:
    struct AutoDolly {
        bool enabled = true;
        /// Added to the found position, in the dolly's units.
        float positionOffset = 0;
        int searchRadius = 2;
        int searchResolution = 5;
    };

    engine::Ref<MapSmoothPath> m_Path;
    float m_PathPosition = 0;
    MapPathUnits m_PositionUnits = MapPathUnits::PathUnits;
    AutoDolly m_AutoDolly;
    /// Where the object sits from its path point, in world axes.
    glm::vec3 m_PathOffset{0};
    /// Whether the object turns with the path; otherwise it keeps its own rotation.
    bool m_FollowPathRotation = true;

    /// Places the object on the path at the current position now.
    void Apply();

private:
    void LateUpdate() override { Apply(); }
};
