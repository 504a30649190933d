/*
 * Checks which dungeons the server lists on a given weekday and how their passes are spent and
 * regrow. The tests move the fixture's clock through backend.now instead of waiting, so an
 * expected list or balance belongs to the moment set before it. The first test carries a reward id
 * from a dungeon record into a preview call; the second empties a balance, then lets time refill
 * part of it.
 */
#include "backend_fixture.h"

namespace {

namespace json = boost::json;
using tavorin::test::Backend;

// Read as Unix seconds this is day 19675, 22:13:20 UTC. Day 0 was a Thursday and 19675 mod 7 is 5,
// so it is a Tuesday; five days more give Sunday.
constexpr std::int64_t tuesday = 1'700'000'000;
constexpr std::int64_t day = 86400;

TEST(Dungeons, TodaysDungeonsFollowTheWeekdaySchedule)
{
    Backend backend;
    auto token = backend.Login("delver");
    auto names = [&] {
        auto result = backend.Function(token, "RetrieveDungeonData").at("Result");
        std::vector<std::string> found;
        for (const auto& type : result.at("Affinity").as_array())
            found.emplace_back(type.at("Easy").at("DungeonName").as_string());
        for (const char* always : {"RuridozoRush", "Exp"})
            for (const char* difficulty : {"Easy", "Normal", "Hard", "Extreme"})
                EXPECT_FALSE(result.at(always).at(difficulty).at("LevelData").as_string().empty());
        return found;
    };
    EXPECT_EQ(names(), std::vector<std::string>{"Tide Caverns"});
    backend.now = tuesday + 5 * day;
    // The lambda holds token by reference, so its next call uses this new login.
    token = backend.Login("delver");
    EXPECT_EQ(names(), (std::vector<std::string>{"Ember Hollow", "Tide Caverns", "Whispering Grove"}));

    auto record = backend.Function(token, "RetrieveDungeonData").at("Result").at("Exp").at("Hard");
    EXPECT_EQ(record.at("KeyObject").as_string(), "ExpMissionPass");
    EXPECT_EQ(record.at("KeyCost").as_int64(), 1);
    EXPECT_EQ(record.at("Schedule").as_string(), "All");
    // The affinity dungeons' records spell their type and days as the backend always has, Monday first.
    const auto affinity = backend.Function(token, "RetrieveDungeonData").at("Result").at("Affinity").as_array();
    // Tuesday stands only in the second entry, which is why the first list had one name, while
    // Sunday stands in all three.
    const std::vector<std::string> days = {"Monday,Thursday,Sunday", "Tuesday,Friday,Sunday",
                                           "Wednesday,Saturday,Sunday"};
    // Stops the test on a size mismatch, since the loop indexes both lists unchecked.
    ASSERT_EQ(affinity.size(), days.size());
    for (std::size_t i = 0; i < days.size(); ++i) {
        EXPECT_EQ(affinity[i].at("Hard").at("DungeonType").as_string(), "Affinity");
        EXPECT_EQ(affinity[i].at("Hard").at("Schedule").as_string(), days[i]);
    }
    EXPECT_EQ(affinity[0].at("Easy").at("LevelData").as_string(), "level.dungeon.ember.easy");
    // The reward id is what the battle previews with reward type DailyMissions.
    auto preview = backend.Function(token, "PreviewReward",
                                    {{"ItemIds", {record.at("RewardID")}}, {"RewardType", "DailyMissions"}});
    EXPECT_EQ(preview.at("Result").at("Experience").as_int64(), 90);
}

TEST(Dungeons, PassesAreSpentOrRefusedWithAMessage)
{
    Backend backend;
    auto token = backend.Login("runner");
    backend.Function(token, "GrantInitialItems");
    // The loop below spends exactly this many, so the sixth call is the refused one.
    ASSERT_EQ(backend.Balance(token, "EP"), 5);
    for (int start = 0; start < 5; ++start) {
        auto spent = backend.Function(token, "ConsumeDungeonPasses", {{"Type", "ExpMissionPass"}});
        EXPECT_FALSE(spent.as_object().contains("ScriptError"));
    }
    EXPECT_EQ(backend.Balance(token, "EP"), 0);
    EXPECT_EQ(backend.Refusal(backend.Function(token, "ConsumeDungeonPasses", {{"Type", "ExpMissionPass"}})),
              "You do not have enough passes.");
    EXPECT_EQ(backend.Balance(token, "EP"), 0);
    // Passes come back over time up to the five the game shows as full.
    backend.now += 4 * 3600;
    // Four hours bring one pass back, and reading the balance is enough to see it.
    EXPECT_EQ(backend.Balance(token, "EP"), 1);

    for (const json::object& hostile : {json::object{{"Type", "EP"}}, json::object{{"Type", 3}}, json::object{},
                                        json::object{{"Type", std::string(5000, 'x')}}})
        backend.Refusal(backend.Function(token, "ConsumeDungeonPasses", hostile));
    EXPECT_EQ(backend.Balance(token, "AP"), 5);
}

} // namespace
