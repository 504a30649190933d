/*
 * Chooses the battle's environment, places it and turns wave numbers into waypoints. Initialize
 * settles the name, loads the stage and then subscribes to the battle's wave events. From there
 * each new wave selects a waypoint, whose change event moves the battle's state on, and the end of
 * spawning triggers the enemy layout. Waypoint requests are ignored until
 * SetActiveWaypoint_EnemyWaves has supplied the number of waves.
 */
#include "game/battle_view/stage/environment_manager.h"

#include "engine/assets/definition_loader.h"
#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "game/backend/playfab_session_core.h"
#include "game/battle/manager/rpg_game_manager.h"
#include "game/battle_view/stage/environment_override.h"
#include "game/battle_view/stage/environment_prefab.h"
#include "game/data/definitions/battle_environment_data.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/level_data.h"
#include "game/data/definitions/region_data.h"
#include "game/data/hub/rpg_game_data.h"

#include <algorithm>
#include <spdlog/spdlog.h>

namespace {
engine::Static<engine::Ref<EnvironmentManager>> instance;
engine::Static<std::function<std::string()>> environmentOverride;

const BattleEnvironmentData* LayeredStage(std::string_view name)
{
    return GameDefinitions::Set().Find<BattleEnvironmentData>(name);
}

// An environment is a template of its own, or a layered stage definition shown on the
// layered environment template.
bool Exists(const std::string& name)
{
    // A layered name needs both its definition and the shared template, since LoadPrefab uses the
    // two together.
    return !name.empty() && (engine::World::HasTemplate(name) ||
                             (engine::World::HasTemplate(EnvironmentManager::layeredTemplate) && LayeredStage(name)));
}
} // namespace

std::function<std::string()>& EnvironmentOverride()
{
    return *environmentOverride;
}

EnvironmentManager* EnvironmentManager::Instance()
{
    return instance->Get();
}

void EnvironmentManager::Awake()
{
    *instance = this;
}

std::string EnvironmentManager::LevelEnvironment()
{
    // An empty result makes Initialize skip SetPrefab, so the scene's own fallback stays in place.
    if (!HalvernCore::Social::PlayfabSessionCore::IsLoggedIn())
        return {};
    // The override wins over the region, but only if it names an environment that exists;
    // otherwise the choice falls through to the level.
    if (EnvironmentOverride())
        if (std::string own = EnvironmentOverride()(); Exists(own))
            return own;
    const LevelData* level = RPGGameData::Instance().LevelData();
    const RegionData* region = level ? RPGGameData::GetRegionData(level) : nullptr;
    if (!region)
        return {};
    // The level cannot be null here, because a region is only looked up from one.
    std::string name = region->EnvironmentReferenceName(level->EnvironmentIdx());
    return Exists(name) ? name : std::string();
}

void EnvironmentManager::Initialize()
{
    if (const std::string chosen = LevelEnvironment(); !chosen.empty())
        SetPrefab(chosen);
    LoadPrefab();
    if (RPGGameManager* battle = RPGGameManager::Instance()) {
        // Added ahead of OnWaveStarted: setting the waypoint puts the battle in GoingToNextWave,
        // so with handlers called in the order they were added, WaveStarted is the state that
        // remains.
        battle->onInitEnemyWave.Add(this, &EnvironmentManager::SetActiveWaypoint_CurrentEnemyWave);
        battle->onInitEnemyWave.Add(this, &EnvironmentManager::OnWaveStarted);
        battle->onFinishSpawnEnemyWave.Add(this, &EnvironmentManager::OnEnemyWaveFinishedSpawning);
    }
    // Subscribed after LoadPrefab, so the waypoint set while first placing the stage does not
    // change the battle's state.
    onWayPointChanged.Add(this, &EnvironmentManager::OnGoingToNextWave);
}

void EnvironmentManager::OnWaveStarted(int /*wave*/)
{
    if (RPGGameManager* battle = RPGGameManager::Instance())
        battle->SetCurrentState(RPGGameManager::State::WaveStarted);
}

void EnvironmentManager::OnGoingToNextWave(engine::Node* /*waypoint*/)
{
    if (RPGGameManager* battle = RPGGameManager::Instance())
        battle->SetCurrentState(RPGGameManager::State::GoingToNextWave);
}

void EnvironmentManager::SetPrefab(const std::string& prefab)
{
    if (!Exists(prefab)) {
        spdlog::error("[Could not Set valid prefab, current enviornment prefab is null]");
        return;
    }
    spdlog::info("[Try Set Prefab] {}", prefab);
    _envPrefab = prefab;
}

void EnvironmentManager::LoadPrefab()
{
    // Checked before the old instance is destroyed, so a bad name leaves the present stage
    // standing.
    if (!Exists(_envPrefab)) {
        spdlog::error("[EnvironmentManager] no environment to place: '{}'", _envPrefab);
        return;
    }
    if (_envInstance)
        _envInstance->Destroy();
    // A template of that name takes precedence over a layered definition with the same name.
    const bool ownTemplate = engine::World::HasTemplate(_envPrefab);
    engine::Node& placed =
        engine::World::Current().Instantiate(ownTemplate ? std::string_view(_envPrefab) : layeredTemplate, &Node());
    placed.SetLocalPosition({0, 0, 0});
    _envInstance = &placed;
    if (EnvironmentPrefab* data = _envInstanceData()) {
        // The dereference relies on the Exists check above: with no template of its own, the name
        // must have a layered definition.
        if (!ownTemplate)
            data->ApplyLayers(*LayeredStage(_envPrefab));
        data->Initialize();
        _waypoints = data->enemyWaypoints();
    } else {
        spdlog::error("[EnvironmentManager] '{}' has no EnvironmentPrefab at its root", _envPrefab);
        // Drops the previous stage's waypoints, which would otherwise stay selectable.
        _waypoints.clear();
    }
    onEnvironmentSpawned.Raise(placed);
    // Has no effect before the number of waves is known; on a later reload it returns the stage to
    // its first waypoint.
    SetActiveWaypoint(0);
}

EnvironmentPrefab* EnvironmentManager::_envInstanceData() const
{
    return _envInstance ? _envInstance->Get<EnvironmentPrefab>() : nullptr;
}

std::vector<engine::Ref<engine::Node>> EnvironmentManager::playerSpawnPoints() const
{
    const EnvironmentPrefab* data = _envInstanceData();
    return data ? data->playerSpawnpoints() : std::vector<engine::Ref<engine::Node>>{};
}

std::vector<engine::Ref<engine::Node>> EnvironmentManager::enemySpawnPoints() const
{
    const EnvironmentPrefab* data = _envInstanceData();
    return data ? data->enemySpawnpoints() : std::vector<engine::Ref<engine::Node>>{};
}

engine::Node* EnvironmentManager::activeWaypoint() const
{
    // The index stays 0 on a stage without waypoints, so this range check is what yields none
    // there.
    if (_waypointIndex < 0 || _waypointIndex >= static_cast<int>(_waypoints.size()))
        return nullptr;
    return _waypoints[static_cast<std::size_t>(_waypointIndex)].Get();
}

engine::Node* EnvironmentManager::environmentTransform() const
{
    const EnvironmentPrefab* data = _envInstanceData();
    return data ? data->animatorTransform() : nullptr;
}

// Raises the event even when the index is unchanged, so listeners hear every accepted request.
void EnvironmentManager::SetActiveWaypoint(int index)
{
    if (!_isInitialized)
        return;
    // A level longer than the stage's five wave positions starts at the first one, and a stage
    // without waypoints has no active one; neither may index outside the array.
    const int last = static_cast<int>(_waypoints.size()) - 1;
    // With no waypoints last is -1, and std::clamp needs an upper bound that is not below the
    // lower one, hence the max with 0.
    _waypointIndex = std::clamp(index, 0, std::max(last, 0));
    onWayPointChanged.Raise(activeWaypoint());
}

void EnvironmentManager::SetActiveWaypoint_EnemyWaves(int enemyWaves)
{
    _maxEnemyWaves = enemyWaves;
    // Must be set before the call below, which would otherwise return at once.
    _isInitialized = true;
    // A level of three waves starts at waypoint 5 - 3 = 2.
    SetActiveWaypoint(MAX_ENEMY_WAVES - enemyWaves);
}

void EnvironmentManager::SetActiveWaypoint_CurrentEnemyWave(int currentEnemyWave)
{
    // Waves count from zero. With three waves, wave 0 gives 0 - 3 + 5 = 2 and wave 2 gives 4, the
    // last of five. With seven, wave 0 gives -2, which is clamped to 0, and the stage first moves
    // on at wave 3.
    SetActiveWaypoint(currentEnemyWave - _maxEnemyWaves + MAX_ENEMY_WAVES);
}

void EnvironmentManager::NextActiveWaypoint()
{
    // At the last waypoint nothing happens, and no change event is raised.
    if (_waypointIndex + 1 < static_cast<int>(_waypoints.size()))
        SetActiveWaypoint(_waypointIndex + 1);
}

void EnvironmentManager::OnEnemyWaveFinishedSpawning(int /*index*/)
{
    if (EnvironmentPrefab* data = _envInstanceData())
        data->OnEntitiesSpawned();
}

void EnvironmentManager::AnimateEnvironment(int waveIdx)
{
    if (EnvironmentPrefab* data = _envInstanceData())
        data->SetWaveIndex(waveIdx);
}
