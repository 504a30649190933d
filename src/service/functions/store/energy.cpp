/*
 * Charges the caller for a level by looking up its cost, checking both balances together and only
 * then changing them, so a refused or unaffordable call takes nothing.
 */
#include "protocol/functions/store.h"
#include "service/economy/ledger.h"
#include "service/functions/store/functions.h"

#include <boost/json.hpp>
#include <charconv>
#include <fmt/format.h>

namespace tavorin::service::functions {

namespace json = boost::json;

// Spends a level's energy cost from Energy first and PurchasedEnergy for the rest; too little is not an error.
std::optional<protocol::functions::ConsumeEnergyResult>
ConsumeEnergy(Context& context, const protocol::functions::ConsumeEnergyArguments& arguments)
{
    const auto& key = args::Limit("LevelKey", arguments.LevelKey, 8);
    std::int64_t level = 0;
    // from_chars stops at the first character that is not a digit, so the end is compared too:
    // "12a" would otherwise count as level 12. An empty key fails as well.
    auto [end, failure] = std::from_chars(key.data(), key.data() + key.size(), level);
    if (failure != std::errc{} || end != key.data() + key.size())
        Refuse(protocol::ErrorCode::InvalidArguments, "argument LevelKey must be a level id in decimal");
    auto cost = context.content.levelEnergyCost.find(level);
    if (cost == context.content.levelEnergyCost.end())
        Refuse(protocol::ErrorCode::InvalidArguments, fmt::format("no level {}", level));
    Ledger ledger(context);
    std::int64_t energy = ledger.Balance("EN");
    std::int64_t purchased = ledger.Balance("PE");
    if (energy + purchased < cost->second)
        return protocol::functions::ConsumeEnergyResult{false};
    // With a cost of 10, 7 EN and 5 PE, this takes 7 from EN and the step below changes PE by 7 -
    // 10 = -3.
    std::int64_t fromEnergy = std::min(energy, cost->second);
    if (fromEnergy > 0)
        ledger.Change("EN", -fromEnergy);
    if (cost->second > fromEnergy)
        ledger.Change("PE", fromEnergy - cost->second);
    return protocol::functions::ConsumeEnergyResult{true};
}

} // namespace tavorin::service::functions
