/*
 * Follows challenges from report to reward: amounts go in through UpdateTrackedStatistics,
 * progress comes back through FetchChallenges, and ClaimChallengeReward pays out. One report feeds
 * the daily, weekly and monthly counts as well as the profile's lifetime statistics. The tests
 * move the backend's clock to cross from one period into the next, and they measure rewards as
 * differences in item uses and gold.
 */
#include "backend_fixture.h"

#include <map>
#include <string>

namespace {

namespace json = boost::json;
using tavorin::test::Backend;

/// A started player on the fixture's Tuesday evening, two hours before the day turns.
struct Challenges : ::testing::Test {
    Backend backend;
    std::string token = backend.Login("achiever");

    // Runs after the members are set up, so the token is already there.
    void SetUp() override { backend.Function(token, "GrantInitialItems"); }

    // Takes a list, so several reports can go in one call, even for the same statistic. The answer
    // is not looked at; the tests read the effect back through Challenge.
    void Report(json::array requests)
    {
        backend.Function(token, "UpdateTrackedStatistics", {{"updateRequests", requests}});
    }
    // Returns a copy, since the fetched list ends with this call. A missing id marks the test as
    // failed and gives an empty object, on which the caller's at() throws.
    json::object Challenge(const std::string& category, const std::string& id)
    {
        auto list = backend.Function(token, "FetchChallenges", {{"challengeCategory", category}}).at("Result");
        for (const auto& entry : list.as_array())
            if (entry.at("id").as_string() == id)
                return entry.as_object();
        ADD_FAILURE() << id << " is not listed in " << category;
        return {};
    }
    // Adds up every stack of the item. Entries without RemainingUses are left out, and an item the
    // player does not own counts 0.
    std::int64_t Uses(const std::string& itemId)
    {
        auto inventory = backend.Call("GetInventory", json::object{}, token).Value();
        std::int64_t uses = 0;
        for (const auto& item : inventory.at("Inventory").as_array())
            if (item.at("ItemId").as_string() == itemId && item.as_object().contains("RemainingUses"))
                uses += item.at("RemainingUses").as_int64();
        return uses;
    }
    // Gives back the whole answer, so a test can read Result from a paid claim or hand a refused
    // one to Refusal.
    json::value Claim(const std::string& id) { return backend.Function(token, "ClaimChallengeReward", {{"id", id}}); }
    // True while a challenge of the category is finished and its reward not yet claimed: it turns
    // true with the report and false again after the claim. One category is asked about, so the
    // answer is the first entry.
    bool Waiting(const std::string& category)
    {
        auto statuses =
            backend.Function(token, "IsAnyChallengeInCategoriesCompleted", {{"challengeCategories", {category}}});
        return statuses.at("Result").at(0).at("isAnyCompleted").as_bool();
    }
};

TEST_F(Challenges, ReportsCountInEveryPeriodAndAClaimPaysTheBundleOnce)
{
    EXPECT_EQ(Challenge("challenges_daily", "daily_story").at("amount"), 0);
    EXPECT_FALSE(Waiting("challenges_daily"));
    // Two reports of the same statistic in one call both count: 1 + 1 = 2.
    Report({{{"id", "s0"}, {"amount", 1}}, {{"id", "s0"}, {"amount", 1}}});

    auto daily = Challenge("challenges_daily", "daily_story");
    // The amount is not cut off at the target: it shows 2 where 1 is enough.
    EXPECT_EQ(daily.at("amount"), 2);
    EXPECT_EQ(daily.at("targetAmount"), 1);
    EXPECT_EQ(daily.at("rewardBundleId"), "Reward_Challenge_DailyStory");
    EXPECT_FALSE(daily.at("isClaimed").as_bool());
    EXPECT_FALSE(daily.contains("labelId"));
    EXPECT_EQ(Challenge("challenges_weekly", "weekly_story").at("amount"), 2);
    EXPECT_EQ(Challenge("challenges_monthly", "monthly_story").at("amount"), 2);
    EXPECT_TRUE(Waiting("challenges_daily"));
    // The weekly challenge has counted the same 2 reports but is not finished by them.
    EXPECT_FALSE(Waiting("challenges_weekly"));

    // Read before the claim, because the player already holds starter items and only the growth
    // matters.
    const auto chips = Uses("Material_PowerUpChip_S");
    const auto gold = backend.Balance(token, "GO");
    auto granted = Claim("daily_story").at("Result").as_array();
    // The list holds the bundle itself and then the chip. The 500 gold is not an entry of its own
    // and shows only in the balance.
    ASSERT_EQ(granted.size(), 2u);
    EXPECT_EQ(granted[0].at("ItemClass"), "prize_bundle");
    EXPECT_EQ(granted[0].at("ItemId"), "Reward_Challenge_DailyStory");
    // The bundle lists its chip twice; the stack grows by both in one grant.
    EXPECT_EQ(granted[1].at("ItemId"), "Material_PowerUpChip_S");
    EXPECT_EQ(granted[1].at("UsesIncrementedBy"), 2);
    EXPECT_EQ(Uses("Material_PowerUpChip_S"), chips + 2);
    EXPECT_EQ(backend.Balance(token, "GO"), gold + 500);
    EXPECT_TRUE(Challenge("challenges_daily", "daily_story").at("isClaimed").as_bool());
    EXPECT_FALSE(Waiting("challenges_daily"));

    // A second claim in the same period is refused and the gold stays as the first one left it.
    EXPECT_EQ(backend.Refusal(Claim("daily_story")), "This challenge reward has already been claimed.");
    EXPECT_EQ(backend.Balance(token, "GO"), gold + 500);
}

TEST_F(Challenges, ADailyChallengeStartsAgainNextDayWhileTheWeekKeepsCounting)
{
    Report({{{"id", "s0"}, {"amount", 1}}});
    Claim("daily_story");
    // The clock starts at 22:13:20 UTC on a Tuesday, so three hours later it is 01:13:20 on
    // Wednesday: a new day in the same week.
    backend.now += 3 * 3600;
    auto daily = Challenge("challenges_daily", "daily_story");
    EXPECT_EQ(daily.at("amount"), 0);
    EXPECT_FALSE(daily.at("isClaimed").as_bool());
    Report({{{"id", "s0"}, {"amount", 1}}});
    EXPECT_EQ(Challenge("challenges_daily", "daily_story").at("amount"), 1);
    // The weekly count holds one report from each day, 1 + 1 = 2, while the daily one began again
    // from 0.
    EXPECT_EQ(Challenge("challenges_weekly", "weekly_story").at("amount"), 2);
    // Yesterday's claim does not block today's.
    EXPECT_FALSE(Claim("daily_story").as_object().contains("ScriptError"));
}

TEST_F(Challenges, LevelAndPartyStatisticsKeepTheirLargestReport)
{
    // s31 keeps its largest report, so 6 followed by 2 stays 6. s26 adds up across calls, 7 + 5 =
    // 12, which shows that the rule depends on the statistic.
    Report({{{"id", "s31"}, {"amount", 6}}, {{"id", "s31"}, {"amount", 2}}, {{"id", "s26"}, {"amount", 7}}});
    Report({{{"id", "s26"}, {"amount", 5}}});
    auto level = Challenge("challenges_achievement", "achievement_level");
    EXPECT_EQ(level.at("amount"), 6);
    EXPECT_EQ(level.at("labelId"), "challenges/achievement.level.label");
    EXPECT_EQ(Challenge("challenges_daily", "daily_enemies").at("amount"), 12);
}

// The profile's statistics page keeps lifetime totals of the wins reported, and the best blitz score, across the
// challenges' periods.
TEST_F(Challenges, TheProfileKeepsLifetimeTotalsOfTheReportedWins)
{
    Report({{{"id", "s0"}, {"amount", 1}}, {{"id", "s1"}, {"amount", 900}}, {{"id", "s11"}, {"amount", 1}}});
    // Forty days is longer than any month, so the daily, weekly and monthly periods have all
    // turned.
    backend.now += 40 * 86400;
    // Signs in again after the jump with the same custom id, which leads to the same player: the
    // totals below include the reports made before it.
    token = backend.Login("achiever");
    Report({{{"id", "s0"}, {"amount", 1}},
            {{"id", "s1"}, {"amount", 300}},
            {{"id", "s10"}, {"amount", 1}},
            {{"id", "s12"}, {"amount", 1}},
            {{"id", "s12"}, {"amount", 1}}});
    const json::array shown{"story_missions", "blitz_points_max", "affinity_missions", "ruridozo_missions",
                            "experience_missions"};
    auto stats = backend.Call("GetStatistics", {{"StatisticNames", shown}}, token);
    ASSERT_TRUE(stats.Ok());
    std::map<std::string, std::int64_t> values;
    for (const auto& row : stats.Value().at("Statistics").as_array())
        values[std::string(row.at("StatisticName").as_string())] = row.at("Value").to_number<std::int64_t>();
    // s0 was reported once on each side of the jump, giving 2 story missions. The blitz score
    // keeps the larger of 900 and 300, and s12, reported twice in one call, gives 2.
    EXPECT_EQ(values, (std::map<std::string, std::int64_t>{{"story_missions", 2},
                                                           {"blitz_points_max", 900},
                                                           {"affinity_missions", 1},
                                                           {"ruridozo_missions", 1},
                                                           {"experience_missions", 2}}));
}

TEST_F(Challenges, UnfinishedClaimsAndHostileArgumentsAreRefused)
{
    Report({{{"id", "s26"}, {"amount", 9}}});
    const auto gold = backend.Balance(token, "GO");
    // Nine reported is short of the target, so the claim must fail and pay nothing.
    EXPECT_EQ(backend.Refusal(Claim("daily_enemies")), "This challenge is not completed yet.");
    EXPECT_FALSE(backend.Refusal(Claim("no_such_challenge")).empty());

    // In order: a missing category, an unknown one, an id of the wrong kind, a list with one good
    // and one bad category, a negative amount, a missing amount, and text in place of a list. One
    // bad category refuses the whole question.
    const std::vector<std::pair<std::string, json::object>> hostile = {
        {"FetchChallenges", {}},
        {"FetchChallenges", {{"challengeCategory", "challenges_yearly"}}},
        {"ClaimChallengeReward", {{"id", 4}}},
        {"IsAnyChallengeInCategoriesCompleted", {{"challengeCategories", {"challenges_daily", "nope"}}}},
        {"UpdateTrackedStatistics", {{"updateRequests", {{{"id", "s0"}, {"amount", -1}}}}}},
        {"UpdateTrackedStatistics", {{"updateRequests", {{{"id", "s0"}}}}}},
        {"UpdateTrackedStatistics", {{"updateRequests", "s0"}}},
    };
    for (const auto& [name, arguments] : hostile)
        EXPECT_FALSE(backend.Refusal(backend.Function(token, name, arguments)).empty())
            << name << " " << json::serialize(arguments);
    // The count of 9 and the gold are as they were before the refused calls.
    EXPECT_EQ(Challenge("challenges_daily", "daily_enemies").at("amount"), 9);
    EXPECT_EQ(backend.Balance(token, "GO"), gold);
}

} // namespace
