/*
 * Checks the server's developer functions through the Backend fixture: calls go in by name with a
 * session token, and the tests read back the JSON answer or a balance. Such a call succeeds only
 * after TurnDeveloperFunctionsOn has restarted the service, so the first test tries the whole
 * table before and after that step. State carries over between calls within a test, so order
 * matters: passes are granted before one is spent, and challenges are finished before a reward is
 * claimed.
 */
#include "backend_fixture.h"

#include <array>
#include <fstream>
#include <iterator>

namespace {

namespace json = boost::json;
using tavorin::test::Backend;

json::object DefaultSettings()
{
    std::ifstream file(std::filesystem::path(TAVORIN_CONTENT_DIR) / "title" / "settings.json");
    // The empty braces make a default iterator, which marks the end of the stream. A missing file
    // raises nothing on opening; it reads as empty text, and the parse then throws.
    return json::parse(std::string(std::istreambuf_iterator<char>(file), {})).as_object();
}

/// Restarts the service with its developer functions on.
void TurnDeveloperFunctionsOn(Backend& backend)
{
    auto settings = DefaultSettings();
    settings["DeveloperFunctions"] = true;
    // The stream is a temporary, so it is flushed and closed at the end of this statement and Open
    // finds the whole file. Starting from the shipped settings changes only this one key.
    std::ofstream(backend.dir / "settings.json") << json::serialize(settings);
    backend.Open();
}

std::vector<std::string> ItemIds(const json::value& granted)
{
    // Order and duplicates are kept, so callers can compare whole lists. An answer without Result
    // makes at() throw, so an empty list means the call was answered with nothing granted.
    std::vector<std::string> ids;
    for (const auto& item : granted.at("Result").as_array())
        ids.emplace_back(item.at("ItemId").as_string());
    return ids;
}

const std::vector<std::pair<std::string, json::object>> debugFunctions{
    {"AddRuridozo", {{"qty", 500}}},
    {"AddGMConsumableMaterials", {}},
    {"AddGMFragments", {{"Type", 0}}},
    {"AddAllAccessories", {}},
    {"AddAllWeapons", {}},
    {"UpdateCurrentDungeon", {{"Day", "Friday"}}},
    {"FinishAllChallengesAndAchievements", {{"secretKey", "q7m2xk4d"}}},
    {"ResetAllChallengesAndAchievements", {{"secretKey", "v3n8tp6a"}}},
};

// They give things for free: a server whose settings leave them off refuses every one and changes nothing.
TEST(DeveloperFunctions, RefusedUnlessTheSettingsTurnThemOn)
{
    Backend backend;
    auto token = backend.Login("tester");
    backend.Function(token, "GrantInitialItems");
    const auto rerozode = backend.Balance(token, "EM");
    for (const auto& [name, arguments] : debugFunctions)
        EXPECT_EQ(backend.Refusal(backend.Function(token, name, arguments)),
                  "developer functions are turned off on this server")
            << name;
    EXPECT_EQ(backend.Balance(token, "EM"), rerozode);

    // The token from before the restart is used again below, so the login has to outlive it.
    TurnDeveloperFunctionsOn(backend);
    for (const auto& [name, arguments] : debugFunctions)
        EXPECT_TRUE(backend.Function(token, name, arguments).as_object().contains("Result")) << name;
    // Exactly 500 more, the quantity in the table: the refused round added nothing, and no other
    // function in the table changes this balance, finishing the challenges included.
    EXPECT_EQ(backend.Balance(token, "EM"), rerozode + 500);
}

TEST(DeveloperFunctions, GrantsGiveEachKindOfItemOnly)
{
    Backend backend;
    TurnDeveloperFunctionsOn(backend);
    auto token = backend.Login("collector");

    auto materials = backend.Function(token, "AddGMConsumableMaterials");
    const auto materialIds = ItemIds(materials);
    // This find also proves the list is not empty; without it the loops below would pass on no
    // items at all.
    EXPECT_NE(std::ranges::find(materialIds, "Material_RankUpChip"), materialIds.end());
    for (const auto& id : materialIds)
        EXPECT_TRUE(id.starts_with("Material_")) << id;
    for (const auto& item : materials.at("Result").as_array()) {
        EXPECT_EQ(item.at("ItemClass").as_string(), "consumable");
        EXPECT_EQ(item.at("UsesIncrementedBy").as_int64(), 50);
    }

    // The heroes' own fragments; no hero of the title wears another skin family yet.
    const auto fragments = ItemIds(backend.Function(token, "AddGMFragments", {{"Type", 0}}));
    EXPECT_EQ(fragments.size(), 10u);
    EXPECT_NE(std::ranges::find(fragments, "Fragment_Aster"), fragments.end());
    // Type 4 is accepted and grants nothing, while 5 is refused, which pins the upper end of the
    // range.
    EXPECT_TRUE(ItemIds(backend.Function(token, "AddGMFragments", {{"Type", 4}})).empty());
    backend.Refusal(backend.Function(token, "AddGMFragments", {{"Type", 5}}));

    auto weapons = backend.Function(token, "AddAllWeapons");
    // Comparing the whole list pins the count as well, so a second weapon in the content fails
    // here.
    EXPECT_EQ(ItemIds(weapons), std::vector<std::string>{"Weapon_IronBlade"});
    // New gear starts as the game reads it, with its experience.
    EXPECT_EQ(weapons.at("Result").at(0).at("CustomData").at("xpTotalKey").as_string(), "0");
    EXPECT_EQ(ItemIds(backend.Function(token, "AddAllAccessories")), std::vector<std::string>{"Accessory_OakCharm"});

    backend.Refusal(backend.Function(token, "AddRuridozo", {{"qty", -5}}));
}

// The chosen weekday stays the player's: the dungeon list and the passes follow it, other players keep the
// server's day. The fixture's clock stands on a Tuesday, whose one affinity dungeon is the Tide Caverns.
TEST(DeveloperFunctions, ChosenWeekdayDecidesTheDungeons)
{
    Backend backend;
    TurnDeveloperFunctionsOn(backend);
    auto token = backend.Login("delver");
    auto other = backend.Login("bystander");
    auto affinity = [&](const json::value& dungeons) {
        std::vector<std::string> names;
        for (const auto& type : dungeons.at("Affinity").as_array())
            names.emplace_back(type.at("Easy").at("DungeonName").as_string());
        return names;
    };
    // Sunday opens all three dungeons against Tuesday's one, so a choice that was ignored shows in
    // the list.
    const std::vector<std::string> sunday{"Ember Hollow", "Tide Caverns", "Whispering Grove"};
    auto chosen = backend.Function(token, "UpdateCurrentDungeon", {{"Day", "Sunday"}});
    EXPECT_EQ(affinity(chosen.at("Result")), sunday);
    EXPECT_EQ(affinity(backend.Function(token, "RetrieveDungeonData").at("Result")), sunday);
    // Asked after the choice was made, so a weekday stored for the whole server would show up
    // here.
    EXPECT_EQ(affinity(backend.Function(other, "RetrieveDungeonData").at("Result")),
              std::vector<std::string>{"Tide Caverns"});
    backend.Function(token, "GrantInitialItems");
    EXPECT_FALSE(backend.Function(token, "ConsumeDungeonPasses", {{"Type", "AffinityMissionPass"}})
                     .as_object()
                     .contains("ScriptError"));

    backend.Refusal(backend.Function(token, "UpdateCurrentDungeon", {{"Day", "Someday"}}));
}

// Each challenge function has a key of its own; the finish makes every challenge and achievement of the running
// periods claimable, and the reset takes their progress back to nothing.
TEST(DeveloperFunctions, ChallengeFunctionsNeedTheirOwnKeyAndMoveEveryRunningChallenge)
{
    Backend backend;
    TurnDeveloperFunctionsOn(backend);
    auto token = backend.Login("achiever");
    // Each call sends the other function's key, so a check that took either key would fail. The
    // zero amounts listed next also show that the refused finish moved nothing.
    backend.Refusal(backend.Function(token, "FinishAllChallengesAndAchievements", {{"secretKey", "v3n8tp6a"}}));
    backend.Refusal(backend.Function(token, "ResetAllChallengesAndAchievements", {{"secretKey", "q7m2xk4d"}}));

    constexpr std::array categories{"challenges_daily", "challenges_weekly", "challenges_monthly",
                                    "challenges_achievement"};
    // Calls `check(amount, target)` for every listed challenge; returns how many there are.
    auto each = [&](auto check) {
        std::int64_t count = 0;
        for (const char* category : categories) {
            const auto list = backend.Function(token, "FetchChallenges", {{"challengeCategory", category}});
            for (const auto& row : list.at("Result").as_array()) {
                check(row.at("amount").as_int64(), row.at("targetAmount").as_int64());
                ++count;
            }
        }
        return count;
    };
    const auto listed = each([](std::int64_t amount, std::int64_t) { EXPECT_EQ(amount, 0); });
    // With no rows the checks in the later passes would never run, and they would pass without
    // testing anything.
    ASSERT_GT(listed, 0);

    auto finished = backend.Function(token, "FinishAllChallengesAndAchievements", {{"secretKey", "q7m2xk4d"}});
    EXPECT_GT(finished.at("Result").at("Statistics").as_int64(), 0);
    each([](std::int64_t amount, std::int64_t target) { EXPECT_GE(amount, target); });
    EXPECT_FALSE(
        backend.Function(token, "ClaimChallengeReward", {{"id", "daily_story"}}).as_object().contains("ScriptError"));

    auto reset = backend.Function(token, "ResetAllChallengesAndAchievements", {{"secretKey", "v3n8tp6a"}});
    EXPECT_GT(reset.at("Result").at("Statistics").as_int64(), 0);
    each([](std::int64_t amount, std::int64_t) { EXPECT_EQ(amount, 0); });
}

} // namespace
