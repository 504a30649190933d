#include "protocol/functions/store.h"
#include "service/economy/store_rules.h"
#include "service/functions/store/functions.h"

namespace tavorin::service::functions {

// Every limited item with the caller's tally in its current period, 0 included.
std::optional<std::vector<protocol::functions::PurchaseLimit>> GetPurchaseLimits(Context& context,
                                                                                 const protocol::Nothing&)
{
    std::vector<protocol::functions::PurchaseLimit> limits;
    for (const auto& limit : context.content.purchaseLimits)
        limits.push_back(LimitState(context, limit));
    return limits;
}

} // namespace tavorin::service::functions
