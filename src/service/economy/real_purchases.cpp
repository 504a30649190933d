#include "service/economy/real_purchases.h"

namespace tavorin::service {

namespace {

// Kept beside the limit tallies under a key no catalog id can take, in one period that never ends.
std::string Key(const std::string& productId)
{
    return "receipt:" + productId;
}

} // namespace

void CountRealPurchase(Context& context, const std::string& productId)
{
    context.tallies.Set(context.playerId, Key(productId), 0, RealPurchases(context, productId) + 1);
}

std::int64_t RealPurchases(Context& context, const std::string& productId)
{
    return context.tallies.Tally(context.playerId, Key(productId), 0);
}

} // namespace tavorin::service
