#pragma once

#include "engine/scene/component.h"
#include "engine/scene/trackable.h"

#include <glm/vec3.hpp>
#include <vector>

namespace engine {
class Node;
}

/// One side's spawn points and waypoints in an environment; lays out a wave's enemies in a row.
class EnvironmentLocations : public engine::Component {
public:
    /// Its x is the spacing for rows of more than five (or no) occupied spawn points.
    glm::vec3 _defaultOffsetFromSpawnpoint{2, 0, 0};
    std::vector<engine::Ref<engine::Node>> _waypoints;
    std::vector<engine::Ref<engine::Node>> _spawnPoints;

    const std::vector<engine::Ref<engine::Node>>& waypoints() const { return _waypoints; }
    const std::vector<engine::Ref<engine::Node>>& spawnPoints() const { return _spawnPoints; }
    const std::vector<engine::Ref<engine::Node>>& occupiedSpawnPoints() const { return _occupiedSpawnPoints; }
    glm::vec3 basePosition() const;

    /// The spawn points that hold at least one child, in array order.
    void Eval_OccuupiedSpawnPoints();
    /// Centres the occupied spawn points in a row along their group's x axis.
    void AutoArrange_Spawnpoints_X();
    /// The spacing of a row of `occupied` units.
    float SpacingFor(int occupied) const;

private:
    std::vector<engine::Ref<engine::Node>> _occupiedSpawnPoints;
};
