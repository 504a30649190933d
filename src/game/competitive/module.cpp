/*
 * Describes the competitive module to the game, giving it a name and the hook that registers its
 * definition types.
 */
#include "game/competitive/module.h"

#include "engine/assets/definition_loader.h"
#include "game/competitive/arena/arena_data.h"
#include "game/competitive/blitz_raid/blitz_raid_data.h"

namespace game {

namespace {

void RegisterDefinitions(engine::assets::DefinitionLoader& loader)
{
    // Each string is the name the loader is given for that type, so the two must stay matched.
    loader.Register<BlitzRaidData>("BlitzRaidData");
    loader.Register<BlitzRaidDataMasterList>("BlitzRaidDataMasterList");
    loader.Register<Brelvik::Tavorin::Arena::ArenaData>("ArenaData");
}

} // namespace

Module CompetitiveModule()
{
    return {.name = "competitive", .registerDefinitions = RegisterDefinitions};
}

} // namespace game
