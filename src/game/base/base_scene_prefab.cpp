/*
 * Adds and removes the base scene, guarded by a flag that makes repeated calls harmless; listeners
 * are told before the scene changes in either direction.
 */
#include "game/base/base_scene_prefab.h"

#include "engine/scene/world.h"

void BaseScenePrefab::Load()
{
    if (loaded)
        return;
    OnPreLoad.Raise();
    engine::World::Current().LoadScene(sceneName, engine::LoadMode::Additive);
    loaded = true;
}

void BaseScenePrefab::Unload()
{
    if (!loaded)
        return;
    loaded = false;
    OnPreUnload.Raise();
    if (engine::World::Exists() && engine::World::Current().FindScene(sceneName) != nullptr)
        engine::World::Current().UnloadScene(sceneName);
}
