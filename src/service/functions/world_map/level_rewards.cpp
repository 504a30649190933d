/*
 * Keeps a player's progress on the level reward track as marks in context.grants: one for the
 * premium row, one for each item granted and one for each item claimed. Fetching and buying both
 * run GrantReached first and then build the answer from those marks, so merely looking at the
 * track can hand out containers. Claiming opens a container the player already holds. Refuse
 * leaves by throwing, and the service then drops whatever the call had written.
 */
#include "protocol/functions/world_map.h"
#include "service/economy/ledger.h"
#include "service/functions/world_map/functions.h"

#include <boost/json.hpp>

namespace tavorin::service::functions {

namespace json = boost::json;
using protocol::ErrorCode;
namespace wire = protocol::functions;

namespace {

constexpr const char* premiumKey = "levelrewards:premium";

// The mark names the item and not the level, so an item listed at two levels is granted once.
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
        // A requirement equal to the level counts as reached: at level 5, entries 5 and below pass
        // and 6 is skipped. Skipping instead of stopping means the entries need no order.
        if (entry.requirement > level)
            continue;
        // Without premium the second pointer is null and no mark is written, so those containers
        // can still be granted after a later purchase.
        for (const auto* id : {&entry.normalItem, premium ? &entry.premiumItem : nullptr})
            if (id && context.grants.Claim(context.playerId, GrantedKey(*id), context.now))
                ledger.GrantItem(*id, 1, {});
    }
}

wire::LevelRewardState Reward(Context& context, const std::string& itemId)
{
    return {itemId, context.grants.Claimed(context.playerId, GrantedKey(itemId)),
            context.grants.Claimed(context.playerId, ClaimedKey(itemId))};
}

// Both rows are listed whether or not premium is unlocked; IsPremium tells the client which case
// it is.
wire::LevelRewardTrack Track(Context& context)
{
    wire::LevelRewardTrack track;
    for (const auto& entry : context.content.live.levelRewards)
        track.Rewards.push_back(
            {Reward(context, entry.normalItem), Reward(context, entry.premiumItem), entry.requirement});
    track.IsPremium = context.grants.Claimed(context.playerId, premiumKey);
    return track;
}

} // namespace

// The track, after granting the containers the player's level has reached.
std::optional<wire::LevelRewardTrack> FetchPlayerLevelRewards(Context& context, const protocol::Nothing&)
{
    GrantReached(context);
    return Track(context);
}

// Unlocks the premium row with the bought premium item (which it uses up) and grants the premium containers
// already reached.
std::optional<wire::LevelRewardTrack> PurchaseLevelRewards(Context& context, const protocol::Nothing&)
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
    // With 3 uses left the pass drops to 2; with 1 use, or no use count at all, the whole item
    // goes.
    if (pass->remainingUses && *pass->remainingUses > 1)
        context.inventory.SetUses(pass->instanceId, *pass->remainingUses - 1);
    else
        context.inventory.Remove(pass->instanceId);
    // The mark must come before GrantReached, which reads it to decide whether the premium
    // containers are due.
    context.grants.Claim(context.playerId, premiumKey, context.now);
    GrantReached(context);
    return Track(context);
}

// Opens a granted container of the track, once.
std::optional<json::object> ClaimLevelRewards(Context& context, const wire::ClaimLevelRewardsArguments& arguments)
{
    const auto& instanceId = args::Limit("ItemInstanceId", arguments.ItemInstanceId, 32);
    const auto& itemId = args::Limit("ItemId", arguments.ItemId, 64);
    const auto& track = context.content.live.levelRewards;
    if (std::ranges::none_of(
            track, [&](const auto& entry) { return entry.normalItem == itemId || entry.premiumItem == itemId; }))
        Refuse(ErrorCode::InvalidArguments, "This is not a level reward.");
    // The instance must be of the named item, or the claimed mark below would be set for a
    // different container than the one opened.
    auto box = context.inventory.Owned(context.playerId, instanceId);
    if (!box || box->itemId != itemId)
        Refuse(ErrorCode::ContainerNotOwned, "You do not own this reward.");
    if (!context.grants.Claim(context.playerId, ClaimedKey(itemId), context.now))
        Refuse(ErrorCode::InvalidRequest, "This reward has already been claimed.");
    const auto* item = context.content.Item(itemId);
    return Ledger(context).OpenContainer(*box, *item);
}

} // namespace tavorin::service::functions
