#include "service/economy/purchase_periods.h"
#include "service/functions/store/functions.h"

#include <boost/json.hpp>

namespace tavorin::service::functions {

namespace json = boost::json;

// Every limited item with the caller's tally in its current period, 0 included.
Result GetPurchaseLimits(Context& context, const json::object&)
{
    json::array limits;
    for (const auto& limit : context.content.purchaseLimits)
        limits.push_back({{"ItemId", limit.itemId},
                          {"Type", limit.type},
                          {"CurrentTally",
                           context.tallies.Tally(context.playerId, limit.itemId, PeriodStart(limit.type, context.now))},
                          {"MaxLimit", limit.maxLimit}});
    return limits;
}

} // namespace tavorin::service::functions
