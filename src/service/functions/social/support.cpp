#include "protocol/functions/social.h"
#include "service/economy/ledger.h"
#include "service/functions/social/functions.h"

#include <boost/json.hpp>
#include <fmt/format.h>

namespace tavorin::service::functions {

namespace json = boost::json;
using protocol::ErrorCode;
namespace wire = protocol::functions;

namespace {

constexpr std::int64_t awakenShift = 28;
constexpr std::int64_t maxAwaken = 5;
constexpr std::int64_t lendCooldownSeconds = 30 * 60;

/// One {"Key", "Value"} pair of the call, whose key must name the statistic it writes.
std::int64_t Statistic(const wire::StatisticEntry& pair, std::string_view name, std::int64_t high)
{
    if (args::Limit("Key", pair.Key, 64) != name)
        Refuse(ErrorCode::InvalidArguments, fmt::format("argument {}.Key must be {}", name, name));
    return args::Range("Value", pair.Value, 0, high);
}

} // namespace

// Publishes the caller's support hero: the index into the support heroes and experience + awaken x 2^28.
std::optional<wire::UpdateSupportCharacterResult>
UpdateSupportCharacter(Context& context, const wire::UpdateSupportCharacterArguments& arguments)
{
    const auto& heroes = context.content.social.supportCharacters;
    auto id =
        Statistic(arguments.SupportCharacterId, "SupportCharacterId", static_cast<std::int64_t>(heroes.size()) - 1);
    auto data = Statistic(arguments.SupportCharacterData, "SupportCharacterData", 2147483647);
    if ((data >> awakenShift) > maxAwaken)
        Refuse(ErrorCode::InvalidArguments, "argument SupportCharacterData holds an awaken count above 5");
    context.statistics.Set(context.playerId, "SupportCharacterId", id);
    context.statistics.Set(context.playerId, "SupportCharacterData", data);
    return wire::UpdateSupportCharacterResult{id, data};
}

// Thanks the lender of a support hero. The game borrows one lender at most every 30 minutes, so one reward per
// lender and borrower in each such window is all that is paid, however often the call comes.
std::optional<wire::RewardSupportCharacterResult>
RewardSupportCharacter(Context& context, const wire::RewardSupportCharacterArguments& arguments)
{
    const auto& lender = args::Limit("RewardeeId", arguments.RewardeeId, 32);
    if (lender == context.playerId || !context.accounts.Exists(lender))
        Refuse(ErrorCode::AccountNotFound, "There is no such player.");
    auto key = fmt::format("lent:{}:{}", lender, context.now / lendCooldownSeconds);
    if (!context.grants.Claim(context.playerId, key, context.now))
        return wire::RewardSupportCharacterResult{false};
    Ledger ledger(context, lender);
    for (const auto& [code, amount] : context.content.social.lenderReward)
        ledger.Change(code, amount);
    return wire::RewardSupportCharacterResult{true};
}

} // namespace tavorin::service::functions
