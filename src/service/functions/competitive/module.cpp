/*
 * Joins the competitive calls, the loading of leaderboard rewards and their settlement into one
 * Module, whose hooks the service runs.
 */
#include "service/functions/competitive/module.h"

#include "service/api/call_table.h"
#include "service/functions/competitive/arena.h"
#include "service/functions/competitive/entity_functions.h"
#include "service/functions/competitive/guilds.h"
#include "service/functions/competitive/leaderboard_rewards.h"
#include "service/functions/competitive/matchmaking.h"

namespace tavorin::service::functions {

namespace {

void RegisterCalls(CallTable& table)
{
    RegisterArena(table);
    RegisterMatchmaking(table);
    RegisterGuilds(table);
    RegisterEntityCalls(table);
}

// Statistics and catalog must already be in the content, since the loader checks every entry
// against them.
void LoadTitle(TitleContent& content, const TitleSource& title)
{
    title.Read([&] { LoadLeaderboardRewards(content); });
}

} // namespace

Module CompetitiveModule()
{
    return {.name = "competitive",
            .registerCalls = RegisterCalls,
            .loadTitleContent = LoadTitle,
            .settleDue = SettleLeaderboards};
}

} // namespace tavorin::service::functions
