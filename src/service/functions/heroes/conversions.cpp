/*
 * Turns heroes into fragments, fragments into heroes, and selectors into a chosen item. Each of
 * the three functions finds the caller's item, checks it against the loaded content, takes it from
 * the inventory and only then grants the result through a Ledger. The checks written here all come
 * before the first inventory change, so a request they refuse has taken nothing. The fragment
 * tables they read are filled by title_content.cpp when the title is loaded.
 */
#include "service/economy/ledger.h"
#include "service/economy/store_rules.h"
#include "service/functions/heroes/functions.h"
#include "service/functions/heroes/upgrade_support.h"

#include <boost/json.hpp>
#include <fmt/format.h>

namespace tavorin::service::functions {

namespace json = boost::json;
using protocol::ErrorCode;

namespace {

/// The player's selector: an owned instance, or their stack of that catalog item.
storage::ItemRow OwnedTicket(Context& context, const std::string& ticketId)
{
    // The id is tried as an instance first and as a catalog item second, so one argument serves
    // both kinds of caller.
    auto ticket = context.inventory.Owned(context.playerId, ticketId);
    if (!ticket)
        ticket = context.inventory.Stack(context.playerId, ticketId);
    // A row without a use count is read as 0 uses and refused, so the returned row has a count of
    // at least 1. ConsumeSelectorTicket relies on that when it dereferences remainingUses.
    if (!ticket || ticket->remainingUses.value_or(0) < 1)
        Refuse(ErrorCode::ItemNotOwned, "You do not own this selector.");
    return *ticket;
}

} // namespace

// Breaks a hero up into its fragments: the hero's rank row plus one for each level it has in its rank.
std::optional<std::vector<wire::ItemInstance>> ConvertToFragments(Context& context,
                                                                  const wire::ConvertArguments& arguments)
{
    const auto& upgrades = context.content.upgrades;
    auto hero = OwnedUpgradable(context, args::Limit("InstanceId", arguments.InstanceId, 32));
    // OwnedUpgradable accepts weapons and accessories as well, so gear has to be turned away here.
    if (!hero.hero)
        Refuse(ErrorCode::InvalidArguments, "Only Angels turn into fragments.");
    auto fragment = upgrades.fragments.find(hero.row.itemId);
    if (fragment == upgrades.fragments.end())
        Refuse(ErrorCode::InvalidRequest, "This Angel has no fragments.");
    const auto xp = hero.Number("xpTotalKey");
    const int tier = upgrades.HeroTier(xp);
    const int level = upgrades.CardLevel(xp);
    // Levels run on across tiers, so the cap of the tier below is subtracted. With a cap of 10 for
    // tier 1, a level 13 hero in tier 2 counts 3; a tier 1 hero has nothing to subtract.
    const int levelInTier = level - (tier > 1 ? upgrades.HeroTierCap(tier - 1) : 0);
    // Tiers past the end of the table use its last row: with 3 rows, tier 5 gives min(4, 2) = 2.
    // The loader refuses an empty table, so the last index is at least 0.
    const auto row =
        static_cast<std::size_t>(std::min<int>(tier - 1, static_cast<int>(upgrades.fragmentsFromHero.size()) - 1));
    const std::int64_t count = upgrades.fragmentsFromHero[row] + levelInTier;
    context.inventory.Remove(hero.row.instanceId);
    Ledger ledger(context);
    return std::vector{ledger.Grant(fragment->second, count, {})};
}

// Makes a rank 1, level 1 hero from a full stack's worth of its fragments.
std::optional<wire::ItemInstance> ConvertToHeroes(Context& context, const wire::ConvertArguments& arguments)
{
    const auto& upgrades = context.content.upgrades;
    auto stack = context.inventory.Owned(context.playerId, args::Limit("InstanceId", arguments.InstanceId, 32));
    if (!stack)
        Refuse(ErrorCode::ItemNotOwned, "You do not own these fragments.");
    // The map goes from hero to fragment, so finding the hero for a fragment means searching by
    // value.
    const auto recipe =
        std::ranges::find_if(upgrades.fragments, [&](const auto& entry) { return entry.second == stack->itemId; });
    if (recipe == upgrades.fragments.end())
        Refuse(ErrorCode::InvalidArguments, "These are not Angel fragments.");
    const auto cost = upgrades.fragmentsPerHero.find(recipe->first);
    if (cost == upgrades.fragmentsPerHero.end())
        Refuse(ErrorCode::InvalidArguments, "These fragments call no Angel.");
    if (stack->remainingUses.value_or(0) < cost->second)
        Refuse(ErrorCode::InsufficientFunds, fmt::format("You need {} fragments to call this Angel.", cost->second));
    // The recipe loader accepts counts from 1 up, so passing the check above proves that
    // remainingUses is set. A stack of 25 at a cost of 10 keeps 15, and one call makes one hero
    // however large the stack is.
    context.inventory.SetUses(stack->instanceId, *stack->remainingUses - cost->second);
    return Ledger(context).Grant(recipe->first, 1, StartingCustomData(KnownItem(context, recipe->first)));
}

// Spends one selector for one item of its container, the player's choice.
std::optional<wire::ItemInstance> ConsumeSelectorTicket(Context& context,
                                                        const wire::ConsumeSelectorTicketArguments& arguments)
{
    auto ticket = OwnedTicket(context, args::Limit("TicketId", arguments.TicketId, 64));
    const auto& selected = args::Limit("SelectedItemId", arguments.SelectedItemId, 64);
    const auto* item = context.content.Item(ticket.itemId);
    // Each step yields null when the one before it found nothing, so an unknown item, a missing
    // ContainerId, one that is not text and an unknown container all end in the same refusal.
    const auto* containerId = item ? item->customData.if_contains("ContainerId") : nullptr;
    const auto* container = containerId && containerId->is_string()
                                ? context.content.Item(std::string(containerId->get_string()))
                                : nullptr;
    if (container == nullptr)
        Refuse(ErrorCode::InvalidArguments, "This item is not a selector.");
    // The choice comes from the caller, so it must be on the container's own list before a use is
    // spent.
    if (std::ranges::find(container->containerItems, selected) == container->containerItems.end())
        Refuse(ErrorCode::InvalidArguments, "The selector does not offer this item.");
    context.inventory.SetUses(ticket.instanceId, *ticket.remainingUses - 1);
    const auto* chosen = context.content.Item(selected);
    return Ledger(context).Grant(selected, 1, chosen ? StartingCustomData(*chosen) : json::object{});
}

} // namespace tavorin::service::functions
