/*
 * Counts the player's reports toward challenges, lists progress and pays rewards. Nothing is reset
 * when a day, week or month ends: PeriodKey puts the running period into the names of the progress
 * row and the claim, so a new period starts with names that have no row yet.
 * UpdateTrackedStatistics fills those rows, and the listing, notification and claim calls read
 * them through Progress. Challenges on the same statistic and period share one row. Some reports
 * also feed lifetime totals for the profile.
 */
#include "protocol/functions/challenges.h"

#include "service/economy/ledger.h"
#include "service/functions/live/functions.h"

#include <algorithm>
#include <array>
#include <boost/json.hpp>
#include <fmt/format.h>
#include <map>
#include <string>
#include <string_view>

namespace tavorin::service::functions {

namespace json = boost::json;
using protocol::ErrorCode;

namespace {

constexpr std::int64_t secondsInDay = 86400;
// The largest single report, and the point where sums stop. Two such values added in 64 bits
// cannot overflow.
constexpr std::int64_t largestAmount = 2147483647;

/// A lifetime total that the profile's statistics page shows, kept from one kind of report outside the
/// challenges' periods.
struct ProfileTally {
    std::string_view report;
    std::string_view statistic;
    bool best; ///< keeps the largest report rather than the sum.
};
constexpr std::array<ProfileTally, 5> profileTallies{{{"s0", "story_missions", false},
                                                      {"s1", "blitz_points_max", true},
                                                      {"s10", "affinity_missions", false},
                                                      {"s11", "ruridozo_missions", false},
                                                      {"s12", "experience_missions", false}}};

// A report that no entry names changes nothing. With 40 stored, a report of 25 makes a sum 65 but
// leaves a best at 40.
void KeepProfileTally(Context& context, const std::string& report, std::int64_t amount)
{
    for (const auto& tally : profileTallies) {
        if (tally.report != report)
            continue;
        const std::string name(tally.statistic);
        auto stored = context.statistics.Find(context.playerId, name);
        const std::int64_t before = stored ? stored->value : 0;
        const std::int64_t after = tally.best ? std::max(before, amount) : std::min(before + amount, largestAmount);
        // A first report of 0 still creates the row; after that, only a changed value is written.
        if (!stored || after != before)
            context.statistics.Set(context.playerId, name, after);
    }
}

/// The running period of a category, as a key: the UTC day, the week from Monday, the month, or all time.
std::string PeriodKey(std::string_view category, std::int64_t now)
{
    const std::int64_t days = now / secondsInDay;
    if (category == "challenges_daily")
        return fmt::format("d{}", days);
    // Adding 3 moves the change of week to Monday: days 0 to 3, Thursday to Sunday, are week 0,
    // and day 4, a Monday, gives 7 / 7 = 1.
    if (category == "challenges_weekly")
        return fmt::format("w{}", (days + 3) / 7); // 1 January 1970 was a Thursday
    if (category == "challenges_monthly") {
        // The civil month of the day (proleptic Gregorian calendar).
        const std::int64_t z = days + 719468;
        // z counts days from 1 March of year 0, and an era is 400 years, or 146097 days. Starting
        // years in March puts the leap day at the end of a year. For example, 29 February 2024 is
        // day 19782, so z is 739250, the era is 5 and the day of the era is 8765.
        const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
        const std::int64_t dayOfEra = z - era * 146097;
        // Takes out the leap days before dividing by 365: 8765 - 6 + 0 - 0 = 8759 gives year 23 of
        // the era. The next line then finds day 365 of that year, counted from 0.
        const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
        const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
        // From March on, each run of five months has 153 days, so this gives the month with March
        // as 0. Day 365 gives 1827 / 153 = 11, which the next line turns into 11 - 9 = 2,
        // February.
        const std::int64_t shifted = (5 * dayOfYear + 2) / 153;
        const std::int64_t month = shifted < 10 ? shifted + 3 : shifted - 9;
        // January and February belong to the year that began the March before, so they add one: 23
        // + 2000 + 1 = 2024, and the key is m2024-02.
        const std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
        return fmt::format("m{}-{:02}", year, month);
    }
    // Achievements end here, so their rows and claims keep the same names for good.
    return "all";
}

// Built from the statistic, not the challenge, as in challenge.s0.d19782; this is what lets
// challenges share a row.
std::string StatisticName(const std::string& statistic, const std::string& period)
{
    return fmt::format("challenge.{}.{}", statistic, period);
}

// Uses the challenge's own id, so challenges that share progress are still claimed separately.
std::string ClaimKey(const ChallengeDefinition& challenge, const std::string& period)
{
    return fmt::format("challenge:{}:{}", challenge.id, period);
}

// Hands back the reference it was given, so the argument must outlive the result; a temporary
// would leave the caller with a dangling reference.
const std::string& CheckedCategory(const std::string& category)
{
    constexpr std::array<std::string_view, 4> known{"challenges_daily", "challenges_weekly", "challenges_monthly",
                                                    "challenges_achievement"};
    if (std::ranges::find(known, category) == known.end())
        Refuse(ErrorCode::InvalidArguments, fmt::format("{} is not a challenge category", category));
    return category;
}

std::int64_t Progress(Context& context, const ChallengeDefinition& challenge)
{
    auto row = context.statistics.Find(context.playerId,
                                       StatisticName(challenge.statistic, PeriodKey(challenge.category, context.now)));
    return row ? row->value : 0;
}

bool Claimed(Context& context, const ChallengeDefinition& challenge)
{
    return context.grants.Claimed(context.playerId, ClaimKey(challenge, PeriodKey(challenge.category, context.now)));
}

/// Grants the bundle's items (a repeated stackable id once, with its count) and currencies, and lists the
/// granted instances after an entry for the bundle itself, as a bundle grant reads.
std::vector<wire::ItemInstance> GrantBundle(Context& context, const CatalogItem& bundle)
{
    Ledger ledger(context);
    std::vector<wire::ItemInstance> granted;
    // Describes the bundle for the answer only; what the ledger grants below is its contents.
    wire::ItemInstance self;
    self.ItemId = bundle.itemId;
    self.ItemClass = bundle.itemClass;
    self.DisplayName = bundle.displayName;
    self.BundleContents = bundle.bundleItems;
    granted.push_back(self);
    // A vector keeps the bundle's order. With A stackable and B not, the list A, B, A, B becomes A
    // with 2, B with 1 and B with 1. An id that content does not know counts as not stackable.
    std::vector<std::pair<std::string, std::int64_t>> counts;
    for (const auto& id : bundle.bundleItems) {
        const auto* item = context.content.Item(id);
        const bool stackable = item != nullptr && item->stackable;
        auto same = std::ranges::find(counts, id, &std::pair<std::string, std::int64_t>::first);
        if (stackable && same != counts.end())
            ++same->second;
        else
            counts.emplace_back(id, 1);
    }
    for (const auto& [id, count] : counts) {
        wire::ItemInstance instance;
        if (auto problem = protocol::FromJson(json::value(ledger.GrantItem(id, count, {})), instance))
            Refuse(ErrorCode::InternalError, "granted item unreadable: " + problem->Text());
        granted.push_back(std::move(instance));
    }
    for (const auto& [code, amount] : bundle.bundleCurrencies)
        ledger.Change(code, amount);
    return granted;
}

} // namespace

// Adds each report to the statistic's row of every running period; a few statistics keep their largest report.
std::optional<protocol::Nothing> UpdateTrackedStatistics(Context& context,
                                                         const wire::UpdateTrackedStatisticsArguments& arguments)
{
    if (arguments.updateRequests.size() > 200)
        Refuse(ErrorCode::InvalidArguments, "too many statistic updates at once");
    const auto& live = context.content.live;
    for (const auto& request : arguments.updateRequests) {
        args::Limit("id", request.id, 8);
        // Zero or more, so a report cannot subtract from a sum.
        const auto amount = args::Range("amount", request.amount, 0, largestAmount);
        // Holds each period once, because challenges with the same statistic and period share a
        // row. Three daily challenges and a weekly one on s0 give two periods, so a report of 5
        // adds 5 to each row, not 15 to the daily one.
        std::vector<std::string> periods;
        for (const auto& challenge : live.challenges)
            if (challenge.statistic == request.id) {
                auto period = PeriodKey(challenge.category, context.now);
                if (std::ranges::find(periods, period) == periods.end())
                    periods.push_back(std::move(period));
            }
        // A statistic without an entry here is summed.
        const auto counting = live.challengeCounting.find(request.id);
        const bool keepLargest = counting != live.challengeCounting.end() && counting->second == ChallengeCounting::Max;
        for (const auto& period : periods) {
            const auto name = StatisticName(request.id, period);
            auto stored = context.statistics.Find(context.playerId, name);
            const std::int64_t before = stored ? stored->value : 0;
            const std::int64_t after =
                keepLargest ? std::max(before, amount) : std::min(before + amount, largestAmount);
            if (!stored || after != before)
                context.statistics.Set(context.playerId, name, after);
        }
        // Outside the period loop, so a report counts once toward the lifetime total, even when no
        // challenge uses its statistic.
        KeepProfileTally(context, request.id, amount);
    }
    return protocol::Nothing{};
}

// The category's challenges in content order, with the player's progress in the running period.
std::optional<std::vector<wire::ChallengeStatisticRecord>>
FetchChallenges(Context& context, const wire::FetchChallengesArguments& arguments)
{
    const auto& category = CheckedCategory(args::Limit("challengeCategory", arguments.challengeCategory, 64));
    std::vector<wire::ChallengeStatisticRecord> list;
    for (const auto& challenge : context.content.live.challenges) {
        if (challenge.category != category)
            continue;
        wire::ChallengeStatisticRecord record{challenge.id,
                                              challenge.target,
                                              challenge.rewardBundleId,
                                              challenge.descriptionTerm,
                                              Progress(context, challenge),
                                              Claimed(context, challenge),
                                              std::nullopt};
        if (category == "challenges_achievement")
            record.labelId = challenge.labelTerm;
        list.push_back(std::move(record));
    }
    return list;
}

namespace {

/// Writes `next(progress, target)` over the progress of each challenge of the running periods where it changes;
/// returns the number of rows written.
template <class Next> std::int64_t RewriteRunningProgress(Context& context, Next next)
{
    // Counts writes, so a shared row can count more than once: targets 3 and 10 on an empty row
    // write 3, then 10, and give 2.
    std::int64_t written = 0;
    for (const auto& challenge : context.content.live.challenges) {
        const auto name = StatisticName(challenge.statistic, PeriodKey(challenge.category, context.now));
        // Read anew for each challenge, to see what an earlier one wrote to the same row.
        auto stored = context.statistics.Find(context.playerId, name);
        const std::int64_t before = stored ? stored->value : 0;
        const std::int64_t after = next(before, challenge.target);
        if (after == before)
            continue;
        context.statistics.Set(context.playerId, name, after);
        ++written;
    }
    return written;
}

} // namespace

// Taking the larger value leaves a shared row at its highest target, whatever the order of the
// challenges.
std::int64_t FinishRunningChallenges(Context& context)
{
    return RewriteRunningProgress(
        context, [](std::int64_t progress, std::int64_t target) { return std::max(progress, target); });
}

// A missing row already reads as 0, so none is created. Claims are left alone: a reward paid
// earlier in the period stays claimed.
std::int64_t ResetRunningChallenges(Context& context)
{
    return RewriteRunningProgress(context, [](std::int64_t, std::int64_t) { return std::int64_t{0}; });
}

// Pays a completed challenge once in its period.
std::optional<std::vector<wire::ItemInstance>>
ClaimChallengeReward(Context& context, const wire::ClaimChallengeRewardArguments& arguments)
{
    const auto& id = args::Limit("id", arguments.id, 64);
    const auto& challenges = context.content.live.challenges;
    const auto challenge = std::ranges::find(challenges, id, &ChallengeDefinition::id);
    if (challenge == challenges.end())
        Refuse(ErrorCode::InvalidArguments, fmt::format("there is no challenge {}", id));
    // Tested before Claim, which would otherwise use up the reward of an unfinished challenge.
    // Both look at the running period, so a daily reward left unclaimed at midnight UTC is out of
    // reach afterwards.
    if (Progress(context, *challenge) < challenge->target)
        Refuse(ErrorCode::InvalidRequest, "This challenge is not completed yet.");
    // Recorded before the bundle is granted, so a repeated request stops here.
    if (!context.grants.Claim(context.playerId, ClaimKey(*challenge, PeriodKey(challenge->category, context.now)),
                              context.now))
        Refuse(ErrorCode::InvalidRequest, "This challenge reward has already been claimed.");
    return GrantBundle(context, *context.content.Item(challenge->rewardBundleId));
}

// For each asked category: whether one of its challenges waits to be claimed.
std::optional<std::vector<wire::ChallengeCategoryNotificationStatusRecord>>
IsAnyChallengeInCategoriesCompleted(Context& context,
                                    const wire::IsAnyChallengeInCategoriesCompletedArguments& arguments)
{
    std::vector<wire::ChallengeCategoryNotificationStatusRecord> statuses;
    for (const auto& asked : args::Limit("challengeCategories", arguments.challengeCategories, 8)) {
        const auto& category = CheckedCategory(asked);
        bool any = false;
        // Once one is found, the others are passed over without lookups. The claim is looked up
        // only for a completed challenge.
        for (const auto& challenge : context.content.live.challenges)
            if (challenge.category == category && !any)
                any = Progress(context, challenge) >= challenge.target && !Claimed(context, challenge);
        statuses.push_back({category, any});
    }
    return statuses;
}

} // namespace tavorin::service::functions
