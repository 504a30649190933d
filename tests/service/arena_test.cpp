/*
 * Drives the arena through the service's script functions: fights are settled with
 * UpdatePlayerArenaMMR and the record is read back with GetUserArenaDetails and GetStatistics. The
 * rating step is also checked directly as a plain function of two ratings and a result. The
 * fixture signs in a player and a rival on a fresh backend for each test, so both begin at 1000
 * and the expected numbers follow from the fights of that test alone.
 */
#include "backend_fixture.h"
#include "service/functions/competitive/arena.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

namespace json = boost::json;
using tavorin::service::functions::ArenaRatingChange;

// The order of the members matters: they are initialised from top to bottom, the tokens need the
// backend and the ids need the tokens.
struct Arena : ::testing::Test {
    tavorin::test::Backend backend;
    std::string token = backend.Login("arena-player");
    std::string rival = backend.Login("arena-rival");
    std::string playerId = backend.PlayerId(token);
    std::string rivalId = backend.PlayerId(rival);

    // The question is asked in the player's session whoever it is about, so it also shows the
    // rival's record as another player sees it.
    json::value Details(const std::string& who)
    {
        return backend.Function(token, "GetUserArenaDetails", {{"PlayFabId", who}}).at("Result");
    }
    // The session and the player named in the arguments are separate, so a test can make them
    // disagree. The whole answer is returned, without taking out Result, because a refused fight
    // has none.
    json::value Fight(const std::string& caller, const std::string& self, const std::string& opponent, bool won,
                      std::int64_t damage = 5000)
    {
        return backend.Function(
            caller, "UpdatePlayerArenaMMR",
            {{"PlayerPlayFabId", self}, {"OpponentPlayFabId", opponent}, {"HasWon", won}, {"MaxDamage", damage}});
    }
};

TEST(ArenaRating, FavoursTheUnderdogAndNeverStandsStill)
{
    struct Case {
        std::int64_t rating, opponent;
        bool won;
        std::int64_t change;
    };
    // The numbers fit an Elo step of 32. At 1000 against 1400 the expected score is 1/11, so a win
    // earns 32 * 10/11 = 29 and the favourite's win only 32 * 1/11 = 3, rounded. At 3000 against 0
    // the step would round to 0, but it is held at 1 or -1.
    for (const auto& [rating, opponent, won, change] :
         {Case{1000, 1000, true, 16}, Case{1000, 1000, false, -16}, Case{1000, 1400, true, 29},
          Case{1400, 1000, true, 3}, Case{1400, 1000, false, -29}, Case{3000, 0, true, 1}, Case{0, 3000, false, -1}})
        EXPECT_EQ(ArenaRatingChange(rating, opponent, won), change) << rating << " vs " << opponent << " won " << won;
}

TEST_F(Arena, ANewPlayerStandsAtTheStartingRating)
{
    auto details = Details(playerId);
    EXPECT_EQ(details.at("playFabId").as_string(), playerId);
    EXPECT_EQ(details.at("mmrMonthly").as_int64(), 1000);
    EXPECT_EQ(details.at("mmrWeekly").as_int64(), 1000);
    EXPECT_EQ(details.at("winStreak").as_int64(), 0);
    EXPECT_FALSE(backend.Refusal(backend.Function(token, "GetUserArenaDetails", {{"PlayFabId", "nobody"}})).empty());
}

TEST_F(Arena, FightsMoveTheRatingsAndTallyTheRecord)
{
    auto first = Fight(token, playerId, rivalId, true, 4000).at("Result");
    EXPECT_EQ(first.at("CurrentGainedMMR").as_int64(), 16);
    EXPECT_EQ(first.at("CurrentMMRMonthly").as_int64(), 1016);
    EXPECT_EQ(first.at("CurrentMMRWeekly").as_int64(), 1016);
    EXPECT_EQ(first.at("CurrentWinStreak").as_int64(), 1);

    // A bot fight names the player himself and is fought at his own rating.
    auto second = Fight(token, playerId, playerId, true, 9000).at("Result");
    // Both sides stand at 1016, so the win is again worth 16 and the rating becomes 1032.
    EXPECT_EQ(second.at("CurrentGainedMMR").as_int64(), 16);
    EXPECT_EQ(second.at("CurrentWinStreak").as_int64(), 2);

    auto third = Fight(token, playerId, rivalId, false, 1000).at("Result");
    // The loss is fought at 1032 against 1000. Its exact size is left open here, but the new
    // rating must be 1032 plus the reported change, which is negative.
    EXPECT_LT(third.at("CurrentGainedMMR").as_int64(), 0);
    EXPECT_EQ(third.at("CurrentMMRMonthly").as_int64(), 1032 + third.at("CurrentGainedMMR").as_int64());
    EXPECT_EQ(third.at("CurrentWinStreak").as_int64(), 0);
    // The current streak falls to 0 with the loss while the best one stays at 2. The damage below
    // works the same way: 9000 from the second fight outlives the 1000 of the third.
    EXPECT_EQ(third.at("CurrentWinStreakHistorical").as_int64(), 2);
    EXPECT_EQ(third.at("CurrentBattles").as_int64(), 3);
    EXPECT_EQ(third.at("CurrentWins").as_int64(), 2);
    EXPECT_EQ(third.at("CurrentLosses").as_int64(), 1);
    EXPECT_EQ(third.at("CurrentMaxDamage").as_int64(), 9000);

    // The record reads back, and the opponent's own rating was not touched.
    auto details = Details(playerId);
    EXPECT_EQ(details.at("mmrMonthly").as_int64(), third.at("CurrentMMRMonthly").as_int64());
    EXPECT_EQ(details.at("winStreakHistorical").as_int64(), 2);
    EXPECT_EQ(Details(rivalId).at("mmrMonthly").as_int64(), 1000);

    // The profile's statistics page reads the same record under its own names.
    const json::array shown{"pvp_battles", "pvp_wins", "pvp_losses", "pvp_streak", "pvp_damage_max"};
    auto stats = backend.Call("GetStatistics", {{"StatisticNames", shown}}, token);
    ASSERT_TRUE(stats.Ok());
    std::map<std::string, std::int64_t> values;
    for (const auto& row : stats.Value().at("Statistics").as_array())
        values[std::string(row.at("StatisticName").as_string())] = row.at("Value").to_number<std::int64_t>();
    // Comparing the whole map also catches a missing or an extra row. pvp_streak is the best
    // streak, 2, and not the current one, which is 0 by now.
    EXPECT_EQ(
        values,
        (std::map<std::string, std::int64_t>{
            {"pvp_battles", 3}, {"pvp_wins", 2}, {"pvp_losses", 1}, {"pvp_streak", 2}, {"pvp_damage_max", 9000}}));
}

TEST_F(Arena, APlayerSettlesOnlyHisOwnFights)
{
    // Three refusals: a session settling a fight in the rival's name, an opponent who does not
    // exist, and negative damage. Each claims a win, so a fight that slipped through would lift a
    // rating above 1000.
    EXPECT_FALSE(backend.Refusal(Fight(token, rivalId, playerId, true)).empty());
    EXPECT_FALSE(backend.Refusal(Fight(token, playerId, "nobody", true)).empty());
    EXPECT_FALSE(backend.Refusal(Fight(token, playerId, rivalId, true, -5)).empty());
    // Nothing of a refused fight was kept.
    EXPECT_EQ(Details(playerId).at("mmrMonthly").as_int64(), 1000);
    // The game cannot write the ratings itself.
    EXPECT_FALSE(backend
                     .Call("UpdateStatistics",
                           {{"Statistics", {{{"StatisticName", "ArenaMMR_Monthly"}, {"Value", 5000}}}}}, token)
                     .Ok());
}

} // namespace
