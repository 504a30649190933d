/*
 * Reads live_rewards.json and challenges.json into content.live and checks their ids against the
 * catalog and the currencies, so that a bad entry is reported with its place in the file.
 * LoadLiveTitle passes the two loaders to title.Read, and the revive price comes from the game's
 * definitions instead of the JSON. The currencies and the item catalog must be in content before
 * either loader runs. Calendar times become Unix seconds, which CheckCalendar compares with
 * context.now.
 */
#include "service/functions/live/title_content.h"

#include "service/content/title_reader.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fmt/format.h>
#include <string>

namespace tavorin::service::functions {

namespace {

// Leaves the currency code unchecked; LoadLiveRewards looks it up together with the revive price.
CurrencyAmount Amount(const TitleReader& reader, const json::object& root, const std::string& key,
                      std::string_view amountField)
{
    auto entry = reader.Object(reader.Need(root, "", key), key);
    reader.Only(entry, key, {"Currency", std::string_view(amountField)});
    CurrencyAmount amount{reader.Text(entry, key, "Currency"), reader.Integer(entry, key, amountField, 0, 1)};
    return amount;
}

// Gives the seconds since 1970-01-01T00:00:00Z by integer arithmetic alone, so the server's time
// zone plays no part.
std::int64_t ParseIsoTime(const TitleReader& reader, const std::string& key, const std::string& text)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // All six numbers must convert: a bare date such as 2024-01-01 gives 3 and fails.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2dZ", &year, &month, &day, &hour, &minute, &second) != 6)
        reader.Fail(key, "must be a UTC time like 2024-01-01T00:00:00Z");
    // Days from the civil date (proleptic Gregorian calendar).
    year -= month <= 2 ? 1 : 0;
    // Integer division truncates toward zero, so a negative year is first moved down by 399: year
    // -1 gives era -1 and yearOfEra 399.
    const int era = (year >= 0 ? year : year - 399) / 400;
    const int yearOfEra = year - era * 400;
    // Years start in March here, so a leap day comes last and shifts no other month. 1 March is
    // day 0; 1 January is (153 * 10 + 2) / 5 + 1 - 1 = 306.
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 2024-01-01 counts as year 2023: era 5, yearOfEra 23, dayOfEra 8395 + 5 - 0 + 306 = 8706, so
    // 730485 + 8706 - 719468 = 19723 days.
    const std::int64_t days = static_cast<std::int64_t>(era) * 146097 + dayOfEra - 719468;
    return days * 86400 + hour * 3600 + minute * 60 + second;
}

/// The gem revive's price is the game's revive definition: its currency (by name) and amount.
CurrencyAmount ReviveCost(const TitleContent& content, const Definitions& definitions)
{
    constexpr std::string_view revive = "Revive_Gems";
    const auto& name = definitions.Need(revive, "_reviveData._reviveCost_CurrencyType");
    // get_string needs a string value, so any other kind is looked up as an empty name.
    const std::string_view wanted = name.is_string() ? std::string_view(name.get_string()) : std::string_view();
    const auto currency = std::ranges::find(content.currencies, wanted, &Currency::name);
    if (currency == content.currencies.end())
        definitions.Fail(revive, "_reviveData._reviveCost_CurrencyType", "is not a currency");
    // This relies on Fail not returning, since currency would otherwise be the end iterator. The
    // definition gives a name, but CheckRevive hands the Ledger a code.
    return {currency->code, definitions.Integer(revive, "_reviveData._reviveCost_Amount", 1)};
}

void LoadLiveRewards(TitleContent& content, const std::filesystem::path& folder, const Definitions& definitions)
{
    TitleReader reader(folder / "live_rewards.json");
    auto root = reader.Root();
    reader.Only(root, "", {"CodexReward", "RegionReward", "DailyCalendars", "LevelRewards"});
    auto& live = content.live;
    live.revive = ReviveCost(content, definitions);
    live.codexReward = Amount(reader, root, "CodexReward", "Amount");
    live.regionReward = Amount(reader, root, "RegionReward", "Amount");
    for (const auto* amount : {&live.revive, &live.codexReward, &live.regionReward})
        if (content.FindCurrency(amount->code) == nullptr)
            reader.Fail(amount->code, "is not a currency");
    auto calendars = reader.Object(reader.Need(root, "", "DailyCalendars"), "DailyCalendars");
    for (const auto& entry : calendars) {
        std::string at = "DailyCalendars." + std::string(entry.key());
        auto calendar = reader.Object(entry.value(), at);
        reader.Only(calendar, at, {"StartTime", "EndTime", "Days"});
        DailyCalendar read;
        // The id becomes part of the claim keys that CheckCalendar builds, so renaming a calendar
        // in the JSON makes its days count as unclaimed for everyone.
        read.calendarId = std::string(entry.key());
        read.startTime = ParseIsoTime(reader, at + ".StartTime", reader.Text(calendar, at, "StartTime"));
        read.endTime = ParseIsoTime(reader, at + ".EndTime", reader.Text(calendar, at, "EndTime"));
        const auto& days = reader.Need(calendar, at, "Days");
        // CheckCalendar reads days[claimed] once it has claimed today's date, so a calendar with
        // no days would make it read past the end.
        if (!days.is_array() || days.get_array().empty())
            reader.Fail(at + ".Days", "must list at least one day");
        for (std::size_t i = 0; i < days.get_array().size(); ++i) {
            std::string dayAt = fmt::format("{}.Days[{}]", at, i);
            auto day = reader.Object(days.get_array()[i], dayAt);
            reader.Only(day, dayAt, {"Items", "Currencies"});
            RewardBundle bundle;
            // Numbered from 1 like the days in the claim keys, while dayAt counts from 0: the
            // entry at Days[0] gets an id ending in ".1".
            bundle.bundleId = fmt::format("{}.{}", read.calendarId, i + 1);
            // Items may be left out; the bundle's item list then stays empty.
            if (const auto* items = day.if_contains("Items"))
                bundle.items = reader.Grants(*items, dayAt + ".Items");
            bundle.currencies = reader.Amounts(day, dayAt, "Currencies");
            for (const auto& grant : bundle.items)
                if (content.Item(grant.itemId) == nullptr)
                    reader.Fail(dayAt, grant.itemId + " is not in the catalog");
            for (const auto& [code, amount] : bundle.currencies)
                if (content.FindCurrency(code) == nullptr)
                    reader.Fail(dayAt, code + " is not a currency");
            read.days.push_back(std::move(bundle));
        }
        live.calendars.push_back(std::move(read));
    }
    auto track = reader.Object(reader.Need(root, "", "LevelRewards"), "LevelRewards");
    live.premiumItemId = reader.Text(track, "LevelRewards", "PremiumItemId");
    const auto& entries = reader.Need(track, "LevelRewards", "Track");
    if (!entries.is_array())
        reader.Fail("LevelRewards.Track", "must be a list");
    for (std::size_t i = 0; i < entries.get_array().size(); ++i) {
        std::string at = fmt::format("LevelRewards.Track[{}]", i);
        auto entry = reader.Object(entries.get_array()[i], at);
        reader.Only(entry, at, {"Requirement", "NormalItem", "PremiumItem"});
        LevelRewardEntry read{reader.Integer(entry, at, "Requirement", 1, 1), reader.Text(entry, at, "NormalItem"),
                              reader.Text(entry, at, "PremiumItem")};
        // Both items must be in the catalog and hold something as a container; items or currencies
        // alone are enough.
        for (const auto& id : {read.normalItem, read.premiumItem}) {
            const auto* item = content.Item(id);
            if (item == nullptr || (item->containerItems.empty() && item->containerCurrencies.empty()))
                reader.Fail(at, id + " is not a container of the catalog");
        }
        live.levelRewards.push_back(std::move(read));
    }
    if (content.Item(live.premiumItemId) == nullptr)
        reader.Fail("LevelRewards.PremiumItemId", "is not in the catalog");
}

constexpr std::array<std::string_view, 4> challengeCategories{"challenges_daily", "challenges_weekly",
                                                              "challenges_monthly", "challenges_achievement"};

void LoadChallenges(TitleContent& content, const std::filesystem::path& folder)
{
    TitleReader reader(folder / "challenges.json");
    auto root = reader.Root();
    reader.Only(root, "", {"Challenges", "KeepLargest"});
    auto& live = content.live;
    const auto& keep = reader.Need(root, "", "KeepLargest");
    if (!keep.is_array())
        reader.Fail("KeepLargest", "must be a list of statistics");
    for (const auto& statistic : keep.get_array()) {
        if (!statistic.is_string())
            reader.Fail("KeepLargest", "must be a list of statistics");
        // Repeating a statistic only sets Max again.
        live.challengeCounting[std::string(statistic.get_string())] = ChallengeCounting::Max;
    }
    const auto& entries = reader.Need(root, "", "Challenges");
    if (!entries.is_array())
        reader.Fail("Challenges", "must be a list");
    for (std::size_t i = 0; i < entries.get_array().size(); ++i) {
        std::string at = fmt::format("Challenges[{}]", i);
        auto entry = reader.Object(entries.get_array()[i], at);
        reader.Only(entry, at, {"Id", "Category", "Statistic", "Target", "Reward", "Description", "Label"});
        ChallengeDefinition read;
        read.id = reader.Text(entry, at, "Id");
        read.category = reader.Text(entry, at, "Category");
        read.statistic = reader.Text(entry, at, "Statistic");
        read.target = reader.Integer(entry, at, "Target", 1, 1);
        read.rewardBundleId = reader.Text(entry, at, "Reward");
        read.descriptionTerm = reader.Text(entry, at, "Description");
        if (entry.contains("Label"))
            read.labelTerm = reader.Text(entry, at, "Label");
        if (std::ranges::find(challengeCategories, read.category) == challengeCategories.end())
            reader.Fail(at + ".Category", read.category + " is not a challenge category");
        if (read.statistic.size() < 2 || read.statistic.front() != 's')
            reader.Fail(at + ".Statistic", "must be a statistic id like s0");
        // The bundle fields count here, not the container fields the level track needs, so an item
        // with container contents alone is refused.
        const auto* reward = content.Item(read.rewardBundleId);
        if (reward == nullptr || (reward->bundleItems.empty() && reward->bundleCurrencies.empty()))
            reader.Fail(at + ".Reward", read.rewardBundleId + " is not a bundle of the catalog");
        // Only earlier entries are in the list yet, so of two with the same id the second is
        // reported.
        if (std::ranges::any_of(live.challenges, [&](const auto& known) { return known.id == read.id; }))
            reader.Fail(at + ".Id", "repeats " + read.id);
        live.challenges.push_back(std::move(read));
    }
}

} // namespace

void LoadLiveTitle(TitleContent& content, const TitleSource& title)
{
    title.Read([&] { LoadLiveRewards(content, title.folder, title.definitions); });
    title.Read([&] { LoadChallenges(content, title.folder); });
}

} // namespace tavorin::service::functions
