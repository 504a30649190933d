#include "service/functions/world_map/module.h"

#include "service/api/call_table.h"
#include "service/functions/world_map/functions.h"
#include "service/functions/world_map/title_content.h"

namespace tavorin::service::functions {

namespace {

void Register(CallTable& table)
{
    table.AddFunction("RetrieveDungeonData", RetrieveDungeonData);
    table.AddFunction("ConsumeDungeonPasses", ConsumeDungeonPasses);
    table.AddFunction("FetchPlayerLevelRewards", FetchPlayerLevelRewards);
    table.AddFunction("PurchaseLevelRewards", PurchaseLevelRewards);
    table.AddFunction("ClaimLevelRewards", ClaimLevelRewards);
}

} // namespace

Module WorldMapModule()
{
    return {"world_map", Register, LoadWorldMapTitle};
}

} // namespace tavorin::service::functions
