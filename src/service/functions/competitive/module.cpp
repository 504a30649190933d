#include "service/functions/competitive/module.h"

#include "service/api/call_table.h"
#include "service/functions/competitive/arena.h"
#include "service/functions/competitive/entity_functions.h"
#include "service/functions/competitive/guilds.h"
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

} // namespace

Module CompetitiveModule()
{
    return {.name = "competitive", .registerCalls = RegisterCalls};
}

} // namespace tavorin::service::functions
