/*
 * Instantiates a template under the node that the virtual `parentTransform` picks, then adjusts
 * its scale and rotation. Spawning leaves the multi-point spawner's index alone; it moves on
 * through `OnSuccessfulSpawn` or `ForceIterateSpawnIndex`.
 */
#include "game/battle/sides/entity_spawner.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"

#include <spdlog/spdlog.h>

bool EntitySpawner::canSpawn() const
{
    return !_prefabToSpawn.empty() && parentTransform();
}

// Needs only a template: without a parent it still instantiates, passing null on, so testing for a
// parent is left to `canSpawn`.
engine::Node* EntitySpawner::NewSpawnedPrefab()
{
    if (_prefabToSpawn.empty())
        return nullptr;
    engine::Node* parent = parentTransform();
    engine::Node& spawned = engine::World::Current().Instantiate(_prefabToSpawn, parent);
    if (!_keepPrefabScale)
        spawned.SetLocalScale(_prefabScaleOverride);
    if (_useParentRotation && parent)
        spawned.SetRotation(parent->Rotation());
    return &spawned;
}

void EntitySpawner::SetPrefab(std::string newPrefab)
{
    if (newPrefab.empty())
        spdlog::warn("[Tried to set null prefab");
    _prefabToSpawn = std::move(newPrefab);
}

engine::Node* EntitySpawner_UI::parentTransform() const
{
    engine::ui::RectTransform* rect = _parentRectTransform.Get();
    return rect ? &rect->Node() : nullptr;
}

void EntitySpawner_UI::SetSpawnPoint(engine::ui::RectTransform* rect)
{
    _parentRectTransform = rect;
}

engine::Node* EntitySpawner_World_Multi::parentTransform() const
{
    // With three points, indexes 0 to 2 use them and 3 falls back to the spawner's own parent. An
    // empty entry inside the list yields null, not the fallback.
    if (_spawnedIndex >= 0 && _spawnedIndex < static_cast<int>(_possibleSpawnPoints.size()))
        return _possibleSpawnPoints[static_cast<std::size_t>(_spawnedIndex)].Get();
    return _worldParentTransform.Get();
}

void EntitySpawner_World_Multi::SetPossibleSpawns(std::vector<engine::Ref<engine::Node>> possibleSpawns)
{
    _possibleSpawnPoints = std::move(possibleSpawns);
    _spawnedIndex = 0;
}
