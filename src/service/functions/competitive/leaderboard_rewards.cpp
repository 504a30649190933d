/*
 * Reads which gifts the title pays for places on its leaderboards, and pays them once a board's
 * period has ended. LoadLeaderboardRewards checks the title data and fills
 * content.leaderboardRewards, throwing ContentFault with the path of the bad field.
 * SettleLeaderboards later walks that list, finds the periods that ended since the stored mark and
 * hands each to PayPeriod, which reads the ranking, claims each payment and grants the gift
 * through the Ledger. Settling relies on the checks made at loading, and loading looks things up
 * in the content, so its statistics and catalog must be there first.
 */
#include "service/functions/competitive/leaderboard_rewards.h"

#include "service/economy/ledger.h"
#include "service/social/seeded_players.h"

#include <algorithm>
#include <array>
#include <boost/json.hpp>
#include <chrono>
#include <fmt/format.h>

namespace tavorin::service::functions {

namespace json = boost::json;
using rules::ResetPeriod;

namespace {

constexpr const char* titleKey = "leaderboardRewards";
constexpr const char* giftTag = "InboxGift";

// Never returns, so the checks below can use a pointer or a value right after the line that calls
// it.
[[noreturn]] void Fail(const std::string& key, const std::string& what)
{
    throw ContentFault(fmt::format("title_data.json: {}: {}", key, what));
}

// The result points into the parsed document and is good only while that document lives. The key
// is the path so far and serves the message alone.
const json::value& Need(const json::object& object, const std::string& key, std::string_view field)
{
    const auto* value = object.if_contains(field);
    if (value == nullptr)
        Fail(key + "." + std::string(field), "missing");
    return *value;
}

const json::object& Object(const json::value& value, const std::string& key)
{
    if (!value.is_object())
        Fail(key, "must be an object");
    return value.get_object();
}

std::int64_t Number(const json::object& object, const std::string& key, std::string_view field)
{
    const auto& value = Need(object, key, field);
    // The type is tested first because get_int64 needs a value that holds an integer. A number
    // written as 2.0 is parsed as a double and is refused.
    if (!value.is_int64() || value.get_int64() < 0 || value.get_int64() > 2147483647)
        Fail(key + "." + std::string(field), "must be an integer from 0 to 2147483647");
    return value.get_int64();
}

std::string Text(const json::object& object, const std::string& key, std::string_view field)
{
    const auto& value = Need(object, key, field);
    if (!value.is_string())
        Fail(key + "." + std::string(field), "must be text");
    return std::string(value.get_string());
}

LeaderboardTier ReadTier(const TitleContent& content, const json::value& value, const std::string& at)
{
    const auto& tier = Object(value, at);
    const auto& reward = Object(Need(tier, at, "Reward"), at + ".Reward");
    LeaderboardTier read{Number(tier, at, "Min"), Number(tier, at, "Max"), Number(reward, at + ".Reward", "Value"),
                         Text(reward, at + ".Reward", "BundleId")};
    // Both ends belong to the tier and count from 0, so Min 0 with Max 0 is a tier for first place
    // alone.
    if (read.min > read.max)
        Fail(at, "Min is above Max");
    const auto* gift = content.Item(read.bundleId);
    if (gift == nullptr || std::ranges::find(gift->tags, giftTag) == gift->tags.end())
        Fail(at + ".Reward.BundleId", "must be a catalog item tagged InboxGift");
    // The screen shows the tier's value; the gift must pay just that, in one currency.
    if (gift->containerCurrencies.size() != 1 || gift->containerCurrencies.begin()->second != read.value ||
        !gift->containerItems.empty())
        Fail(at + ".Reward.Value", fmt::format("must be what the gift {} pays", read.bundleId));
    return read;
}

std::string Ordinal(std::int64_t rank)
{
    // 11, 12 and 13 take "th" in every hundred, so the last two digits are looked at first: 112
    // gives 12 and stays "112th", while 122 gives 22 and becomes "122nd".
    const auto lastTwo = rank % 100;
    const char* suffix = "th";
    if (lastTwo < 11 || lastTwo > 13)
        suffix = rank % 10 == 1 ? "st" : rank % 10 == 2 ? "nd" : rank % 10 == 3 ? "rd" : "th";
    return fmt::format("{}{}", rank, suffix);
}

std::string DayText(std::int64_t seconds)
{
    static constexpr std::array<const char*, 12> months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Whole days since 1 January 1970 turn into a UTC date. FloorDiv rounds down, so a second
    // before 1970 falls on the day before and not on the first day.
    const std::chrono::year_month_day date{
        std::chrono::sys_days{std::chrono::days{rules::periods::FloorDiv(seconds, rules::periods::secondsPerDay)}}};
    return fmt::format("{} {} {}", static_cast<unsigned>(date.day()), months[static_cast<unsigned>(date.month()) - 1],
                       static_cast<int>(date.year()));
}

std::string MonthText(std::int64_t seconds)
{
    static constexpr std::array<const char*, 12> months{"January",   "February", "March",    "April",
                                                        "May",       "June",     "July",     "August",
                                                        "September", "October",  "November", "December"};
    const std::chrono::year_month_day date{
        std::chrono::sys_days{std::chrono::days{rules::periods::FloorDiv(seconds, rules::periods::secondsPerDay)}}};
    return fmt::format("{} {}", months[static_cast<unsigned>(date.month()) - 1], static_cast<int>(date.year()));
}

// Pays one ended period of one board. Tiers are taken in their listed order and a player has one
// claim per board and period, so where two tiers overlap the first one listed pays him.
void PayPeriod(Context& context, const StatisticDefinition& statistic, const LeaderboardRewards& rewards,
               std::int64_t version)
{
    std::int64_t last = 0;
    // The ranking is read once for all tiers, down to the lowest place that any of them pays. With
    // tiers 0 to 0 and 1 to 9, last is 9 and ten rows are asked for.
    for (const auto& tier : rewards.tiers)
        last = std::max(last, tier.max);
    const auto ranking = context.statistics.Ranking(statistic.name, 0, static_cast<int>(last + 1), version);
    // Names the payment by board and period. Changing this format would make periods that are
    // already paid look unpaid to Claim.
    const auto key = fmt::format("leaderboard/{}/{}", statistic.name, version);
    for (const auto& tier : rewards.tiers)
        for (auto position = tier.min; position <= tier.max && position < static_cast<std::int64_t>(ranking.size());
             ++position) {
            const auto& row = ranking[static_cast<std::size_t>(position)];
            // A player who never scored in the period is not on its board.
            if (row.value <= 0 || !context.grants.Claim(row.playerId, key, context.now))
                continue;
            // Reached only with a fresh claim in hand. Granting before claiming would let a second
            // settlement pay the same place again.
            Ledger(context, row.playerId)
                .GrantItem(tier.bundleId, 1, json::object{{"Message", RewardMessage(statistic, version, position)}});
        }
}

} // namespace

std::string RewardMessage(const StatisticDefinition& statistic, std::int64_t version, std::int64_t position)
{
    const char* board = statistic.name.starts_with("ArenaMMR") ? "Arena" : "Blitz Raid";
    const auto start = rules::PeriodStart(statistic.reset, version);
    // Short enough for two lines of an inbox row.
    std::string when;
    // Loading refuses statistics that never reset, so settling does not reach the last case; it
    // keeps the text complete for other callers.
    switch (statistic.reset) {
    case ResetPeriod::Daily:
        when = fmt::format("daily {} board of {}", board, DayText(start));
        break;
    case ResetPeriod::Weekly:
        when = fmt::format("weekly {} board from {}", board, DayText(start));
        break;
    case ResetPeriod::Monthly:
        when = fmt::format("monthly {} board of {}", board, MonthText(start));
        break;
    case ResetPeriod::Never:
        when = fmt::format("{} board", board);
        break;
    }
    return fmt::format("{} place on the {}.", Ordinal(position + 1), when);
}

// Fills the list entry by entry and stops at the first fault. It is meant for content without
// rewards yet: a second run would meet its own entries and refuse them as named twice.
void LoadLeaderboardRewards(TitleContent& content)
{
    auto entry =
        std::ranges::find(content.titleData, std::string(titleKey), &std::pair<std::string, std::string>::first);
    // A title without this entry has no leaderboard rewards, which is no fault.
    if (entry == content.titleData.end())
        return;
    // With an error code the parser does not throw on malformed text, so that case ends in the
    // same ContentFault as a value of the wrong kind.
    boost::system::error_code failure;
    const auto parsed = json::parse(entry->second, failure);
    if (failure || !parsed.is_array())
        Fail(titleKey, "must be a list");
    const auto& list = parsed.get_array();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string at = fmt::format("{}[{}]", titleKey, i);
        const auto& board = Object(list[i], at);
        LeaderboardRewards rewards{Text(board, at, "LeaderboardId"), {}};
        const auto* statistic = content.Statistic(rewards.statistic);
        if (statistic == nullptr || statistic->reset == ResetPeriod::Never)
            Fail(at + ".LeaderboardId", "must name a statistic that resets");
        // Entries for one statistic would share one settlement mark: the first would move it to
        // the current period and the second would then find nothing to pay.
        if (std::ranges::find(content.leaderboardRewards, rewards.statistic, &LeaderboardRewards::statistic) !=
            content.leaderboardRewards.end())
            Fail(at + ".LeaderboardId", "names a leaderboard twice");
        const auto& tiers = Need(board, at, "TierRewards");
        if (!tiers.is_array())
            Fail(at + ".TierRewards", "must be a list");
        for (std::size_t t = 0; t < tiers.get_array().size(); ++t)
            rewards.tiers.push_back(ReadTier(content, tiers.get_array()[t], fmt::format("{}.TierRewards[{}]", at, t)));
        content.leaderboardRewards.push_back(std::move(rewards));
    }
}

void SettleLeaderboards(Context& context)
{
    bool newPeriod = false;
    for (const auto& rewards : context.content.leaderboardRewards) {
        const auto& name = rewards.statistic;
        const auto current = context.statistics.Version(name);
        const auto settled = context.statistics.SettledUpTo(name);
        // The mark already names the running period, so nothing has ended since. This is the usual
        // way out, before any past period is looked up.
        if (settled >= current)
            continue;
        newPeriod = true;
        // Not tested for null, since loading accepts only statistics that the content knows.
        const auto* statistic = context.content.Statistic(name);
        // Version 0 is 1970's first period: rows from before the boards reset, which no period of play held.
        for (const auto version : context.statistics.PastVersions(name, std::max<std::int64_t>(settled, 1)))
            PayPeriod(context, *statistic, rewards, version);
        // Set only after every ended period is paid. If a payment throws, the mark stays and the
        // next call goes through the same periods again, with Claim passing over players already
        // paid. The mark names the period still running, which is therefore the first one to look
        // at next time.
        context.statistics.SetSettledUpTo(name, current);
    }
    // Runs once however many boards moved on, and after the loop, so the ended periods are paid
    // first.
    if (newPeriod)
        KeepSeededRatings(context);
}

} // namespace tavorin::service::functions
