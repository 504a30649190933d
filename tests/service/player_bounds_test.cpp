/*
 * Checks the limits on what one player can write or cause others to see: statistics, leaderboard
 * rows, friend links and reward previews. Most tests go through the public calls and compare the
 * exact refusal. Two reach around them, one writing rows straight into the database and one
 * replacing the settings file, to set up states that the calls themselves would not produce.
 */
#include "backend_fixture.h"
#include "test_content_dir.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fstream>

namespace {

namespace json = boost::json;
using tavorin::protocol::ErrorCode;
using tavorin::test::Backend;

// Gives the string ok or the error's message, so one comparison covers both success and the exact
// reason for a refusal.
json::value Update(Backend& backend, const std::string& token, const std::string& name, std::int64_t value)
{
    auto answer = backend.Call("UpdateStatistics",
                               {{"Statistics", json::array{{{"StatisticName", name}, {"Value", value}}}}}, token);
    return answer.Ok() ? json::value("ok") : json::value(answer.Error().message);
}

// Only the statistics that the game defines are written, each within what play can give it.
TEST(PlayerBounds, StatisticsAreTheGamesOwnAndStayInTheirRange)
{
    Backend backend;
    auto token = backend.Login("climber");
    EXPECT_EQ(Update(backend, token, "xpTotalKey", 500), "ok");
    struct Case {
        const char* name;
        std::int64_t value;
        const char* refusal;
    };
    // These run against the 500 stored above, so 499 is the smallest step down. The value -1 gets
    // the range message rather than the one about going down, so the range is judged first. 256 is
    // one above the limit of 255.
    for (const auto& [name, value, refusal] : {
             Case{"padding0001", 1, "the game keeps no statistic padding0001"},
             Case{"xpTotalKey", 499, "statistic xpTotalKey never goes down"},
             Case{"xpTotalKey", -1, "argument Value must be from 0 to 2147483647"},
             Case{"SupportCharacterId", 256, "argument Value must be from 0 to 255"},
         })
        EXPECT_EQ(Update(backend, token, name, value), refusal) << name;
    // Sending the stored value again is accepted: the rule forbids only a decrease.
    EXPECT_EQ(Update(backend, token, "xpTotalKey", 500), "ok");

    // An undefined name in the list is left out of the answer without an error, whereas asking for
    // its leaderboard is refused.
    auto stats = backend.Call("GetStatistics", {{"StatisticNames", {"xpTotalKey", "padding0001"}}}, token).Value();
    ASSERT_EQ(stats.at("Statistics").as_array().size(), 1u);
    EXPECT_EQ(stats.at("Statistics").at(0).at("Value"), 500);
    EXPECT_TRUE(backend.Call("GetLeaderboard", {{"StatisticName", "padding0001"}}, token)
                    .Error()
                    .Is(ErrorCode::InvalidArguments));
}

// A statistic left in the database from before the list (or written by hand) never reaches another player's
// screen, and a row carries statistics only when the caller asks for them.
TEST(PlayerBounds, RowsCarryOnlyAskedForDefinedStatistics)
{
    Backend backend;
    auto token = backend.Login("viewer");
    auto bloated = backend.Login("bloated");
    auto bloatedId = backend.PlayerId(bloated);
    // High enough to put this player first, so that the request for a single row below returns
    // this one, and still within the statistic's limit of 2147483647.
    Update(backend, bloated, "xpTotalKey", 2000000000);
    {
        // Opens the database file directly, since UpdateStatistics would refuse these names. The
        // block closes this second connection before the backend is called again.
        SQLite::Database raw((backend.dir / "tavorin.db").string(), SQLite::OPEN_READWRITE);
        for (int i = 0; i < 50; ++i)
            raw.exec(
                fmt::format("INSERT INTO statistics(player_id, name, value) VALUES('{}', 'junk{}', 1)", bloatedId, i));
    }
    // Used for both the leaderboard and the profile, so the two are held to the same filter.
    const json::object asked{{"ShowDisplayName", true}, {"ShowStatistics", true}, {"ShowAvatarUrl", true}};
    auto top =
        backend
            .Call("GetLeaderboard",
                  {{"StatisticName", "xpTotalKey"}, {"MaxResultsCount", 1}, {"ProfileConstraints", asked}}, token)
            .Value();
    const auto& row = top.at("Leaderboard").at(0);
    ASSERT_EQ(row.at("PlayerId").as_string(), bloatedId);
    const auto& statistics = row.at("Profile").at("Statistics").as_array();
    // The player has 51 rows in the table, the 50 junk ones and xpTotalKey, and only the defined
    // one comes out.
    ASSERT_EQ(statistics.size(), 1u);
    EXPECT_EQ(statistics[0].at("Name"), "xpTotalKey");

    auto bare =
        backend.Call("GetLeaderboard", {{"StatisticName", "xpTotalKey"}, {"MaxResultsCount", 1}}, token).Value();
    // Without constraints the Statistics array is still present but empty, so a reader need not
    // test for the field.
    EXPECT_TRUE(bare.at("Leaderboard").at(0).at("Profile").at("Statistics").as_array().empty());
    // Reading the player directly must filter the rows just as the leaderboard does.
    auto profile = backend.Call("GetPlayerProfile", {{"PlayerId", bloatedId}, {"ProfileConstraints", asked}}, token);
    EXPECT_EQ(profile.Value().at("PlayerProfile").at("Statistics").as_array().size(), 1u);
}

// "AddFriend" links two players at once only with the other's pending request, or for a developer.
TEST(PlayerBounds, AddFriendNeedsTheOthersRequestOrADeveloper)
{
    Backend backend;
    auto alice = backend.Login("alice");
    auto bob = backend.Login("bob");
    auto carol = backend.Login("carol");
    auto aliceId = backend.PlayerId(alice);
    auto bobId = backend.PlayerId(bob);
    auto carolId = backend.PlayerId(carol);
    EXPECT_EQ(backend.Refusal(backend.Function(alice, "AddFriend", {{"FriendId", bobId}})),
              "This player has not asked to be your friend.");
    // The direct call is held to the same rule as the server function of the same name, but
    // refuses with an error code instead of a message in the answer.
    EXPECT_TRUE(backend.Call("AddFriend", {{"FriendPlayerId", bobId}}, alice).Error().Is(ErrorCode::InvalidRequest));

    // The request goes from bob to alice, so it is alice whose AddFriend it permits.
    backend.Function(bob, "SendFriendRequest",
                     {{"FriendId", aliceId},
                      {"RequesterTag", "Requester|Acquaintance"},
                      {"RequesteeTag", "Requestee|Acquaintance"}});
    // The one who asked cannot use his own request to force the link.
    backend.Refusal(backend.Function(bob, "AddFriend", {{"FriendId", aliceId}}));
    // The same call that was refused at the start now succeeds, because bob's request is pending.
    EXPECT_TRUE(backend.Function(alice, "AddFriend", {{"FriendId", bobId}}).at("Result").at("Added").as_bool());

    {
        // Starts from the title's own settings and changes only Developers, so everything else
        // behaves as it did before.
        std::ifstream defaults(std::filesystem::path(TAVORIN_CONTENT_DIR) / "title" / "settings.json");
        auto settings = json::parse(std::string(std::istreambuf_iterator<char>(defaults), {})).as_object();
        settings["Developers"] = json::array{carolId};
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before Open runs.
        std::ofstream(backend.dir / "settings.json") << json::serialize(settings);
    }
    // Carol becomes a developer only after the backend is opened again with the new settings. The
    // tokens from before are still used afterwards, so sessions must outlast it.
    backend.Open();
    // Nobody has sent carol a request: her place in Developers alone permits both this link and
    // the direct call below.
    EXPECT_TRUE(backend.Function(carol, "AddFriend", {{"FriendId", aliceId}}).at("Result").at("Added").as_bool());
    EXPECT_TRUE(backend.Call("AddFriend", {{"FriendPlayerId", bobId}}, carol).Ok());
}

// The client names the bundle it previews: only one that a level or a dungeon pays out is ever granted.
TEST(PlayerBounds, OnlyBundlesThatBattlesPayOutArePreviewed)
{
    Backend backend;
    auto token = backend.Login("bundler");
    // One bundle paid by a campaign level and one by a dungeon. Both are asked for with the type
    // Campaign, so the type does not have to match the bundle's source.
    for (const char* bundle : {"Reward_Campaign_101", "Reward_Dungeon_Exp_Hard"}) {
        auto preview = backend.Function(token, "PreviewReward", {{"ItemIds", {bundle}}, {"RewardType", "Campaign"}});
        EXPECT_TRUE(preview.as_object().contains("Result")) << bundle;
    }
    auto pool = backend.Call("ExecuteFunction",
                             {{"FunctionName", "PreviewReward"},
                              {"FunctionParameter", {{"ItemIds", {"Gacha_Pool_Hero"}}, {"RewardType", "Campaign"}}}},
                             token);
    // The call itself succeeds and the refusal travels inside its value, which is why Value() is
    // read here and not Error().
    EXPECT_EQ(backend.Refusal(pool.Value()), "no level or dungeon pays out the bundle Gacha_Pool_Hero");
}

} // namespace
