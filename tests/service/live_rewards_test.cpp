/*
 * Checks the functions that pay a player: reward bundles, revives, codex ranks, region rewards and
 * daily calendars. The tests share a pattern: note a balance, call the function, then compare the
 * answer and the new balance with the expected amount. Repeated or premature claims must leave the
 * balance as it was. Refused compares the inventory before and after a bad call, while SetCampaign
 * and SetHeroXp prepare the progress that a claim depends on.
 */
#include "backend_fixture.h"

#include <map>

namespace {

namespace json = boost::json;
using tavorin::test::Backend;

/// A player with the starter items (two tier 1 heroes), on the fixture's Tuesday.
struct LiveRewards : ::testing::Test {
    // Declared before token, whose initializer logs in through it; members are built in the order
    // of declaration.
    Backend backend;
    std::string token = backend.Login("collector");

    // Runs before each test body, so balances read there already include the starter grant.
    void SetUp() override { backend.Function(token, "GrantInitialItems"); }

    json::value Inventory() { return backend.Call("GetInventory", json::object{}, token).Value(); }
    void SetCampaign(const std::string& campaign)
    {
        // The campaign record is stored as one string of JSON text under campaignDataKey, not as a
        // nested object.
        ASSERT_TRUE(backend.Call("UpdatePlayerData", {{"Data", {{"campaignDataKey", campaign}}}}, token).Ok());
    }
    // Writes the total to each owned instance of the item, as a decimal string. If the player owns
    // none, nothing is written and nothing fails, so a mistyped id shows up only in later
    // expectations.
    void SetHeroXp(std::string_view itemId, int xp)
    {
        // The answer is held in a local because the loop below walks an array inside it; looping
        // over a temporary would leave the references dangling.
        auto inventory = Inventory();
        for (const auto& item : inventory.at("Inventory").as_array())
            if (item.at("ItemId").as_string() == itemId)
                backend.Function(
                    token, "ModifyItemData",
                    {{"ItemInstanceId", item.at("ItemInstanceId")}, {"Data", {{"xpTotalKey", std::to_string(xp)}}}});
    }
    /// A function that must refuse in the form that opens a box, and change nothing.
    std::string Refused(const std::string& name, json::object parameter)
    {
        // The whole answer is compared afterwards, so a change to anything GetInventory reports
        // counts as a side effect, not just a new item.
        auto before = Inventory();
        auto message = backend.Refusal(backend.Function(token, name, parameter));
        EXPECT_EQ(Inventory(), before) << name << " " << json::serialize(parameter);
        return message;
    }
};

// Region 1 with all five of its levels, each finished in few enough turns for three stars. Level
// 102 sits at its limit: 6 turns here are enough, while the 7 turns used in the region test earn
// only two stars.
const char* mastered = R"({"regionDataKey_0":{"regionIDKey":"1",
    "levelListKey_0":{"levelIDKey":"101","turnCountKey":4},"levelListKey_1":{"levelIDKey":"102","turnCountKey":6},
    "levelListKey_2":{"levelIDKey":"103","turnCountKey":5},"levelListKey_3":{"levelIDKey":"104","turnCountKey":3},
    "levelListKey_4":{"levelIDKey":"105","turnCountKey":6}}})";

TEST_F(LiveRewards, GrantRewardPaysTheBundleAndAnswersEvenForAnUnknownOne)
{
    auto gold = backend.Balance(token, "GO");
    // The bundle pays 120 GO and one stack of items. UsesIncrementedBy tells how many uses this
    // grant added, here 2.
    auto answer = backend.Function(token, "GrantReward",
                                   {{"ItemIds", {"Reward_Campaign_101"}},
                                    {"RewardType", "Campaign"},
                                    {"BundleResult", json::object{}},
                                    {"InstanceData", json::object{}}});
    const auto& result = answer.at("Result");
    EXPECT_EQ(result.at("Currencies").at("GO"), 120);
    EXPECT_EQ(backend.Balance(token, "GO"), gold + 120);
    ASSERT_EQ(result.at("Items").as_array().size(), 1u);
    const auto& chip = result.at("Items").at(0).at("InstanceData");
    EXPECT_EQ(chip.at("ItemClass"), "consumable");
    EXPECT_EQ(chip.at("UsesIncrementedBy"), 2);
    EXPECT_FALSE(chip.at("ItemInstanceId").as_string().empty());

    // A blank id is a valid request for a bundle that does not exist: it gives a Result with no
    // items and pays nothing, unlike the malformed arguments in the next test.
    auto empty = backend.Function(token, "GrantReward", {{"ItemIds", {" "}}, {"RewardType", "Campaign"}});
    EXPECT_TRUE(empty.at("Result").at("Items").as_array().empty());
    EXPECT_EQ(backend.Balance(token, "GO"), gold + 120);
}

TEST_F(LiveRewards, GrantRewardRefusesHostileArguments)
{
    // Each entry breaks one rule: no arguments at all, no reward type, an unknown type, a number
    // as the type, a bare string in place of the id list, a number inside the list, and two
    // bundles in one call.
    const std::vector<json::object> hostile = {
        {},
        {{"ItemIds", {"Reward_Campaign_101"}}},
        {{"ItemIds", {"Reward_Campaign_101"}}, {"RewardType", "Jackpot"}},
        {{"ItemIds", {"Reward_Campaign_101"}}, {"RewardType", 0}},
        {{"ItemIds", "Reward_Campaign_101"}, {"RewardType", "Campaign"}},
        {{"ItemIds", {1}}, {"RewardType", "Campaign"}},
        {{"ItemIds", {"Reward_Campaign_101", "Reward_Campaign_102"}}, {"RewardType", "Campaign"}},
    };
    for (const auto& arguments : hostile)
        EXPECT_FALSE(Refused("GrantReward", arguments).empty()) << json::serialize(arguments);
}

TEST_F(LiveRewards, ReviveChargesTheGemPriceOrAnswersNothing)
{
    auto gems = backend.Balance(token, "GM");
    auto answer = backend.Function(token, "CheckRevive");
    EXPECT_EQ(answer.at("Result").at("BalanceChange"), -50);
    EXPECT_EQ(answer.at("Result").at("Balance"), gems - 50);
    // Leaves exactly one gem less than the price. With 200 gems at the start, the revive leaves
    // 150, this call removes 101, and 49 remain against a price of 50.
    backend.Function(token, "RemoveCurrency", {{"VirtualCurrency", "GM"}, {"Amount", gems - 50 - 49}});
    auto shortOf = backend.Function(token, "CheckRevive");
    // Too few gems is an ordinary outcome, so the answer carries neither a Result nor a
    // ScriptError. A caller has to test for Result before reading the balance from it.
    EXPECT_FALSE(shortOf.as_object().contains("Result"));
    EXPECT_FALSE(shortOf.as_object().contains("ScriptError"));
    EXPECT_EQ(backend.Balance(token, "GM"), 49);
}

TEST_F(LiveRewards, CodexRewardIsPaidOncePerReachedRank)
{
    auto gems = backend.Balance(token, "GM");
    auto first = backend.Function(token, "ClaimCodexReward", {{"ItemId", "Hero_Aster"}, {"Tier", 1}});
    EXPECT_EQ(first.at("Result").at("BalanceChange"), 10);
    EXPECT_EQ(backend.Balance(token, "GM"), gems + 10);
    // The claim works without an earlier CheckCodexUpdate: it writes the codex record itself.
    auto codex = backend.Call("GetPlayerData", {{"Keys", {"codexKey"}}}, token).Value();
    auto stored = json::parse(codex.at("Data").at("codexKey").at("Value").as_string());
    EXPECT_EQ(stored.at(0).at("CharacterID"), "Hero_Aster");
    // In TiersUnlocked the key is the rank and the value its state: 1 for reached but not
    // collected, 2 for collected.
    EXPECT_EQ(stored.at(0).at("TiersUnlocked").at("1"), 2);

    // The two refusals have different texts: rank 1 is reached but already paid, rank 2 is not
    // reached while the hero has its starting experience.
    EXPECT_EQ(Refused("ClaimCodexReward", {{"ItemId", "Hero_Aster"}, {"Tier", 1}}),
              "This codex reward has already been claimed.");
    EXPECT_EQ(Refused("ClaimCodexReward", {{"ItemId", "Hero_Aster"}, {"Tier", 2}}),
              "This rank has not been reached yet.");
    SetHeroXp("Hero_Aster", 1000); // level 11: tier 2
    EXPECT_EQ(backend.Function(token, "ClaimCodexReward", {{"ItemId", "Hero_Aster"}, {"Tier", 2}})
                  .at("Result")
                  .at("BalanceChange"),
              10);
    // Two ranks at 10 gems each; the refused claims in between added nothing.
    EXPECT_EQ(backend.Balance(token, "GM"), gems + 20);
}

TEST_F(LiveRewards, CodexUpdateAddsReachedRanksAndKeepsCollectedOnes)
{
    // Reads the stored record afresh on each call. The value is JSON text inside the JSON answer,
    // so it is parsed a second time, then keyed by hero so that the checks do not depend on the
    // order of the entries.
    auto codex = [&] {
        auto data = backend.Call("GetPlayerData", {{"Keys", {"codexKey"}}}, token).Value();
        auto stored = json::parse(data.at("Data").at("codexKey").at("Value").as_string());
        std::map<std::string, json::object> byHero;
        for (const auto& entry : stored.as_array())
            byHero[std::string(entry.at("CharacterID").as_string())] = entry.at("TiersUnlocked").as_object();
        return byHero;
    };
    backend.Function(token, "CheckCodexUpdate");
    auto first = codex();
    EXPECT_EQ(first.size(), 5u);
    EXPECT_EQ(first.at("Hero_Aster"), (json::object{{"1", 1}}));

    // Collects rank 1 before the next update, so that the update meets a state it must not
    // overwrite.
    backend.Function(token, "ClaimCodexReward", {{"ItemId", "Hero_Aster"}, {"Tier", 1}});
    SetHeroXp("Hero_Aster", 1000); // tier 2
    backend.Function(token, "CheckCodexUpdate");
    // The update adds rank 2 as 1 and leaves rank 1 at 2. A record rebuilt from the hero's level
    // alone would show rank 1 as uncollected again. Hero_Bramble gained no experience and so keeps
    // its single rank.
    EXPECT_EQ(codex().at("Hero_Aster"), (json::object{{"1", 2}, {"2", 1}}));
    EXPECT_EQ(codex().at("Hero_Bramble"), (json::object{{"1", 1}}));
}

TEST_F(LiveRewards, CodexRefusesHostileArguments)
{
    // Covers missing fields, wrong types, ranks just outside the range (0 and 7), the largest
    // 64-bit integer, an item that is not a hero, a hero the player lacks and an overlong id. The
    // huge number matters because narrowing it or adding one to it before the range check could
    // turn it into something else.
    const std::vector<json::object> hostile = {
        {},
        {{"ItemId", "Hero_Aster"}},
        {{"ItemId", 7}, {"Tier", 1}},
        {{"ItemId", "Hero_Aster"}, {"Tier", "1"}},
        {{"ItemId", "Hero_Aster"}, {"Tier", 0}},
        {{"ItemId", "Hero_Aster"}, {"Tier", 7}},
        {{"ItemId", "Hero_Aster"}, {"Tier", 9223372036854775807LL}},
        {{"ItemId", "Material_PowerUpChip_S"}, {"Tier", 1}},
        {{"ItemId", "Hero_Vesper"}, {"Tier", 1}}, // not owned
        {{"ItemId", std::string(5000, 'x')}, {"Tier", 1}},
    };
    for (const auto& arguments : hostile)
        EXPECT_FALSE(Refused("ClaimCodexReward", arguments).empty()) << json::serialize(arguments);
}

TEST_F(LiveRewards, RegionRewardNeedsAFullyStarredRegionAndPaysOnce)
{
    auto gems = backend.Balance(token, "GM");
    // Captures token by reference and returns the whole answer, because an unmet condition shows
    // only as an absent Result.
    auto Check = [&](json::value region) {
        return backend.Function(token, "CheckRegionReward", {{"RegionIDKey", std::move(region)}});
    };
    EXPECT_FALSE(Check("1").as_object().contains("Result")) << "no campaign record yet";
    // Each record below replaces the one before, and each falls short in its own way: too many
    // turns, levels left out, or a level id that is not known.
    SetCampaign(R"({"regionDataKey_0":{"regionIDKey":"1",
        "levelListKey_0":{"levelIDKey":"101","turnCountKey":4},"levelListKey_1":{"levelIDKey":"102","turnCountKey":7},
        "levelListKey_2":{"levelIDKey":"103","turnCountKey":5}}})");
    EXPECT_FALSE(Check("1").as_object().contains("Result")) << "two stars on one level, two levels missing";
    SetCampaign(R"({"regionDataKey_0":{"regionIDKey":"1",
        "levelListKey_0":{"levelIDKey":"101","turnCountKey":4},"levelListKey_1":{"levelIDKey":"102","turnCountKey":5},
        "levelListKey_2":{"levelIDKey":"103","turnCountKey":5}}})");
    EXPECT_FALSE(Check("1").as_object().contains("Result")) << "three stars on the first three levels only";
    SetCampaign(R"({"regionDataKey_0":{"regionIDKey":"1","levelListKey_0":{"levelIDKey":"999","turnCountKey":1}}})");
    EXPECT_FALSE(Check("1").as_object().contains("Result")) << "a level the title does not have";
    SetCampaign(mastered);
    // Region 2 has no entry in the record, so finishing region 1 does not pay for it.
    EXPECT_FALSE(Check("2").as_object().contains("Result"));
    // One check covers all the attempts above: none of them paid anything.
    EXPECT_EQ(backend.Balance(token, "GM"), gems);

    auto paid = Check("1");
    EXPECT_EQ(paid.at("Result").at("Currencies").at("GM"), 50);
    EXPECT_EQ(backend.Balance(token, "GM"), gems + 50);
    // A second claim is answered like an unmet condition, with neither Result nor ScriptError, and
    // the balance stays at one payment of 50.
    auto again = Check("1");
    EXPECT_FALSE(again.as_object().contains("Result"));
    EXPECT_FALSE(again.as_object().contains("ScriptError"));
    EXPECT_EQ(backend.Balance(token, "GM"), gems + 50);

    // A region id that is not a plain number in a string is refused with a message, whereas a
    // well-formed id whose region is not finished gets the quiet answer seen above.
    for (json::value hostile : {json::value("-1"), json::value("1x"), json::value(1), json::value("")})
        EXPECT_FALSE(Refused("CheckRegionReward", {{"RegionIDKey", hostile}}).empty()) << json::serialize(hostile);
}

TEST_F(LiveRewards, DailyCalendarsGrantOneDayPerServerDayAndStartAgain)
{
    auto gold = backend.Balance(token, "GO");
    // One call advances both calendars and pays both, which is why the gold rises by 500 + 300 =
    // 800.
    auto first = backend.Function(token, "CheckDailyRewardDataIndex").at("Result");
    for (const char* calendar : {"DR7", "DR28"}) {
        EXPECT_EQ(first.at(calendar).at("Index"), 1) << calendar;
        EXPECT_EQ(first.at(calendar).at("Flag"), true) << calendar;
        EXPECT_EQ(first.at(calendar).at("Event").at("IsEventOver"), false);
    }
    EXPECT_EQ(first.at("DR7").at("Preview").as_object().size(), 7u);
    EXPECT_EQ(first.at("DR28").at("Preview").as_object().size(), 28u);
    EXPECT_EQ(first.at("DR7").at("Preview").at("Day1").at(0).at("ItemId"), "GO");
    EXPECT_EQ(backend.Balance(token, "GO"), gold + 500 + 300);

    // Flag tells whether this call granted a day. On a repeat within the day it is false, Index
    // stays where it was and the currencies are empty.
    auto sameDay = backend.Function(token, "CheckDailyRewardDataIndex").at("Result");
    EXPECT_EQ(sameDay.at("DR7").at("Flag"), false);
    EXPECT_EQ(sameDay.at("DR7").at("Index"), 1);
    EXPECT_TRUE(sameDay.at("DR7").at("Rewards").at("Currencies").as_object().empty());
    EXPECT_EQ(backend.Balance(token, "GO"), gold + 800);

    // Day 8 is the first day past the short calendar: DR7 goes back to index 1 while DR28 carries
    // on to 8, so the two must be counted separately.
    for (int day = 2; day <= 8; ++day) {
        backend.now += 86400;
        token = backend.Login("collector"); // sessions last a day
        auto answer = backend.Function(token, "CheckDailyRewardDataIndex").at("Result");
        EXPECT_EQ(answer.at("DR7").at("Index"), day == 8 ? 1 : day) << day;
        EXPECT_EQ(answer.at("DR28").at("Index"), day);
        EXPECT_EQ(answer.at("DR7").at("Flag"), true);
    }
}

} // namespace
