#include "scenes/competitive/module.h"

#include "game/competitive/module.h"
#include "scenes/competitive/arena_scenes.h"
#include "scenes/competitive/blitz_raid_scenes.h"
#include "scenes/competitive/leaderboard_scenes.h"
#include "scenes/devtools/competitive_demo_scenes.h"

namespace scenes {

namespace {

void RegisterScenes(engine::World&)
{
    RegisterBlitzRaidScenes();
    RegisterLeaderboardScenes();
    RegisterArenaScenes();
    // The demos of the matchmaking client, the gym and the raid-boss widget, reached from the settings.
    RegisterCompetitiveDemoScenes();
}

} // namespace

Module CompetitiveModule()
{
    return {game::CompetitiveModule(), RegisterScenes};
}

} // namespace scenes
