#include "service/economy/ledger.h"
#include "service/functions/world_map/functions.h"

#include <boost/json.hpp>

namespace tavorin::service::functions {

namespace json = boost::json;
using protocol::ErrorCode;

namespace {

constexpr const char* premiumKey = "levelrewards:premium";

std::string GrantedKey(const std::string& itemId)
{
    return "levelrewards:granted:" + itemId;
}
std::string ClaimedKey(const std::string& itemId)
{
    return "levelrewards:claimed:" + itemId;
}

/// Grants every container the player's level has reached and not received yet.
void GrantReached(Context& context)
{
    auto xp = context.statistics.Find(context.playerId, "xpTotalKey");
    const int level = context.content.AccountLevel(xp ? xp->value : 0);
    const bool premium = context.grants.Claimed(context.playerId, premiumKey);
    Ledger ledger(context);
    for (const auto& entry : context.content.live.levelRewards) {
        if (entry.requirement > level)
            continue;
        for (const auto* id : {&entry.normalItem, premium ? &entry.premiumItem : nullptr})
            if (id && context.grants.Claim(context.playerId, GrantedKey(*id), context.now))
                ledger.GrantItem(*id, 1, {});
    }
}

json::object Reward(Context& context, const std::string& itemId)
{
    return {{"ItemId", itemId},
            {"IsGranted", context.grants.Claimed(context.playerId, GrantedKey(itemId))},
            {"IsClaimed", context.grants.Claimed(context.playerId, ClaimedKey(itemId))}};
}

json::object Track(Context& context)
{
    json::array rewards;
    for (const auto& entry : context.content.live.levelRewards)
        rewards.push_back({{"NormalItem", Reward(context, entry.normalItem)},
                           {"PremiumItem", Reward(context, entry.premiumItem)},
                           {"Requirement", entry.requirement}});
    return {{"Rewards", std::move(rewards)}, {"IsPremium", context.grants.Claimed(context.playerId, premiumKey)}};
}

} // namespace

// The track, after granting the containers the player's level has reached.
Result FetchPlayerLevelRewards(Context& context, const json::object&)
{
    GrantReached(context);
    return Track(context);
}

// Unlocks the premium row with the bought premium item (which it uses up) and grants the premium containers
// already reached.
Result PurchaseLevelRewards(Context& context, const json::object&)
{
    const auto& passId = context.content.live.premiumItemId;
    if (context.grants.Claimed(context.playerId, premiumKey))
        Refuse(ErrorCode::InvalidRequest, "The premium rewards are already unlocked.");
    std::optional<storage::ItemRow> pass;
    for (const auto& item : context.inventory.Items(context.playerId))
        if (item.itemId == passId)
            pass = item;
    if (!pass)
        Refuse(ErrorCode::InvalidRequest, "Buy the premium level rewards first.");
    if (pass->remainingUses && *pass->remainingUses > 1)
        context.inventory.SetUses(pass->instanceId, *pass->remainingUses - 1);
    else
        context.inventory.Remove(pass->instanceId);
    context.grants.Claim(context.playerId, premiumKey, context.now);
    GrantReached(context);
    return Track(context);
}

// Opens a granted container of the track, once.
Result ClaimLevelRewards(Context& context, const json::object& arguments)
{
    auto instanceId = args::Text(arguments, "ItemInstanceId", 32);
    auto itemId = args::Text(arguments, "ItemId", 64);
    const auto& track = context.content.live.levelRewards;
    if (std::ranges::none_of(
            track, [&](const auto& entry) { return entry.normalItem == itemId || entry.premiumItem == itemId; }))
        Refuse(ErrorCode::InvalidArguments, "This is not a level reward.");
    auto box = context.inventory.Owned(context.playerId, instanceId);
    if (!box || box->itemId != itemId)
        Refuse(ErrorCode::ContainerNotOwned, "You do not own this reward.");
    if (!context.grants.Claim(context.playerId, ClaimedKey(itemId), context.now))
        Refuse(ErrorCode::InvalidRequest, "This reward has already been claimed.");
    const auto* item = context.content.Item(itemId);
    return Ledger(context).OpenContainer(*box, *item);
}

} // namespace tavorin::service::functions
