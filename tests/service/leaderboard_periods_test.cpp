#include "backend_fixture.h"
#include "rules/leaderboard_periods.h"
#include "service/functions/competitive/leaderboard_rewards.h"

#include <gtest/gtest.h>

namespace {

namespace json = boost::json;
using tavorin::rules::NextReset;
using tavorin::rules::PeriodStart;
using tavorin::rules::PeriodVersion;
using tavorin::rules::ResetPeriod;

constexpr std::int64_t day = 86400;

// Days, weeks from Monday and calendar months, in universal time, across a month's, a leap day's and a
// year's end.
TEST(LeaderboardPeriods, EndAtMidnightMondayAndTheFirstOfTheMonth)
{
    struct Case {
        ResetPeriod period;
        std::int64_t at;
        std::int64_t next;
    };
    for (const auto& [period, at, next] : {
             Case{ResetPeriod::Daily, 1'700'000'000, 1'700'006'400},   // Tue 14 Nov 2023 22:13 -> 15 Nov
             Case{ResetPeriod::Weekly, 1'700'000'000, 1'700'438'400},  // -> Mon 20 Nov 2023
             Case{ResetPeriod::Weekly, 1'700'438'400, 1'701'043'200},  // a Monday's first second -> next Monday
             Case{ResetPeriod::Monthly, 1'700'000'000, 1'701'388'800}, // -> 1 Dec 2023
             Case{ResetPeriod::Monthly, 1'704'067'199, 1'704'067'200}, // 31 Dec 2023 23:59:59 -> 1 Jan 2024
             Case{ResetPeriod::Monthly, 1'709'164'800, 1'709'251'200}, // 29 Feb 2024 -> 1 Mar 2024
         }) {
        EXPECT_EQ(NextReset(period, at), next) << at;
        const auto version = PeriodVersion(period, at);
        EXPECT_LE(PeriodStart(period, version), at);
        EXPECT_EQ(PeriodVersion(period, next), version + 1) << at;
        EXPECT_EQ(PeriodStart(period, version + 1), next);
    }
    EXPECT_EQ(NextReset(ResetPeriod::Never, 1'700'000'000), std::nullopt);
    EXPECT_EQ(PeriodVersion(ResetPeriod::Never, 1'700'000'000), 0);
}

// A gift names its place and its board's period by the period's first day.
TEST(LeaderboardPeriods, AGiftNamesItsPlaceAndPeriod)
{
    using tavorin::service::StatisticDefinition;
    using tavorin::service::functions::RewardMessage;
    const StatisticDefinition weekly{"BlitzRaidScore_Weekly", 0, 2147483647, false, false, ResetPeriod::Weekly};
    const StatisticDefinition monthly{"ArenaMMR_Monthly", 0, 2147483647, false, true, ResetPeriod::Monthly};
    EXPECT_EQ(RewardMessage(weekly, PeriodVersion(ResetPeriod::Weekly, 1'700'000'000), 2),
              "3rd place on the weekly Blitz Raid board from 13 Nov 2023.");
    EXPECT_EQ(RewardMessage(monthly, PeriodVersion(ResetPeriod::Monthly, 1'700'000'000), 10),
              "11th place on the monthly Arena board of November 2023.");
}

struct Boards : ::testing::Test {
    tavorin::test::Backend backend;
    std::string token = backend.Login("board-player");
    std::string rival = backend.Login("board-rival");
    std::string playerId = backend.PlayerId(token);
    std::string rivalId = backend.PlayerId(rival);

    /// Moves the clock; the sessions it outlasts are opened again.
    void Pass(std::int64_t seconds)
    {
        backend.now += seconds;
        token = backend.Login("board-player");
        rival = backend.Login("board-rival");
    }
    void Write(const std::string& who, const std::string& name, std::int64_t value)
    {
        auto answer = backend.Call("UpdateStatistics",
                                   {{"Statistics", json::array{{{"StatisticName", name}, {"Value", value}}}}}, who);
        ASSERT_TRUE(answer.Ok()) << answer.Error().message;
    }
    json::object Board(const std::string& name, std::optional<std::int64_t> version = std::nullopt)
    {
        json::object arguments{{"StatisticName", name}, {"MaxResultsCount", 100}};
        if (version)
            arguments["Version"] = *version;
        auto answer = backend.Call("GetLeaderboard", arguments, token);
        EXPECT_TRUE(answer.Ok()) << (answer.Ok() ? "" : answer.Error().message);
        return answer.Ok() ? answer.Value().as_object() : json::object{};
    }
    std::int64_t ValueOf(const json::object& board, const std::string& who)
    {
        for (const auto& row : board.at("Leaderboard").as_array())
            if (row.at("PlayerId").as_string() == who)
                return row.at("StatValue").as_int64();
        return -1;
    }
    std::vector<json::object> Gifts(const std::string& who)
    {
        std::vector<json::object> gifts;
        auto inventory = backend.Call("GetInventory", json::object{}, who).Value();
        for (const auto& item : inventory.at("Inventory").as_array())
            if (item.at("ItemId").as_string().starts_with("Reward_"))
                gifts.push_back(item.as_object());
        return gifts;
    }
};

// The daily board holds the day's last total and starts the next day empty; the weekly one keeps the week's best
// day. The ended day's ranking can still be read by its version.
TEST_F(Boards, EachPeriodStartsEmptyAndTheLastOneCanBeRead)
{
    Write(token, "BlitzRaidScore_Daily", 500);
    Write(token, "BlitzRaidScore_Daily", 300);
    Write(token, "BlitzRaidScore_Weekly", 500);
    Write(token, "BlitzRaidScore_Weekly", 300);
    const auto today = Board("BlitzRaidScore_Daily");
    EXPECT_EQ(ValueOf(today, playerId), 300);
    EXPECT_EQ(ValueOf(Board("BlitzRaidScore_Weekly"), playerId), 500);
    EXPECT_EQ(today.at("NextReset").as_string(), "2023-11-15T00:00:00Z");

    Pass(day);
    const auto tomorrow = Board("BlitzRaidScore_Daily");
    EXPECT_EQ(tomorrow.at("Version").as_int64(), today.at("Version").as_int64() + 1);
    EXPECT_EQ(ValueOf(tomorrow, playerId), 0);
    auto stats = backend.Call("GetStatistics", {{"StatisticNames", json::array{"BlitzRaidScore_Daily"}}}, token);
    EXPECT_TRUE(stats.Value().at("Statistics").as_array().empty());
    EXPECT_EQ(ValueOf(Board("BlitzRaidScore_Weekly"), playerId), 500);
    // The first write of the new day moves the old value aside; the old ranking still holds it.
    Write(token, "BlitzRaidScore_Daily", 40);
    EXPECT_EQ(ValueOf(Board("BlitzRaidScore_Daily"), playerId), 40);
    EXPECT_EQ(ValueOf(Board("BlitzRaidScore_Daily", today.at("Version").as_int64()), playerId), 300);
    const auto ahead = backend.Call(
        "GetLeaderboard",
        {{"StatisticName", "BlitzRaidScore_Daily"}, {"Version", tomorrow.at("Version").as_int64() + 1}}, token);
    EXPECT_FALSE(ahead.Ok());
}

// When a day ends, its reward tiers reach the inboxes of those on its board by final position, once: a second
// look, a restart of the service and another day's settling pay nothing more.
TEST_F(Boards, AnEndedDayPaysItsTiersOnceIntoTheInbox)
{
    backend.Login("board-bystander");
    Write(token, "BlitzRaidScore_Daily", 1250);
    Write(rival, "BlitzRaidScore_Daily", 700);
    EXPECT_TRUE(Gifts(token).empty());

    Pass(day);
    const auto first = Gifts(token);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].at("ItemId").as_string(), "Reward_BlitzRaidScore_Daily_1");
    EXPECT_EQ(first[0].at("CustomData").at("Message").as_string(),
              "1st place on the daily Blitz Raid board of 14 Nov 2023.");
    const auto second = Gifts(rival);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].at("ItemId").as_string(), "Reward_BlitzRaidScore_Daily_2");
    EXPECT_EQ(second[0].at("CustomData").at("Message").as_string(),
              "2nd place on the daily Blitz Raid board of 14 Nov 2023.");
    EXPECT_TRUE(Gifts(backend.Login("board-bystander")).empty());

    backend.Open();
    Pass(day);
    EXPECT_EQ(Gifts(token).size(), 1u);
    EXPECT_EQ(Gifts(rival).size(), 1u);

    const auto before = backend.Balance(token, "GM");
    auto claim = backend.Call("UnlockContainer", {{"ContainerItemInstanceId", first[0].at("ItemInstanceId")}}, token);
    ASSERT_TRUE(claim.Ok()) << claim.Error().message;
    EXPECT_EQ(backend.Balance(token, "GM"), before + 100);
}

// The arena's boards hold the latest rating: one fight writes the same rating to all three, and a new month starts
// the season again from the starting rating, with the seeded players still there to be drawn.
TEST_F(Boards, TheArenaRatingStartsEachMonthAgain)
{
    auto fought =
        backend
            .Function(
                token, "UpdatePlayerArenaMMR",
                {{"PlayerPlayFabId", playerId}, {"OpponentPlayFabId", rivalId}, {"HasWon", true}, {"MaxDamage", 100}})
            .at("Result");
    const auto rating = fought.at("CurrentMMRMonthly").as_int64();
    EXPECT_EQ(fought.at("CurrentMMRWeekly").as_int64(), rating);
    EXPECT_EQ(ValueOf(Board("ArenaMMR_Daily"), playerId), rating);

    Pass(7 * day);
    auto details = backend.Function(token, "GetUserArenaDetails", {{"PlayFabId", playerId}}).at("Result");
    EXPECT_EQ(details.at("mmrWeekly").as_int64(), rating);
    Gifts(token);
    EXPECT_GT(Board("ArenaMMR_Weekly").at("Leaderboard").as_array().front().at("StatValue").as_int64(), 0);

    Pass(30 * day);
    Gifts(token);
    details = backend.Function(token, "GetUserArenaDetails", {{"PlayFabId", playerId}}).at("Result");
    EXPECT_EQ(details.at("mmrMonthly").as_int64(), 1000);
    const auto month = Board("ArenaMMR_Monthly");
    EXPECT_EQ(ValueOf(month, playerId), 0);
    EXPECT_GT(month.at("Leaderboard").as_array().front().at("StatValue").as_int64(), 0);
}

} // namespace
