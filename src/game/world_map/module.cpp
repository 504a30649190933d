/*
 * Describes the world map module to the game and gives the definition loader the type names under
 * which its dungeon data and dungeon schedules are registered.
 */
#include "game/world_map/module.h"

#include "engine/assets/definition_loader.h"
#include "game/world_map/dungeons/dungeon_data.h"

namespace game {

namespace {

void RegisterDefinitions(engine::assets::DefinitionLoader& loader)
{
    loader.Register<DungeonDataScriptableObject>("DungeonDataScriptableObject");
    loader.Register<DungeonScheduleObject>("DungeonScheduleObject");
}

} // namespace

Module WorldMapModule()
{
    return {.name = "world_map", .registerDefinitions = RegisterDefinitions};
}

} // namespace game
