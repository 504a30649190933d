#include "game/shell/main_menu_scene_prefab.h"

#include "engine/scene/world.h"

void LobbyScenePrefab::Load()
{
    if (loaded)
        return;
    OnPreLoad.Raise();
    engine::World::Current().LoadScene(sceneName, engine::LoadMode::Additive);
    loaded = true;
}

void LobbyScenePrefab::Unload()
{
    if (!loaded)
        return;
    loaded = false;
    OnPreUnload.Raise();
    if (engine::World::Exists() && engine::World::Current().FindScene(sceneName) != nullptr)
        engine::World::Current().UnloadScene(sceneName);
}
