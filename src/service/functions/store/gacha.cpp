#include "protocol/functions/store.h"
#include "service/economy/ledger.h"
#include "service/economy/store_rules.h"
#include "service/functions/reward_grant.h"
#include "service/functions/store/functions.h"

#include <algorithm>
#include <boost/json.hpp>
#include <fmt/format.h>

namespace tavorin::service::functions {

namespace json = boost::json;
using protocol::ErrorCode;

namespace {

/// The gacha a catalog item recruits with: its pool (a reward bundle with random tables) and how many pulls one
/// purchase makes. Both are in the item's custom data and checked when the content loads.
struct Gacha {
    const CatalogItem* item = nullptr;
    const RewardBundle* pool = nullptr;
    std::int64_t pulls = 1;
};

Gacha FindGacha(Context& context, const std::string& itemId)
{
    const auto& item = KnownItem(context, itemId);
    const auto* pool = item.customData.if_contains("GachaPool");
    const auto* bundle = pool && pool->is_string() ? context.content.Bundle(std::string(pool->get_string())) : nullptr;
    if (bundle == nullptr)
        Refuse(ErrorCode::InvalidArguments, fmt::format("{} is not a recruitment", itemId));
    const auto* pulls = item.customData.if_contains("Pulls");
    return {&item, bundle, pulls && pulls->is_int64() ? pulls->get_int64() : 1};
}

/// The pull a ticket pays for; the ticket's unit is taken, or the call is refused.
Gacha SpendTicket(Context& context, const std::string& ticketId)
{
    const auto& ticket = KnownItem(context, ticketId);
    const auto* gachaId = ticket.customData.if_contains("GachaId");
    if (gachaId == nullptr || !gachaId->is_string())
        Refuse(ErrorCode::InvalidArguments, fmt::format("{} is not a recruitment ticket", ticketId));
    auto stack = context.inventory.Stack(context.playerId, ticketId);
    const std::int64_t owned = stack ? stack->remainingUses.value_or(0) : 0;
    if (owned < 1)
        Refuse(ErrorCode::InsufficientFunds, fmt::format("You have no {} left.", ticket.displayName));
    if (owned == 1)
        context.inventory.Remove(stack->instanceId);
    else
        context.inventory.SetUses(stack->instanceId, owned - 1);
    return FindGacha(context, std::string(gachaId->get_string()));
}

Gacha PayForGacha(Context& context, const std::string& itemId)
{
    auto gacha = FindGacha(context, itemId);
    if (gacha.item->itemClass == "freepack")
        Refuse(ErrorCode::InvalidArguments, fmt::format("{} is the free recruitment", itemId));
    const auto [code, price] = SinglePrice(*gacha.item);
    Ledger ledger(context);
    if (ledger.Balance(code) < price)
        Refuse(ErrorCode::InsufficientFunds, "Insufficient funds");
    CountPurchase(context, *gacha.item);
    ledger.Change(code, -price);
    return gacha;
}

// A free recruitment is counted against its limit, which every free item has.
Gacha TakeFreeGacha(Context& context, const std::string& itemId)
{
    auto gacha = FindGacha(context, itemId);
    if (gacha.item->itemClass != "freepack" || context.content.Limit(itemId) == nullptr)
        Refuse(ErrorCode::InvalidArguments, fmt::format("{} is not free", itemId));
    CountPurchase(context, *gacha.item);
    return gacha;
}

// The game checks this before it asks; the server holds to it all the same.
void NeedHeroRoom(Context& context)
{
    const auto cap = context.inventory.Stack(context.playerId, "Limit_CharacterCap");
    const auto items = context.inventory.Items(context.playerId);
    const auto heroes = std::ranges::count(items, std::string("character"), &storage::ItemRow::itemClass);
    if (cap && heroes >= cap->remainingUses.value_or(0))
        Refuse(ErrorCode::InvalidRequest, "Your Angel inventory is full.");
}

/// Draws and grants each pull: heroes and gear as new instances, stackable items (fragments) onto their stack.
protocol::functions::PurchaseGachaResult Pull(Context& context, const Gacha& gacha)
{
    Ledger ledger(context);
    protocol::functions::PurchaseGachaResult pulled;
    for (std::int64_t pull = 0; pull < gacha.pulls; ++pull) {
        const auto rolled = RollBundle(*gacha.pool);
        for (const auto& entry : rolled.at("Items").as_array()) {
            const auto& drawn = entry.as_object();
            const auto& item = KnownItem(context, std::string(drawn.at("ItemId").as_string()));
            const auto count = drawn.at("Count").as_int64();
            const auto& custom = drawn.at("CustomData").as_object();
            auto granted = ledger.GrantItem(item.itemId, count, custom.empty() ? StartingCustomData(item) : custom);
            if (!item.stackable) {
                pulled.GachaItems.push_back(std::move(granted));
                continue;
            }
            // A fragment is one stack: it is listed once, with what the whole recruitment added to it, and each
            // pull's amount under its id.
            auto& amounts = pulled.GachaFragments[item.itemId];
            if (!amounts.is_array())
                amounts = json::array{};
            amounts.as_array().push_back(count);
            auto listed = std::ranges::find_if(pulled.GachaItems, [&](const json::object& earlier) {
                return earlier.at("ItemId").as_string() == item.itemId;
            });
            if (listed == pulled.GachaItems.end()) {
                pulled.GachaItems.push_back(std::move(granted));
            } else {
                granted["UsesIncrementedBy"] = listed->at("UsesIncrementedBy").as_int64() + count;
                *listed = std::move(granted);
            }
        }
    }
    return pulled;
}

} // namespace

// One recruitment paid with the item's currency price, with a ticket (ItemId is then the ticket's id) or, once per
// period, for free. The payment and the drawn heroes commit together.
std::optional<protocol::functions::PurchaseGachaResult>
PurchaseGacha(Context& context, const protocol::functions::PurchaseGachaArguments& arguments)
{
    const auto& itemId = args::Limit("ItemId", arguments.ItemId, 64);
    const auto& type = args::Limit("Type", arguments.Type, 16);
    NeedHeroRoom(context);
    if (type == "Currency")
        return Pull(context, PayForGacha(context, itemId));
    if (type == "Ticket")
        return Pull(context, SpendTicket(context, itemId));
    if (type == "Free")
        return Pull(context, TakeFreeGacha(context, itemId));
    Refuse(ErrorCode::InvalidArguments, "Type must be Currency, Ticket or Free.");
}

} // namespace tavorin::service::functions
