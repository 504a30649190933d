/*
 * Bundles the registration of the map's scenes with a dungeon schedule check as one module value.
 */
#include "scenes/world_map/module.h"

#include "game/world_map/dungeons/dungeon_schedule_check.h"
#include "scenes/world_map/daily_missions_scene.h"
#include "scenes/world_map/older_map_scenes.h"
#include "scenes/world_map/world_map_scene.h"

namespace scenes {

namespace {

// The world parameter goes unused; it is there to fit the module's callback signature.
void RegisterScenes(engine::World&)
{
    RegisterWorldMapScenes();
    RegisterDailyMissionsScenes();
    RegisterOlderMapScenes();
}

} // namespace

Module WorldMapModule()
{
    return {{.name = "world_map", .checkContent = CheckDungeonSchedule}, RegisterScenes};
}

} // namespace scenes
