#include "scenes/competitive/module.h"

#include "game/competitive/blitz_raid/blitz_raid_manager.h"
#include "game/competitive/blitz_raid/blitz_raid_menu.h"
#include "game/competitive/module.h"
#include "game/shell/battle_handler.h"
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
    // Back from a blitz battle, the battle page opens the raid again as its card does.
    BattleHandler::SetBlitzRaidHooks({.menuReady = [] { return BlitzRaidMenu::Instance() != nullptr; },
                                      .showMenu =
                                          [] {
                                              if (BlitzRaidManager* manager = BlitzRaidManager::Instance())
                                                  manager->ShowBlitzRaidMenu();
                                          }});
    // The demos of the matchmaking client, the gym and the raid-boss widget, reached from the settings.
    RegisterCompetitiveDemoScenes();
}

} // namespace

Module CompetitiveModule()
{
    return {game::CompetitiveModule(), RegisterScenes};
}

} // namespace scenes
