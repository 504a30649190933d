#include "rules/reward_boosts.h"
#include "service/economy/ledger.h"
#include "service/functions/backend/functions.h"
#include "service/functions/reward_grant.h"

#include <algorithm>
#include <array>
#include <boost/json.hpp>
#include <cmath>
#include <fmt/format.h>
#include <optional>
#include <utility>

namespace tavorin::service::functions {

namespace json = boost::json;

namespace {

constexpr std::array<std::string_view, 5> rewardTypes = {"Campaign", "RewardHub", "DailyMissions", "BlitzRaid",
                                                         "FriendshipQuest"};

const std::string& RewardType(const std::string& type)
{
    args::Limit("RewardType", type, 32);
    if (std::ranges::find(rewardTypes, type) == rewardTypes.end())
        Refuse(protocol::ErrorCode::InvalidArguments, fmt::format("unknown RewardType {}", type));
    return type;
}

/// Whether a campaign level or a dungeon difficulty pays out this bundle when won.
bool WonInBattle(const Context& context, const std::string& bundleId)
{
    for (const auto& [level, bundle] : context.content.levelRewardBundle)
        if (bundle == bundleId)
            return true;
    for (const auto& dungeon : context.content.dungeons)
        for (const auto& [difficulty, record] : dungeon.difficulties)
            if (record.rewardId == bundleId)
                return true;
    return false;
}

/// The one bundle a reward names, when the catalog has it. The client names it, so only a bundle that some
/// battle pays out is granted: never a store's pool or a calendar's day, unless a developer asks.
const RewardBundle* NamedBundle(const Context& context, const std::vector<std::string>& itemIds)
{
    const auto& ids = args::Limit("ItemIds", itemIds, 1);
    const RewardBundle* bundle = ids.empty() ? nullptr : context.content.Bundle(ids.front());
    if (bundle && !WonInBattle(context, bundle->bundleId) && !IsDeveloper(context))
        Refuse(protocol::ErrorCode::InvalidArguments,
               fmt::format("no level or dungeon pays out the bundle {}", bundle->bundleId));
    return bundle;
}

// The game reads the account's experience from its statistics record at login, so the grant adds to that
// record in the same transaction: a restart right after a victory still finds what it earned.
void AddAccountExperience(Context& context, std::int64_t experience)
{
    const std::string key = "accountStatsKey";
    constexpr std::int64_t most = 2147483647;
    // A stored record that reads is added to in place; a missing or unreadable one is made below.
    if (context.data.AddToPlayerNumber(context.playerId, key, "$.currentXPKey", experience, most, context.now))
        return;
    auto stored = context.data.PlayerData(context.playerId, {key});
    std::string permission = stored.empty() ? "Private" : stored.front().permission;
    if (stored.empty())
        stored = context.data.TitleData({key});
    json::object stats;
    if (!stored.empty()) {
        boost::system::error_code error;
        auto parsed = json::parse(stored.front().value, error);
        if (!error && parsed.is_object())
            stats = std::move(parsed.as_object());
    }
    const auto* current = stats.if_contains("currentXPKey");
    std::int64_t before = current && current->is_int64() ? current->as_int64() : 0;
    stats["currentXPKey"] = std::min<std::int64_t>(before + experience, most);
    context.data.SetPlayerData(context.playerId, key, json::serialize(stats), context.now, permission);
}

/// Whether the player owns one of the items, as the game's badge looks for them in the inventory.
template <std::size_t N> bool OwnsAnyOf(Context& context, const std::array<std::string_view, N>& itemIds)
{
    return std::ranges::any_of(itemIds, [&](std::string_view id) {
        return context.inventory.Stack(context.playerId, std::string(id)).has_value();
    });
}

constexpr std::string_view hubType = "RewardHub";

/// The claim key of the n-th hub reward of the call's UTC day.
std::string HubSlot(const Context& context, std::int64_t n)
{
    return fmt::format("rewardhub:{}:{}", context.now / 86400, n);
}

/// The first of today's hub rewards still unpaid, or none once the day's limit is reached.
std::optional<std::int64_t> OpenHubSlot(Context& context)
{
    for (std::int64_t n = 0; n < context.content.rewardHub.dailyLimit; ++n)
        if (!context.grants.Claimed(context.playerId, HubSlot(context, n)))
            return n;
    return std::nullopt;
}

/// The bundle a reward rolls: the one named, or for the ads building's hub, which names none (the game sends a
/// blank id), the hub's own while today still has a watch left.
const RewardBundle* RolledBundle(Context& context, const std::string& type, const std::vector<std::string>& itemIds)
{
    const bool named = std::ranges::any_of(
        itemIds, [](const std::string& id) { return id.find_first_not_of(' ') != std::string::npos; });
    if (type == hubType && !named)
        return OpenHubSlot(context) ? context.content.Bundle(context.content.rewardHub.bundleId) : nullptr;
    return NamedBundle(context, itemIds);
}

} // namespace

json::object RollBundle(const RewardBundle& bundle)
{
    json::array items;
    for (const auto& grant : bundle.items)
        items.push_back(
            {{"ItemId", grant.itemId}, {"Count", grant.count}, {"CustomData", grant.customData}, {"RandomIndex", 0}});
    for (const auto& table : bundle.randomItems) {
        std::int64_t total = 0;
        for (const auto& entry : table)
            total += entry.weight;
        auto pick = static_cast<std::int64_t>(Draw(static_cast<std::uint32_t>(total)));
        for (std::size_t i = 0; i < table.size(); ++i) {
            if (pick < table[i].weight) {
                items.push_back({{"ItemId", table[i].itemId},
                                 {"Count", table[i].count},
                                 {"CustomData", table[i].customData},
                                 {"RandomIndex", i}});
                break;
            }
            pick -= table[i].weight;
        }
    }
    json::object currencies;
    for (const auto& [code, amount] : bundle.currencies)
        currencies[code] = amount;
    return {{"Items", std::move(items)}, {"Currencies", std::move(currencies)}, {"Experience", bundle.experience}};
}

namespace {

wire::PreviewInstance PreviewInstance(const Context& context, const json::object& rolled)
{
    wire::PreviewInstance instance;
    instance.ItemId = rolled.at("ItemId").get_string();
    const auto* item = context.content.Item(instance.ItemId);
    instance.ItemClass = item ? item->itemClass : "";
    instance.DisplayName = item ? item->displayName : instance.ItemId;
    instance.UsesIncrementedBy = rolled.at("Count").to_number<std::int64_t>();
    instance.RemainingUses = instance.UsesIncrementedBy;
    instance.CustomData = rolled.at("CustomData").get_object();
    return instance;
}

wire::LevelRewardBundle LevelRewards(Context& context, Ledger& ledger, int levelsGained)
{
    wire::LevelRewardBundle paid;
    for (const auto& [code, amount] : context.content.levelUpCurrencies) {
        ledger.Change(code, amount * levelsGained);
        paid.Currencies[code] = amount * levelsGained;
    }
    return paid;
}

} // namespace

// Rolls the reward and remembers it as the player's last preview; grants nothing. Always answers.
std::optional<wire::PreviewRewardResult> PreviewReward(Context& context, const wire::RewardArguments& arguments)
{
    const auto& type = RewardType(arguments.RewardType);
    const RewardBundle* bundle = RolledBundle(context, type, arguments.ItemIds);
    if (bundle == nullptr) {
        context.grants.ClearPreview(context.playerId);
        return wire::PreviewRewardResult{};
    }
    json::object rolled = RollBundle(*bundle);
    context.grants.SetPreview(context.playerId, {type, NewId(), json::serialize(rolled)});
    wire::PreviewRewardResult preview;
    for (const auto& entry : rolled.at("Items").get_array())
        preview.Items.push_back({PreviewInstance(context, entry.get_object()),
                                 entry.get_object().at("RandomIndex").to_number<std::int64_t>()});
    for (const auto& [code, amount] : rolled.at("Currencies").get_object())
        preview.Currencies[code] = amount.to_number<std::int64_t>();
    preview.Experience = rolled.at("Experience").to_number<std::int64_t>();
    return preview;
}

// Grants the last preview of this reward type exactly once; with none there is no result.
std::optional<wire::GrantedBundle> GrantPreviewReward(Context& context, const wire::ClaimRewardArguments& arguments)
{
    const auto& type = RewardType(arguments.RewardType);
    auto preview = context.grants.LastPreview(context.playerId);
    if (!preview || preview->rewardType != type)
        return std::nullopt;
    // The preview goes with the grant, in the same transaction: a second grant finds none, so a claim of its own
    // would only add a row each battle.
    context.grants.ClearPreview(context.playerId);
    // Each hub reward takes one of the day's watches; a preview drawn yesterday or past the limit pays nothing.
    if (type == hubType) {
        const auto slot = OpenHubSlot(context);
        if (!slot || !context.grants.Claim(context.playerId, HubSlot(context, *slot), context.now))
            return std::nullopt;
    }
    return GrantRolled(context, json::parse(preview->body).as_object());
}

wire::GrantedBundle GrantRolled(Context& context, const json::object& rolled)
{
    Ledger ledger(context);
    wire::GrantedBundle granted;
    for (const auto& entry : rolled.at("Items").get_array()) {
        const auto& grant = entry.get_object();
        std::string id(grant.at("ItemId").get_string());
        const auto* item = context.content.Item(id);
        std::int64_t count = grant.at("Count").to_number<std::int64_t>();
        bool counted = item && (item->stackable || item->itemClass == "limit");
        const auto randomIndex = grant.at("RandomIndex").to_number<std::int64_t>();
        for (std::int64_t made = 0; made < (counted ? 1 : count); ++made)
            granted.Items.push_back(
                {ledger.Grant(id, counted ? count : 1, grant.at("CustomData").get_object()), randomIndex});
    }
    for (const auto& entry : rolled.at("Currencies").get_object()) {
        std::int64_t amount = entry.value().to_number<std::int64_t>();
        if (entry.key() == rules::ruridozoCurrency)
            amount = rules::Boosted(amount, rules::BoostMultiplier(context.content.ruridozoBoost,
                                                                   OwnsAnyOf(context, rules::ruridozoBoostItems)));
        ledger.Change(std::string(entry.key()), amount);
        granted.Currencies[entry.key()] = amount;
    }
    // The boost items are looked for only when there is experience to boost.
    granted.Experience = rolled.at("Experience").to_number<std::int64_t>();
    if (granted.Experience > 0)
        granted.Experience =
            rules::Boosted(granted.Experience, rules::BoostMultiplier(context.content.experienceBoost,
                                                                      OwnsAnyOf(context, rules::experienceBoostItems)));
    if (granted.Experience <= 0)
        return granted;
    auto before = context.statistics.Find(context.playerId, "xpTotalKey");
    std::int64_t oldXp = before ? before->value : 0;
    std::int64_t newXp = std::min<std::int64_t>(oldXp + granted.Experience, 2147483647);
    context.statistics.Set(context.playerId, "xpTotalKey", newXp);
    AddAccountExperience(context, granted.Experience);
    int gained = context.content.AccountLevel(newXp) - context.content.AccountLevel(oldXp);
    if (gained > 0)
        granted.LevelRewards = LevelRewards(context, ledger, gained);
    return granted;
}

// Rolls and grants the named bundle. The game asks for it from a developer action only; an unknown bundle
// grants nothing and still answers, so the caller is never left waiting.
std::optional<wire::GrantedBundle> GrantReward(Context& context, const wire::RewardArguments& arguments)
{
    RewardType(arguments.RewardType);
    const RewardBundle* bundle = NamedBundle(context, arguments.ItemIds);
    if (bundle == nullptr)
        return wire::GrantedBundle{};
    return GrantRolled(context, RollBundle(*bundle));
}

} // namespace tavorin::service::functions
