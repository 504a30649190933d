/*
 * Gives a player the starter items and opening balances through one Ledger, guarded by the
 * "starter" claim, and answers with the granted items.
 */
#include "protocol/functions/shell.h"
#include "service/economy/ledger.h"
#include "service/functions/shell/functions.h"

#include <boost/json.hpp>

namespace tavorin::service::functions {

// Paid once per account: the starter items and the initial balances.
std::optional<std::vector<boost::json::object>> GrantInitialItems(Context& context, const protocol::Nothing&)
{
    // Claiming comes before any grant, so a repeated call is refused before the ledger changes.
    if (!context.grants.Claim(context.playerId, "starter", context.now))
        Refuse(protocol::ErrorCode::InvalidRequest, "the starter items were already granted");
    Ledger ledger(context);
    std::vector<boost::json::object> granted;
    for (const auto& grant : context.content.starterItems)
        granted.push_back(ledger.GrantItem(grant.itemId, grant.count, grant.customData));
    // These balances are not part of the answer, which lists items only.
    for (const auto& currency : context.content.currencies)
        if (currency.initial > 0)
            ledger.Change(currency.code, currency.initial);
    return granted;
}

} // namespace tavorin::service::functions
