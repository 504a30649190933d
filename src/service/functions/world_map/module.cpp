/*
 * Bundles the world map's server functions and its title reader into one Module, which the
 * service's module list picks up.
 */
#include "service/functions/world_map/module.h"

#include "service/api/call_table.h"
#include "service/functions/world_map/functions.h"
#include "service/functions/world_map/title_content.h"

namespace tavorin::service::functions {

namespace {

void Register(CallTable& table)
{
    table.Add<protocol::functions::RetrieveDungeonData>(RetrieveDungeonData);
    table.Add<protocol::functions::ConsumeDungeonPasses>(ConsumeDungeonPasses);
    table.Add<protocol::functions::FetchPlayerLevelRewards>(FetchPlayerLevelRewards);
    table.Add<protocol::functions::PurchaseLevelRewards>(PurchaseLevelRewards);
    table.Add<protocol::functions::ClaimLevelRewards>(ClaimLevelRewards);
}

} // namespace

Module WorldMapModule()
{
    // The fields are filled in order and settleDue is left at its null default: this module has
    // nothing falling due.
    return {"world_map", Register, LoadWorldMapTitle};
}

} // namespace tavorin::service::functions
