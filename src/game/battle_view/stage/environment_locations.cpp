/*
 * Finds the spawn points that have children and spreads them evenly about local x = 0, with a
 * spacing chosen by their number. Units must already be parented to their points when the row is
 * arranged, because empty points are left where they are.
 */
#include "game/battle_view/stage/environment_locations.h"

#include "engine/scene/node.h"

glm::vec3 EnvironmentLocations::basePosition() const
{
    return Node().Position();
}

void EnvironmentLocations::Eval_OccuupiedSpawnPoints()
{
    _occupiedSpawnPoints.clear();
    for (const auto& point : _spawnPoints)
        if (point && point->ChildCount() > 0)
            _occupiedSpawnPoints.push_back(point);
}

float EnvironmentLocations::SpacingFor(int occupied) const
{
    switch (occupied) {
    case 1:
        return 2.0f;
    case 2:
        return 4.0f;
    case 3:
        return 3.0f;
    case 4:
        return 2.5f;
    case 5:
        return 2.0f;
    default:
        return _defaultOffsetFromSpawnpoint.x;
    }
}

void EnvironmentLocations::AutoArrange_Spawnpoints_X()
{
    Eval_OccuupiedSpawnPoints();
    const int count = static_cast<int>(_occupiedSpawnPoints.size());
    const float spacing = SpacingFor(count);
    for (int i = 0; i < count; ++i) {
        engine::Node& point = *_occupiedSpawnPoints[static_cast<std::size_t>(i)];
        glm::vec3 local = point.LocalPosition();
        // Three points at spacing 3 land at -3, 0 and 3; four at 2.5 land at -3.75, -1.25, 1.25
        // and 3.75. Only x changes.
        local.x = spacing * static_cast<float>(i) - spacing * static_cast<float>(count - 1) * 0.5f;
        point.SetLocalPosition(local);
    }
}
