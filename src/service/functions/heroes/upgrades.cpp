/*
 * Raises the experience, tier and awakening of a player's heroes and gear in exchange for currency
 * and stack items. Powerup, RankUp and Awaken load the item through OwnedUpgradable, check its
 * limits, take the price, then change its numbers and write them back with Store. Powerup,
 * RollBoost and ClaimBoost also share one saved boost per player: Powerup writes or clears it,
 * RollBoost draws its slot again, and ClaimBoost removes it and pays it out. Experience is the
 * base value, since a hero's tier is worked out from it.
 */
#include "service/economy/ledger.h"
#include "service/functions/heroes/functions.h"
#include "service/functions/heroes/upgrade_support.h"
#include "service/functions/live/functions.h"

#include <boost/json.hpp>
#include <fmt/format.h>
#include <numeric>

namespace tavorin::service::functions {

namespace json = boost::json;
using protocol::ErrorCode;

namespace {

/// Where the power-up's boost waits for its claim. Keys starting with "_" belong to the server: the game
/// cannot write them.
constexpr const char* pendingKey = "_pendingBoost";

// One boost waiting to be claimed. A player has a single record of it, so a later power-up
// replaces it, even when the earlier one was for another item.
struct Pending {
    std::string instanceId;
    // Experience the power-up added; ClaimBoost pays a percentage of it.
    std::int64_t gain = 0;
    // Drawn from boostWeights but read as a position in boostPercentages, so the two lists must
    // keep the same order.
    std::int64_t index = 0;
    // Gem rolls leave this as it is; the next Powerup saves a new record with false.
    bool adsUsed = false;
};

// Gives none when nothing is stored, when the text is not a JSON object, or when a field is
// missing or of the wrong type. Callers therefore treat a damaged record as no boost at all.
std::optional<Pending> LoadPending(Context& context)
{
    auto stored = context.data.PlayerData(context.playerId, {pendingKey});
    if (stored.empty())
        return std::nullopt;
    boost::system::error_code failed;
    auto value = json::parse(stored.front().value, failed);
    if (failed || !value.is_object())
        return std::nullopt;
    const auto& fields = value.get_object();
    const auto* id = fields.if_contains("ItemInstanceId");
    const auto* gain = fields.if_contains("Gain");
    const auto* index = fields.if_contains("Index");
    const auto* ads = fields.if_contains("AdsUsed");
    if (!id || !id->is_string() || !gain || !gain->is_int64() || !index || !index->is_int64() || !ads ||
        !ads->is_bool())
        return std::nullopt;
    return Pending{std::string(id->get_string()), gain->get_int64(), index->get_int64(), ads->get_bool()};
}

void SavePending(Context& context, const Pending& pending)
{
    json::object fields{{"ItemInstanceId", pending.instanceId},
                        {"Gain", pending.gain},
                        {"Index", pending.index},
                        {"AdsUsed", pending.adsUsed}};
    context.data.SetPlayerData(context.playerId, pendingKey, json::serialize(fields), context.now, "Private");
}

// Draws a slot in proportion to its weight by walking through the list. With weights 50, 30 and
// 20, a pick of 65 passes the first slot and leaves 15, which is below 30, so the result is 1.
std::int64_t RollIndex(const Context& context, const UpgradeRules& upgrades)
{
    // Summed in 64 bits, but the total must still fit the 32 bits that Draw takes.
    const auto total = std::accumulate(upgrades.boostWeights.begin(), upgrades.boostWeights.end(), std::int64_t{0});
    auto pick = static_cast<std::int64_t>(Draw(context, static_cast<std::uint32_t>(total)));
    for (std::size_t i = 0; i < upgrades.boostWeights.size(); ++i) {
        if (pick < upgrades.boostWeights[i])
            return static_cast<std::int64_t>(i);
        pick -= upgrades.boostWeights[i];
    }
    // Reached only when the pick is not below the sum of the weights.
    return 0;
}

/// A hero's tier follows from its experience; gear keeps the tier of its rarity.
int Tier(const UpgradeRules& upgrades, const Upgradable& item)
{
    return item.hero ? upgrades.HeroTier(item.Number("xpTotalKey")) : item.rarity + 1;
}

/// The experience at which the item stops growing: the end of a hero's tier, or the gear's level cap.
std::int64_t CapXp(const UpgradeRules& upgrades, const Upgradable& item)
{
    // Both branches find a level first and turn it into total experience, so callers can compare
    // the result with xpTotalKey directly.
    if (item.hero)
        return upgrades.CardXp(upgrades.HeroTierCap(Tier(upgrades, item)));
    return upgrades.CardXp(upgrades.GearLevelCap(item.rarity, static_cast<int>(item.Number("awakenKey"))));
}

std::string FragmentOf(const UpgradeRules& upgrades, const std::string& heroId)
{
    auto found = upgrades.fragments.find(heroId);
    if (found == upgrades.fragments.end())
        Refuse(ErrorCode::InvalidRequest, "This Angel has no fragments.");
    return found->second;
}

} // namespace

// Spends chips and Rerozode for experience, stored at once, and remembers a boost to claim. An item that
// reaches its cap gets no boost.
std::optional<wire::PowerupResult> Powerup(Context& context, const wire::UpgradeArguments& arguments)
{
    const auto& upgrades = context.content.upgrades;
    auto item = OwnedUpgradable(context, args::Limit("ItemInstanceId", arguments.ItemInstanceId, 32));
    auto spent = Requirements(context, arguments.Requirements);
    if (spent.empty())
        Refuse(ErrorCode::InvalidArguments, "Choose at least one chip.");
    const std::int64_t xp = item.Number("xpTotalKey");
    const std::int64_t cap = CapXp(upgrades, item);
    if (xp >= cap)
        Refuse(ErrorCode::InvalidRequest, "This item is already at its maximum level.");
    std::int64_t gain = 0;
    std::int64_t cost = 0;
    for (const auto& [itemId, count] : spent) {
        const auto* chip = upgrades.Chip(itemId);
        if (chip == nullptr)
            Refuse(ErrorCode::InvalidArguments, fmt::format("{} is not a power-up chip.", itemId));
        // The item's experience changes only after the loop, so all chips count at the tier held
        // before the power-up. Two chips worth 500 experience and 100 scrap each add 1000 to the
        // gain and 200 to the cost.
        gain += UpgradeRules::ChipExperience(*chip, Tier(upgrades, item)) * count;
        cost += chip->scrapCost * count;
        TakeFromStack(context, itemId, count);
    }
    Ledger(context).Change("EM", -cost);
    // Experience above the cap is dropped, though the chips are spent: 900 plus a gain of 250
    // under a cap of 1000 stores 1000.
    const std::int64_t total = std::min(xp + gain, cap);
    item.SetNumber("xpTotalKey", total);
    Store(context, item);
    // Drawn at the cap too, so the answer carries an index even when no boost is saved for it.
    const auto index = RollIndex(context, upgrades);
    // Below the cap, total - xp is the whole gain. At the cap, the removal also drops a boost left
    // from an earlier power-up.
    if (total < cap)
        SavePending(context, {item.row.instanceId, total - xp, index, false});
    else
        context.data.RemovePlayerData(context.playerId, pendingKey);
    return wire::PowerupResult{index, cost, total};
}

// Rolls the pending boost again: for gems while it is below the best slot, or once a power-up for an advert.
std::optional<wire::RollBoostResult> RollBoost(Context& context, const wire::RollBoostArguments& arguments)
{
    const auto& upgrades = context.content.upgrades;
    const auto& type = args::Limit("Type", arguments.Type, 16);
    if (type != "Gems" && type != "Ads")
        Refuse(ErrorCode::InvalidArguments, "A boost roll is paid with gems or an advert.");
    auto pending = LoadPending(context);
    // Refuse has to leave the function, because the lines below read the record without testing it
    // again.
    if (!pending)
        Refuse(ErrorCode::InvalidRequest, "There is no boost to roll.");
    // The position of the highest percentage: 20, 50 and 100 give 2.
    const auto best = std::max_element(upgrades.boostPercentages.begin(), upgrades.boostPercentages.end()) -
                      upgrades.boostPercentages.begin();
    // Applies to adverts as well as gems, and comes before anything is charged or marked as used.
    if (pending->index == best)
        Refuse(ErrorCode::InvalidRequest, "The boost is already at its best.");
    if (type == "Ads") {
        if (pending->adsUsed)
            Refuse(ErrorCode::InvalidRequest, "The advert roll has been used for this power-up.");
        pending->adsUsed = true;
    } else {
        Ledger(context).Change("GM", -upgrades.boostGemCost);
    }
    // The new slot replaces the old one even when it is worse. The gain stays that of the
    // power-up.
    pending->index = RollIndex(context, upgrades);
    SavePending(context, *pending);
    // A boost can outlast its item. The roll then still counts, and the answer reports 0
    // experience.
    auto item = context.inventory.Owned(context.playerId, pending->instanceId);
    std::int64_t xp = 0;
    if (item)
        xp = OwnedUpgradable(context, pending->instanceId).Number("xpTotalKey");
    return wire::RollBoostResult{pending->index, xp};
}

// Adds the pending boost's share of the power-up's gain once, within the item's cap. A caller that names
// its item is refused, and the boost kept, when the pending boost belongs to another item.
std::optional<wire::ExperienceResult> ClaimBoost(Context& context, const wire::ClaimBoostArguments& arguments)
{
    const auto& upgrades = context.content.upgrades;
    auto pending = LoadPending(context);
    const std::string itemInstanceId = arguments.ItemInstanceId.value_or("");
    args::Limit("ItemInstanceId", itemInstanceId, 32);
    // A call without an item id claims whatever boost is pending. The null test comes first
    // because the comparison reads the record.
    if (!pending || (!itemInstanceId.empty() && itemInstanceId != pending->instanceId))
        Refuse(ErrorCode::InvalidRequest, "There is no boost to claim.");
    // Removed before the payment, so one record cannot be paid twice.
    context.data.RemovePlayerData(context.playerId, pendingKey);
    if (!context.inventory.Owned(context.playerId, pending->instanceId))
        Refuse(ErrorCode::ItemNotOwned, "The boosted item is gone.");
    auto item = OwnedUpgradable(context, pending->instanceId);
    // The index comes from a stored record, so it is held inside the present list: with three
    // percentages, a stored 5 reads slot 2.
    const auto percent = upgrades.boostPercentages.at(static_cast<std::size_t>(
        std::clamp<std::int64_t>(pending->index, 0, static_cast<std::int64_t>(upgrades.boostPercentages.size()) - 1)));
    const std::int64_t xp = item.Number("xpTotalKey");
    // A gain of 255 at 30 percent adds 76, as the division drops the remainder. The inner max
    // keeps an item already above its cap from losing experience: 1200 under a cap of 1000 stays
    // 1200.
    const std::int64_t total = std::min(xp + pending->gain * percent / 100, std::max(xp, CapXp(upgrades, item)));
    item.SetNumber("xpTotalKey", total);
    Store(context, item);
    return wire::ExperienceResult{total};
}

// Raises a hero at the end of its tier to the first level of the next, for Rerozode, rank-up chips and
// fragments on the hero's rarity curves.
std::optional<wire::ExperienceResult> RankUp(Context& context, const wire::UpgradeArguments& arguments)
{
    const auto& upgrades = context.content.upgrades;
    auto item = OwnedUpgradable(context, args::Limit("ItemInstanceId", arguments.ItemInstanceId, 32));
    // The result is not used: the price comes from the curves in content, not from what the caller
    // lists.
    Requirements(context, arguments.Requirements);
    if (!item.hero)
        Refuse(ErrorCode::InvalidArguments, "Only Angels rank up.");
    const int tier = Tier(upgrades, item);
    // Tiers count from 1, so with five caps a hero of tier 4 can still rise and one of tier 5
    // cannot.
    if (tier >= static_cast<int>(upgrades.heroTierCaps.size()))
        Refuse(ErrorCode::InvalidRequest, "This Angel is at the highest rank.");
    if (item.Number("xpTotalKey") < CapXp(upgrades, item))
        Refuse(ErrorCode::InvalidRequest, "The Angel must reach the top level of its rank first.");
    Ledger(context).Change(upgrades.rankUpCurrency, -UpgradeRules::CostAt(upgrades.rankUpCurrencyCurves,
                                                                          rules::RankUpGoldRow(item.rarity), tier));
    const auto material = upgrades.rankUpMaterials.find(item.row.itemId);
    if (material == upgrades.rankUpMaterials.end())
        Refuse(ErrorCode::InvalidRequest, "This hero has no rank-up material.");
    TakeFromStack(context, material->second, UpgradeRules::CostAt(upgrades.rankUpMaterialCurves, item.rarity, tier));
    TakeFromStack(context, FragmentOf(upgrades, item.row.itemId),
                  UpgradeRules::CostAt(upgrades.rankUpFragmentCurves, item.rarity, tier));
    // Set outright, not added: if the tier ends at level 20, the hero gets exactly the experience
    // of level 21.
    const std::int64_t total = upgrades.CardXp(upgrades.HeroTierCap(tier) + 1);
    item.SetNumber("xpTotalKey", total);
    // Tier works from experience and does not read this key, so the two numbers must be written
    // together.
    item.SetNumber("tierKey", tier + 1);
    // The codex update receives only the context, so the new rank has to be stored before it runs.
    Store(context, item);
    // The codex learns of the new rank at once, so the game can mark it before the next start.
    BringCodexUpToDate(context);
    return wire::ExperienceResult{total};
}

// Awakens a hero at the top level (Rerozode, modules, fragments) or a gear item (Rerozode), up to 5 times.
std::optional<wire::AwakenResult> Awaken(Context& context, const wire::UpgradeArguments& arguments)
{
    const auto& upgrades = context.content.upgrades;
    auto item = OwnedUpgradable(context, args::Limit("ItemInstanceId", arguments.ItemInstanceId, 32));
    Requirements(context, arguments.Requirements);
    const auto awaken = item.Number("awakenKey");
    if (awaken >= upgrades.maxAwaken)
        Refuse(ErrorCode::InvalidRequest, "This item is fully awakened.");
    // Prices are looked up by the awakening being bought, so the first one uses 1, not 0.
    const int next = static_cast<int>(awaken) + 1;
    if (item.hero) {
        // The cap of the last tier is the level a hero must reach; gear has no such condition.
        const int top = upgrades.heroTierCaps.back();
        if (item.Number("xpTotalKey") < upgrades.CardXp(top))
            Refuse(ErrorCode::InvalidRequest, fmt::format("The Angel must reach level {} first.", top));
        Ledger(context).Change(upgrades.awakenCurrency,
                               -UpgradeRules::CostAt(upgrades.awakenCurrencyCurves, item.rarity, next));
        TakeFromStack(context, upgrades.awakenModule,
                      UpgradeRules::CostAt(upgrades.awakenModuleCurves, item.rarity, next));
        TakeFromStack(context, FragmentOf(upgrades, item.row.itemId),
                      UpgradeRules::CostAt(upgrades.awakenFragmentCurves, item.rarity, next));
    } else {
        Ledger(context).Change(upgrades.gearAwakenCurrency,
                               -UpgradeRules::CostAt(upgrades.gearAwakenCurrencyCurves, item.rarity, next));
    }
    // CapXp reads this key for gear, so the next power-up works with the cap of the new awakening.
    item.SetNumber("awakenKey", next);
    Store(context, item);
    return wire::AwakenResult{std::to_string(next)};
}

} // namespace tavorin::service::functions
