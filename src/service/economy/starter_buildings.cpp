/*
 * Compares the content's starter buildings with what the player owns and grants the absent ones
 * through a Ledger for that player, who need not be the caller.
 */
#include "service/economy/starter_buildings.h"

#include "service/economy/ledger.h"

#include <algorithm>

namespace tavorin::service {

std::vector<std::string> RestoreStarterBuildings(Context& context, const std::string& playerId)
{
    std::vector<std::string> granted;
    // A new account gets the whole village with its starter grant.
    if (!context.grants.Claimed(playerId, "starter"))
        return granted;
    // Read once before the loop, so the checks below see what was owned before any grant of this
    // run.
    const auto owned = context.inventory.Items(playerId);
    Ledger ledger(context, playerId);
    for (const auto& grant : context.content.starterItems) {
        const auto* item = context.content.Item(grant.itemId);
        // An id the catalog lacks is skipped, not refused.
        if (item == nullptr || item->itemClass != "building")
            continue;
        if (std::ranges::any_of(owned, [&](const auto& row) { return row.itemId == grant.itemId; }))
            continue;
        ledger.GrantItem(grant.itemId, grant.count, grant.customData);
        granted.push_back(grant.itemId);
    }
    return granted;
}

} // namespace tavorin::service
