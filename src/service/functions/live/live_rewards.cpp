#include "rules/progression.h"
#include "service/economy/ledger.h"
#include "service/functions/live/functions.h"
#include "service/functions/reward_grant.h"

#include <algorithm>
#include <boost/json.hpp>
#include <charconv>
#include <fmt/format.h>
#include <set>

namespace tavorin::service::functions {

namespace json = boost::json;
using protocol::ErrorCode;

namespace {

constexpr std::int64_t day = 86400;

wire::PlayerCurrencyChange CurrencyChange(const Context& context, const std::string& code, std::int64_t change,
                                          std::int64_t balance)
{
    return {context.playerId, code, change, balance};
}

std::optional<json::value> PlayerJson(Context& context, const std::string& key)
{
    auto stored = context.data.PlayerData(context.playerId, {key});
    if (stored.empty())
        return std::nullopt;
    boost::system::error_code failed;
    auto value = json::parse(stored.front().value, failed);
    if (failed)
        return std::nullopt;
    return value;
}

/// The decimal id of a region, as the game sends it.
std::string RegionId(const wire::CheckRegionRewardArguments& arguments)
{
    const auto& text = args::Limit("RegionIDKey", arguments.RegionIDKey, 10);
    std::int64_t id = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (error != std::errc{} || end != text.data() + text.size() || id < 0)
        Refuse(ErrorCode::InvalidArguments, "argument RegionIDKey must be a decimal region id");
    return std::to_string(id);
}

/// True when the campaign record lists the region with every one of the title's levels of that region cleared
/// for three stars. The record is the one the game writes; each level it names must be one of the region's.
bool RegionMastered(Context& context, const json::value& campaign, const std::string& regionId)
{
    const auto* regions = campaign.if_object();
    const auto wanted = context.content.regionLevels.find(std::stoll(regionId));
    if (regions == nullptr || wanted == context.content.regionLevels.end())
        return false;
    for (const auto& region : *regions) {
        const auto* fields = region.value().if_object();
        const auto* id = fields ? fields->if_contains("regionIDKey") : nullptr;
        if (id == nullptr || !id->is_string() || id->get_string() != regionId)
            continue;
        std::set<std::int64_t> starred;
        for (const auto& member : *fields) {
            if (!member.key().starts_with("levelListKey_"))
                continue;
            // Each level record is one nested object under its own key, as the game writes it.
            const auto* record = member.value().if_object();
            const auto* levelId = record ? record->if_contains("levelIDKey") : nullptr;
            const auto* turns = record ? record->if_contains("turnCountKey") : nullptr;
            std::int64_t number = 0;
            if (levelId == nullptr || !levelId->is_string() || turns == nullptr || !turns->is_int64())
                return false;
            auto text = levelId->get_string();
            auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
            if (error != std::errc{} || !wanted->second.contains(number))
                return false;
            if (turns->get_int64() < 1 || turns->get_int64() > rules::starTurnCounts.back())
                return false;
            starred.insert(number);
        }
        return starred == wanted->second;
    }
    return false;
}

std::vector<wire::CalendarReward> PreviewOf(const RewardBundle& bundle)
{
    std::vector<wire::CalendarReward> entries;
    for (const auto& grant : bundle.items)
        entries.push_back({grant.itemId, grant.count});
    for (const auto& [code, amount] : bundle.currencies)
        entries.push_back({code, amount});
    return entries;
}

std::string DayKey(const DailyCalendar& calendar, std::int64_t cycle, std::size_t dayNumber)
{
    return fmt::format("daily:{}:{}:{}", calendar.calendarId, cycle, dayNumber);
}

/// One calendar's check: at most one day a server (UTC) day; a finished calendar starts again.
wire::CalendarCheck CheckCalendar(Context& context, const DailyCalendar& calendar)
{
    const std::size_t length = calendar.days.size();
    std::int64_t cycle = 0;
    while (context.grants.Claimed(context.playerId, DayKey(calendar, cycle, length)))
        ++cycle;
    std::size_t claimed = 0;
    while (claimed < length && context.grants.Claimed(context.playerId, DayKey(calendar, cycle, claimed + 1)))
        ++claimed;
    const bool open = context.now >= calendar.startTime && context.now < calendar.endTime;
    const std::string today = fmt::format("daily:{}:date:{}", calendar.calendarId, context.now / day);
    wire::GrantedBundle rewards;
    bool granted = false;
    if (open && context.grants.Claim(context.playerId, today, context.now)) {
        context.grants.Claim(context.playerId, DayKey(calendar, cycle, claimed + 1), context.now);
        rewards = GrantRolled(context, RollBundle(calendar.days[claimed]));
        ++claimed;
        granted = true;
    }
    wire::CalendarCheck check;
    for (std::size_t i = 0; i < length; ++i)
        check.Preview.Set(fmt::format("Day{}", i + 1), PreviewOf(calendar.days[i]));
    check.Rewards = std::move(rewards);
    check.Index = static_cast<std::int64_t>(std::max<std::size_t>(claimed, 1));
    check.Flag = granted;
    check.Event = {IsoTime(calendar.startTime), IsoTime(calendar.endTime), context.now >= calendar.endTime};
    return check;
}

} // namespace

// Charges the revive price. Too few gems is no result (the game makes its own error of it).
std::optional<wire::PlayerCurrencyChange> CheckRevive(Context& context, const protocol::Nothing&)
{
    const auto& price = context.content.live.revive;
    Ledger ledger(context);
    if (ledger.Balance(price.code) < price.amount)
        return std::nullopt;
    auto balance = ledger.Change(price.code, -price.amount);
    return CurrencyChange(context, price.code, -price.amount, balance);
}

namespace {

/// The highest rank the player's copies of each hero have reached, by catalog id, in inventory order.
std::vector<std::pair<std::string, int>> ReachedRanks(Context& context)
{
    std::vector<std::pair<std::string, int>> ranks;
    for (const auto& owned : context.inventory.Items(context.playerId)) {
        const auto* item = context.content.Item(owned.itemId);
        if (item == nullptr || item->itemClass != "character")
            continue;
        boost::system::error_code failed;
        auto data = json::parse(owned.customData, failed);
        const auto* xp = !failed && data.is_object() ? data.get_object().if_contains("xpTotalKey") : nullptr;
        std::int64_t experience = 0;
        if (xp && xp->is_string())
            std::from_chars(xp->get_string().data(), xp->get_string().data() + xp->get_string().size(), experience);
        const int tier = context.content.upgrades.HeroTier(experience);
        auto known = std::ranges::find(ranks, owned.itemId, &std::pair<std::string, int>::first);
        if (known == ranks.end())
            ranks.emplace_back(owned.itemId, tier);
        else
            known->second = std::max(known->second, tier);
    }
    return ranks;
}

/// The ranks of one hero in the codex, "TiersUnlocked" of its entry; the entry is added when the codex has none.
json::object& CodexTiers(json::array& codex, const std::string& itemId)
{
    json::object* entry = nullptr;
    for (auto& value : codex)
        if (auto* fields = value.if_object(); fields && fields->contains("CharacterID") &&
                                              fields->at("CharacterID").is_string() &&
                                              fields->at("CharacterID").get_string() == itemId)
            entry = fields;
    if (entry == nullptr) {
        codex.push_back({{"CharacterID", itemId}, {"TiersUnlocked", json::object{}}});
        entry = &codex.back().get_object();
    }
    if (!(*entry)["TiersUnlocked"].is_object())
        (*entry)["TiersUnlocked"] = json::object{};
    return (*entry)["TiersUnlocked"].get_object();
}

} // namespace

// Adds every rank the player's heroes have reached and the codex lacks, as newly unlocked (1); collected ranks (2)
// stay as they are.
void BringCodexUpToDate(Context& context)
{
    auto stored = PlayerJson(context, "codexKey");
    json::array codex;
    if (stored && stored->is_array())
        codex = stored->get_array();
    bool changed = !stored || !stored->is_array();
    for (const auto& [itemId, reached] : ReachedRanks(context)) {
        auto& tiers = CodexTiers(codex, itemId);
        for (int tier = 1; tier <= std::min(reached, 6); ++tier)
            if (!tiers.contains(std::to_string(tier))) {
                tiers[std::to_string(tier)] = 1;
                changed = true;
            }
    }
    if (changed)
        context.data.SetPlayerData(context.playerId, "codexKey", json::serialize(codex), context.now, "Private");
}

// Pays a hero rank's codex reward once, for a rank one of the player's copies of the hero has reached, and marks
// the rank collected in "codexKey".
std::optional<wire::PlayerCurrencyChange> ClaimCodexReward(Context& context,
                                                           const wire::ClaimCodexRewardArguments& arguments)
{
    const auto& itemId = args::Limit("ItemId", arguments.ItemId, 64);
    auto tier = static_cast<int>(args::Range("Tier", arguments.Tier, 1, 6));
    const auto* item = context.content.Item(itemId);
    if (item == nullptr || item->itemClass != "character")
        Refuse(ErrorCode::InvalidArguments, fmt::format("{} is not an Angel.", itemId));
    const auto ranks = ReachedRanks(context);
    const auto known = std::ranges::find(ranks, itemId, &std::pair<std::string, int>::first);
    if (known == ranks.end() || known->second < tier)
        Refuse(ErrorCode::InvalidRequest, "This rank has not been reached yet.");
    if (!context.grants.Claim(context.playerId, fmt::format("codex:{}:{}", itemId, tier), context.now))
        Refuse(ErrorCode::InvalidRequest, "This codex reward has already been claimed.");

    json::array codex;
    if (auto stored = PlayerJson(context, "codexKey"); stored && stored->is_array())
        codex = stored->get_array();
    CodexTiers(codex, itemId)[std::to_string(tier)] = 2;
    context.data.SetPlayerData(context.playerId, "codexKey", json::serialize(codex), context.now, "Private");

    const auto& reward = context.content.live.codexReward;
    Ledger ledger(context);
    auto balance = ledger.Change(reward.code, reward.amount);
    return CurrencyChange(context, reward.code, reward.amount, balance);
}

// Pays a region's mastery reward once, when every level of the region is cleared for three stars. Not
// eligible, or paid before: no result.
std::optional<wire::GrantedBundle> CheckRegionReward(Context& context,
                                                     const wire::CheckRegionRewardArguments& arguments)
{
    auto regionId = RegionId(arguments);
    auto campaign = PlayerJson(context, "campaignDataKey");
    if (!campaign || !RegionMastered(context, *campaign, regionId))
        return std::nullopt;
    if (!context.grants.Claim(context.playerId, "region:" + regionId, context.now))
        return std::nullopt;
    const auto& reward = context.content.live.regionReward;
    RewardBundle bundle;
    bundle.currencies[reward.code] = reward.amount;
    return GrantRolled(context, RollBundle(bundle));
}

// Both login calendars: each grants its next day once a server day while its period runs.
std::optional<protocol::OrderedMap<wire::CalendarCheck>> CheckDailyRewardDataIndex(Context& context,
                                                                                   const protocol::Nothing&)
{
    protocol::OrderedMap<wire::CalendarCheck> answer;
    for (const auto& calendar : context.content.live.calendars)
        answer.Set(calendar.calendarId, CheckCalendar(context, calendar));
    return answer;
}

} // namespace tavorin::service::functions
