#include "scenes/competitive/module.h"

#include "game/competitive/module.h"
#include "scenes/competitive/blitz_raid_scenes.h"
#include "scenes/competitive/leaderboard_scenes.h"

namespace scenes {

namespace {

void RegisterScenes(engine::World&)
{
    RegisterBlitzRaidScenes();
    RegisterLeaderboardScenes();
}

} // namespace

Module CompetitiveModule()
{
    return {game::CompetitiveModule(), RegisterScenes};
}

} // namespace scenes
