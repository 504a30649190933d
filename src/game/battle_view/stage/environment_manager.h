#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/trackable.h"

#include <string>
#include <vector>

class EnvironmentPrefab;

/// Chooses, places and prepares the battle's environment, and moves the stage from one wave's
/// waypoint to the next. Waypoints are counted back from the end: a level of N waves starts at
/// waypoint MAX_ENEMY_WAVES - N, and its last wave stands at the last waypoint.
class EnvironmentManager : public engine::Component {
public:
    static constexpr int MAX_ENEMY_WAVES = 5;
    /// The template that shows a layered stage definition (BattleEnvironmentData).
    static constexpr const char* layeredTemplate = "LayeredEnvironment";

    static EnvironmentManager* Instance();

    /// Raised with the active waypoint (none when the stage has no waypoints) whenever it is set.
    engine::Event<engine::Node*> onWayPointChanged;
    /// Raised with the new environment once it has been placed and prepared.
    engine::Event<engine::Node&> onEnvironmentSpawned;

    /// The environment to place, a template or a layered stage definition: the scene's fallback
    /// until the level names one.
    std::string _envPrefab;

    /// Chooses the level's environment, places it and prepares the waypoints, then follows the
    /// battle's waves. Called once by the battle's initialisation, before the heroes spawn.
    void Initialize();
    /// Makes `prefab` the environment to place; an unknown or empty name keeps the present one.
    void SetPrefab(const std::string& prefab);
    /// Places `_envPrefab` under this manager and prepares it.
    void LoadPrefab();

    void SetActiveWaypoint(int index);
    /// Learns the level's number of enemy waves and goes to the first wave's waypoint.
    void SetActiveWaypoint_EnemyWaves(int enemyWaves);
    void SetActiveWaypoint_CurrentEnemyWave(int currentEnemyWave);
    void NextActiveWaypoint();
    /// Lays out the enemies of the wave just spawned, at the end of this frame.
    void OnEnemyWaveFinishedSpawning(int index);
    /// Sets the scenery animator's "Wave" to `waveIdx`.
    void AnimateEnvironment(int waveIdx);

    EnvironmentPrefab* _envInstanceData() const;
    engine::Node* environmentInstance() const { return _envInstance.Get(); }
    std::vector<engine::Ref<engine::Node>> playerSpawnPoints() const;
    std::vector<engine::Ref<engine::Node>> enemySpawnPoints() const;
    engine::Node* activeWaypoint() const;
    int activeWaypointIndex() const { return _waypointIndex; }
    bool isInitialized() const { return _isInitialized; }
    engine::Node* environmentTransform() const;
    int startingIndex() const { return MAX_ENEMY_WAVES - _maxEnemyWaves; }

protected:
    void Awake() override;

private:
    void OnWaveStarted(int wave);
    void OnGoingToNextWave(engine::Node* waypoint);
    /// The environment the coming battle's level asks for through its region, or "".
    static std::string LevelEnvironment();

    engine::Ref<engine::Node> _envInstance;
    std::vector<engine::Ref<engine::Node>> _waypoints;
    int _waypointIndex = 0;
    int _maxEnemyWaves = 0;
    bool _isInitialized = false;
};
