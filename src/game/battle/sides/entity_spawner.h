#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"

#include <string>
#include <vector>

namespace engine::ui {
class RectTransform;
}

/// Makes one object a call from a template, under the point it is given. A plain spawner has no
/// parent and therefore never spawns: it stands for a slot that a scene leaves empty. The entity
/// managers ask `canSpawn` before each object and leave the group's field empty when it is false.
class EntitySpawner : public engine::Component {
public:
    /// A label for whoever lays out the scene; nothing reads it.
    std::string _spawnerLabel;
    /// The template spawned; `SetPrefab` may replace it at run time.
    std::string _prefabToSpawn;
    /// False: the spawned object's local scale becomes `_prefabScaleOverride` on every axis.
    bool _keepPrefabScale = false;
    /// True: the spawned object takes its parent's world rotation.
    bool _useParentRotation = false;
    float _prefabScaleOverride = 1;

    /// Where spawned objects go; none for a plain spawner.
    virtual engine::Node* parentTransform() const { return nullptr; }
    /// A template is set and there is somewhere to put it.
    bool canSpawn() const;
    /// Spawns one object; none without a template.
    engine::Node* NewSpawnedPrefab();
    /// Stores the template; an empty one is logged and stored all the same.
    void SetPrefab(std::string newPrefab);

    virtual void SetSpawnPoint(engine::ui::RectTransform* /*rect*/) {}
    virtual void SetSpawnPoint(engine::Node* /*point*/) {}
    virtual void SetPossibleSpawns(std::vector<engine::Ref<engine::Node>> /*possibleSpawns*/) {}
    virtual void ForceIterateSpawnIndex() {}
    virtual void OnSuccessfulSpawn() {}

    /// The component of that kind on the spawned object or below it, or nullptr; a missing object
    /// gives nullptr too.
    template <class T> static T* Take(engine::Node* spawned);
};

/// Spawns into a rectangle of a canvas.
class EntitySpawner_UI : public EntitySpawner {
public:
    engine::Ref<engine::ui::RectTransform> _parentRectTransform;

    engine::Node* parentTransform() const override;
    void SetSpawnPoint(engine::ui::RectTransform* rect) override;
    using EntitySpawner::SetSpawnPoint;
};

/// Spawns under a point of the scene.
class EntitySpawner_World : public EntitySpawner {
public:
    engine::Ref<engine::Node> _worldParentTransform;

    engine::Node* parentTransform() const override { return _worldParentTransform.Get(); }
    void SetSpawnPoint(engine::Node* point) override { _worldParentTransform = point; }
    using EntitySpawner::SetSpawnPoint;
};

/// Spawns under one point of a list after the other: each successful spawn moves on to the next
/// point, and past the last one it falls back to its own point.
class EntitySpawner_World_Multi : public EntitySpawner_World {
public:
    std::vector<engine::Ref<engine::Node>> _possibleSpawnPoints;

    int spawnedIndex() const { return _spawnedIndex; }
    engine::Node* parentTransform() const override;
    void SetPossibleSpawns(std::vector<engine::Ref<engine::Node>> possibleSpawns) override;
    void ForceIterateSpawnIndex() override { ++_spawnedIndex; }
    void OnSuccessfulSpawn() override { ++_spawnedIndex; }

private:
    int _spawnedIndex = 0;
};

template <class T> T* EntitySpawner::Take(engine::Node* spawned)
{
    return spawned ? spawned->GetInChildren<T>(true) : nullptr;
}
