/*
 * Exercises item upgrades, boosts, conversions, selector tickets and level rewards through the
 * backend's functions, as a player would call them. The fixture sets up two players; a test
 * arranges items, experience and currency with its helpers, calls a function through Result or
 * Refused, then reads the inventory and balances back to see what was stored. Refused also
 * compares both players' inventories before and after, so a refusal that changes something fails.
 * State carries over between the calls of one test, such as a pending boost, so their order
 * matters.
 */
#include "backend_fixture.h"

namespace {

namespace json = boost::json;
using tavorin::test::Backend;

/// A player with the starter items (Aster at level 1, five chips) and a stranger with their own.
struct Upgrades : tavorin::test::StartedPlayers {
    Upgrades() : StartedPlayers("smith", "rival") {}

    // An empty who means the first player, whose token can't be a default argument because it is a
    // member. The callers treat an empty object as an item the player doesn't hold.
    json::object Item(std::string_view itemId, const std::string& who = "")
    {
        return FindItem(who.empty() ? token : who, itemId);
    }
    std::string Instance(std::string_view itemId, const std::string& who = "")
    {
        return FindInstance(who.empty() ? token : who, itemId);
    }
    // Gives 0 both for an item that isn't held and for one without a RemainingUses field, so a
    // check for 0 passes when a stack has been used up and has left the inventory.
    std::int64_t Uses(std::string_view itemId)
    {
        auto item = Item(itemId);
        return item.empty() || !item.contains("RemainingUses") ? 0 : item.at("RemainingUses").as_int64();
    }
    // Custom data is text even for numbers, so callers compare with "200" and not 200. A missing
    // item or key makes at() throw, which fails the test.
    std::string Data(std::string_view itemId, std::string_view key)
    {
        return std::string(Item(itemId).at("CustomData").at(key).as_string());
    }
    // AddItem takes a list of ids, so a count of 3 sends the same id three times.
    void Give(std::string_view itemId, int count)
    {
        json::array ids;
        for (int i = 0; i < count; ++i)
            ids.emplace_back(itemId);
        backend.Function(token, "AddItem", {{"ItemIds", ids}});
    }
    // Writes the total directly, without chips or costs, to put an item at a chosen point such as
    // one short of a cap. The item must already be held, as its instance id is looked up first.
    void SetXp(std::string_view itemId, int xp)
    {
        backend.Function(token, "ModifyItemData",
                         {{"ItemInstanceId", Instance(itemId)}, {"Data", {{"xpTotalKey", std::to_string(xp)}}}});
    }
    // Calls a function that is expected to succeed. If the answer has no Result, the failure is
    // recorded with the whole answer and an empty object is returned, so a later at() on it throws
    // and ends the test.
    json::object Result(const std::string& name, json::object parameter = {})
    {
        auto answer = backend.Function(token, name, parameter);
        EXPECT_TRUE(answer.as_object().contains("Result")) << name << " " << json::serialize(answer);
        return answer.as_object().contains("Result") ? answer.at("Result").as_object() : json::object{};
    }
    /// A refusal in the form that opens a box, which changes neither player's items nor balances.
    std::string Refused(const std::string& name, json::object parameter = {})
    {
        // Both inventories are read before the call so that there is something to compare with;
        // the arguments may name the stranger's items too.
        auto mine = Inventory(token);
        auto theirs = Inventory(other);
        auto message = backend.Refusal(backend.Function(token, name, parameter));
        // These checks don't stop the test, so the message is still returned and the caller's own
        // check of it runs as well.
        EXPECT_EQ(Inventory(token), mine) << name << " " << json::serialize(parameter);
        EXPECT_EQ(Inventory(other), theirs) << name << " " << json::serialize(parameter);
        return message;
    }
};

TEST_F(Upgrades, PowerUpSpendsChipsAndRerozodeThenTheBoostIsClaimedOnce)
{
    auto rerozode = backend.Balance(token, "EM");
    auto hero = Instance("Hero_Aster");
    // Two chips give 200 experience for 100 EM, so one chip is worth 100 and costs 50. Two of the
    // five starter chips go, leaving 3.
    auto power =
        Result("Powerup", {{"ItemInstanceId", hero}, {"Requirements", {{Instance("Material_PowerUpChip_S"), 2}}}});
    EXPECT_EQ(power.at("Exp"), 200);
    EXPECT_EQ(power.at("Cost"), 100);
    EXPECT_EQ(Data("Hero_Aster", "xpTotalKey"), "200");
    EXPECT_EQ(Uses("Material_PowerUpChip_S"), 3);
    EXPECT_EQ(backend.Balance(token, "EM"), rerozode - 100);
    // The slot is rolled and no dice are set here, so the test can only check its range and must
    // work out the claim from whatever came up.
    auto index = power.at("BoostIndex").as_int64();
    EXPECT_GE(index, 0);
    EXPECT_LT(index, 6);

    auto claimed = Result("ClaimBoost");
    const int percentages[] = {5, 10, 20, 30, 50, 100};
    // The boost is a percentage of the experience just gained, added to the total. Slot 2 is 20
    // percent, so 200 + 200 * 20 / 100 gives 240.
    EXPECT_EQ(claimed.at("Exp"), 200 + 200 * percentages[index] / 100);
    EXPECT_EQ(Data("Hero_Aster", "xpTotalKey"), std::to_string(claimed.at("Exp").as_int64()));
    // The claim used the boost up, so a second one finds nothing.
    EXPECT_EQ(Refused("ClaimBoost"), "There is no boost to claim.");
}

TEST_F(Upgrades, AClaimThatNamesAnotherItemIsRefusedAndKeepsTheBoost)
{
    auto hero = Instance("Hero_Aster");
    auto power =
        Result("Powerup", {{"ItemInstanceId", hero}, {"Requirements", {{Instance("Material_PowerUpChip_S"), 2}}}});
    // The chips are the player's own and still held, so the refusal comes from the boost belonging
    // to the hero, not from a bad instance id.
    EXPECT_EQ(Refused("ClaimBoost", {{"ItemInstanceId", Instance("Material_PowerUpChip_S")}}),
              "There is no boost to claim.");
    EXPECT_EQ(Data("Hero_Aster", "xpTotalKey"), "200") << "a refused claim changes nothing";
    auto claimed = Result("ClaimBoost", {{"ItemInstanceId", hero}});
    // The smallest boost is 5 percent, which gives 210, so any total above 200 shows that the
    // boost survived the refused claim.
    EXPECT_GT(claimed.at("Exp").as_int64(), 200);
}

TEST_F(Upgrades, PowerUpStopsAtTheTierCapWithoutABoost)
{
    // With the starter five this makes 15 chips. Twelve are worth 1200 experience, more than the
    // 900 at which the tier ends, and some are left for the second attempt.
    Give("Material_PowerUpChip_S", 10);
    backend.Function(token, "AddCurrency", {{"VirtualCurrency", "EM"}, {"Amount", 1000}});
    auto power = Result("Powerup", {{"ItemInstanceId", Instance("Hero_Aster")},
                                    {"Requirements", {{Instance("Material_PowerUpChip_S"), 12}}}});
    EXPECT_EQ(power.at("Exp"), 900) << "level 10 ends tier 1";
    // A power-up that reaches the cap leaves no boost behind, as its extra experience would have
    // nowhere to go.
    EXPECT_EQ(Refused("ClaimBoost"), "There is no boost to claim.");
    EXPECT_EQ(Refused("Powerup", {{"ItemInstanceId", Instance("Hero_Aster")},
                                  {"Requirements", {{Instance("Material_PowerUpChip_S"), 1}}}}),
              "This item is already at its maximum level.");
}

TEST_F(Upgrades, BoostRollsCostGemsOrOneAdvert)
{
    // Every roll lands on the lowest slot until the last, which takes the best.
    std::uint32_t best = 0;
    // The lambda holds best by reference, so setting it later changes the rolls from then on. With
    // six slots the bound is 6, and bound - 1 is slot 5, the best.
    backend.dice = [&best](std::uint32_t bound) { return best ? bound - 1 : 0; };
    backend.Function(token, "AddCurrency", {{"VirtualCurrency", "GM"}, {"Amount", 200}});
    // Read after the gems are added, so the checks below measure only what the rolls cost.
    auto gems = backend.Balance(token, "GM");
    // Without a power-up first there is no boost, and a roll is refused.
    EXPECT_EQ(Refused("RollBoost", {{"Type", "Gems"}}), "There is no boost to roll.");
    EXPECT_EQ(Result("Powerup", {{"ItemInstanceId", Instance("Hero_Aster")},
                                 {"Requirements", {{Instance("Material_PowerUpChip_S"), 1}}}})
                  .at("BoostIndex"),
              0);
    EXPECT_EQ(Result("RollBoost", {{"Type", "Ads"}}).at("BoostIndex"), 0);
    EXPECT_EQ(backend.Balance(token, "GM"), gems) << "the advert roll is free";
    // One advert roll is allowed for a power-up; gem rolls stay open after it, at 100 each.
    EXPECT_EQ(Refused("RollBoost", {{"Type", "Ads"}}), "The advert roll has been used for this power-up.");
    EXPECT_EQ(Result("RollBoost", {{"Type", "Gems"}}).at("BoostIndex"), 0);
    EXPECT_EQ(backend.Balance(token, "GM"), gems - 100);
    best = 1;
    EXPECT_EQ(Result("RollBoost", {{"Type", "Gems"}}).at("BoostIndex"), 5);
    EXPECT_EQ(backend.Balance(token, "GM"), gems - 200);
    // Slot 5 can't be improved, so a further roll is refused before it takes any gems.
    EXPECT_EQ(Refused("RollBoost", {{"Type", "Gems"}}), "The boost is already at its best.");
    EXPECT_FALSE(Refused("RollBoost", {{"Type", "Normal"}}).empty());
}

TEST_F(Upgrades, RankUpAtTheCapTakesItsCostsAndStoresTheNextTier)
{
    // One point short of the 900 that ends tier 1, to test the edge of the level check.
    SetXp("Hero_Aster", 899);
    Give("Material_RankUpChip", 5);
    Give("Fragment_Aster", 1);
    // The empty Requirements would not pay for the rank either, yet the message is about the
    // level, so the level is checked first.
    EXPECT_EQ(Refused("RankUp", {{"ItemInstanceId", Instance("Hero_Aster")}, {"Requirements", json::object{}}}),
              "The Angel must reach the top level of its rank first.");
    SetXp("Hero_Aster", 900);
    auto rerozode = backend.Balance(token, "EM");
    // Only the chips are named in Requirements. The fragment is taken as well, as the zero uses
    // below show, though the request doesn't mention it.
    auto ranked = Result("RankUp", {{"ItemInstanceId", Instance("Hero_Aster")},
                                    {"Requirements", {{Instance("Material_RankUpChip"), 5}}}});
    // Ranking up moves the total itself, from 900 to 1000, and both the answer and the stored item
    // must show it.
    EXPECT_EQ(ranked.at("Exp"), 1000);
    EXPECT_EQ(Data("Hero_Aster", "xpTotalKey"), "1000");
    EXPECT_EQ(Data("Hero_Aster", "tierKey"), "2");
    EXPECT_EQ(backend.Balance(token, "EM"), rerozode - 500);
    EXPECT_EQ(Uses("Material_RankUpChip"), 0);
    EXPECT_EQ(Uses("Fragment_Aster"), 0);
    // The codex holds the new rank as newly reached, waiting for its collection reward.
    auto data = backend.Call("GetPlayerData", {{"Keys", {"codexKey"}}}, token).Value();
    // The codex is stored as JSON text inside the answer, so it has to be parsed a second time.
    auto codex = json::parse(data.at("Data").at("codexKey").at("Value").as_string());
    bool reached = false;
    for (const auto& entry : codex.as_array())
        reached = reached || (entry.at("CharacterID") == "Hero_Aster" && entry.at("TiersUnlocked").at("2") == 1);
    EXPECT_TRUE(reached);
}

TEST_F(Upgrades, AwakenStoresTheLevelUpToFiveForGear)
{
    // Enough for all five steps, so that no refusal below is about currency.
    backend.Function(token, "AddCurrency", {{"VirtualCurrency", "EM"}, {"Amount", 100000}});
    Give("Weapon_IronBlade", 1);
    auto blade = Instance("Weapon_IronBlade");
    // Gear awakens without materials: Requirements is null here and left out of the sixth call.
    // The answer gives the new level as text, "1" to "5".
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(Result("Awaken", {{"ItemInstanceId", blade}, {"Requirements", nullptr}}).at("AwakenKey"),
                  json::value(std::to_string(n)));
    EXPECT_EQ(Data("Weapon_IronBlade", "awakenKey"), "5");
    EXPECT_EQ(Refused("Awaken", {{"ItemInstanceId", blade}}), "This item is fully awakened.");
    // Heroes have a level condition that the blade doesn't, and Aster is far below it at level 1.
    EXPECT_EQ(Refused("Awaken", {{"ItemInstanceId", Instance("Hero_Aster")}}), "The Angel must reach level 210 first.");
}

TEST_F(Upgrades, FragmentsComeFromHeroesAndMakeHeroes)
{
    SetXp("Hero_Bramble", 200); // level 3 of tier 1
    auto fragments = backend.Function(token, "ConvertToFragments", {{"InstanceId", Instance("Hero_Bramble")}});
    EXPECT_EQ(fragments.at("Result").at(0).at("ItemId"), "Fragment_Bramble");
    // The conversion yields 8 fragments and uses up the hero. Eight is too few to call one, and
    // the 42 given next make exactly 50, so the stack ends at 0.
    EXPECT_EQ(Uses("Fragment_Bramble"), 5 + 3);
    EXPECT_TRUE(Item("Hero_Bramble").empty());
    EXPECT_EQ(Refused("ConvertToHeroes", {{"InstanceId", Instance("Fragment_Bramble")}}),
              "You need 50 fragments to call this Angel.");
    Give("Fragment_Bramble", 42);
    auto hero = Result("ConvertToHeroes", {{"InstanceId", Instance("Fragment_Bramble")}});
    EXPECT_EQ(hero.at("ItemId"), "Hero_Bramble");
    // The hero is a new one: the 200 experience of the one converted earlier is not brought back.
    EXPECT_EQ(hero.at("CustomData").at("xpTotalKey"), "0");
    EXPECT_EQ(hero.at("CustomData").at("awakenKey"), "0");
    EXPECT_EQ(Uses("Fragment_Bramble"), 0);
}

TEST_F(Upgrades, SelectorGrantsOnlyWhatItsContainerOffers)
{
    Give("Selector_Hero", 1);
    // The refused choice must not use up the ticket, since the same one pays for the valid choice
    // that follows.
    EXPECT_EQ(Refused("ConsumeSelectorTicket",
                      {{"TicketId", Instance("Selector_Hero")}, {"SelectedItemId", "Weapon_IronBlade"}}),
              "The selector does not offer this item.");
    auto hero =
        Result("ConsumeSelectorTicket", {{"TicketId", Instance("Selector_Hero")}, {"SelectedItemId", "Hero_Cinder"}});
    EXPECT_EQ(hero.at("ItemId"), "Hero_Cinder");
    EXPECT_EQ(Uses("Selector_Hero"), 0);
    // TicketId holds the catalog id here, not an instance id, so no ticket is found.
    EXPECT_FALSE(
        Refused("ConsumeSelectorTicket", {{"TicketId", "Selector_Hero"}, {"SelectedItemId", "Hero_Aster"}}).empty());
}

TEST_F(Upgrades, LevelRewardsAreGrantedAndOpenedOnceAndPremiumNeedsItsItem)
{
    // A new player sees the whole track of three rewards with the first not yet granted.
    auto track = Result("FetchPlayerLevelRewards");
    EXPECT_EQ(track.at("Rewards").as_array().size(), 3u);
    EXPECT_EQ(track.at("Rewards").at(0).at("NormalItem").at("IsGranted"), false);
    // This xpTotalKey is a statistic of the player, not the custom data of the same name that
    // SetXp writes on an item. At 500 the first two rewards are reached and the third is not. The
    // assertion stops the test because the rest depends on it.
    ASSERT_TRUE(
        backend.Call("UpdateStatistics", {{"Statistics", {{{"StatisticName", "xpTotalKey"}, {"Value", 500}}}}}, token)
            .Ok());
    track = Result("FetchPlayerLevelRewards");
    EXPECT_EQ(track.at("Rewards").at(0).at("NormalItem").at("IsGranted"), true);
    EXPECT_EQ(track.at("Rewards").at(1).at("NormalItem").at("IsGranted"), true);
    EXPECT_EQ(track.at("Rewards").at(2).at("NormalItem").at("IsGranted"), false);
    // Fetching is what grants the boxes. This further fetch has to leave the reached ones alone,
    // or a second box would still be there after the claim.
    Result("FetchPlayerLevelRewards");
    auto box = Instance("Container_LevelReward_2");
    ASSERT_FALSE(box.empty());
    auto gold = backend.Balance(token, "GO");
    auto opened = Result("ClaimLevelRewards", {{"ItemInstanceId", box}, {"ItemId", "Container_LevelReward_2"}});
    EXPECT_EQ(opened.at("VirtualCurrency").at("GO"), 500);
    EXPECT_EQ(backend.Balance(token, "GO"), gold + 500);
    EXPECT_FALSE(
        Refused("ClaimLevelRewards", {{"ItemInstanceId", box}, {"ItemId", "Container_LevelReward_2"}}).empty());
    EXPECT_TRUE(Item("Container_LevelReward_2").empty()) << "granted once, though fetched three times";

    EXPECT_EQ(Refused("PurchaseLevelRewards"), "Buy the premium level rewards first.");
    Give("effect_level_up_rewards", 1);
    auto premium = Result("PurchaseLevelRewards");
    EXPECT_EQ(premium.at("IsPremium"), true);
    // Unlocking premium also grants the rewards for levels that were reached before it was bought.
    EXPECT_EQ(premium.at("Rewards").at(1).at("PremiumItem").at("IsGranted"), true);
    EXPECT_FALSE(Instance("Container_LevelRewardPremium_3").empty());
    // The second call is refused because the track is already premium, whether or not the item is
    // still held.
    EXPECT_EQ(Refused("PurchaseLevelRewards"), "The premium rewards are already unlocked.");
}

TEST_F(Upgrades, HostileArgumentsAreRefusedAndChangeNothing)
{
    const auto mine = Instance("Hero_Aster");
    const auto theirs = Instance("Hero_Aster", other);
    const auto chips = Instance("Material_PowerUpChip_S");
    const auto theirChips = Instance("Material_PowerUpChip_S", other);
    // The rows cover missing arguments, wrong types, another player's items and items of the wrong
    // kind. The counts sit around the five chips held: -1, 0 and 6, plus the largest 64-bit value,
    // which would overflow if multiplied by a chip's worth before being checked. The ids stay
    // valid from row to row because a refusal leaves the inventories as they were.
    const std::vector<std::pair<std::string, json::object>> hostile = {
        {"Powerup", {}},
        {"Powerup", {{"ItemInstanceId", mine}}},
        {"Powerup", {{"ItemInstanceId", theirs}, {"Requirements", {{chips, 1}}}}},
        {"Powerup", {{"ItemInstanceId", mine}, {"Requirements", {{theirChips, 1}}}}},
        {"Powerup", {{"ItemInstanceId", mine}, {"Requirements", {{chips, -1}}}}},
        {"Powerup", {{"ItemInstanceId", mine}, {"Requirements", {{chips, 0}}}}},
        {"Powerup", {{"ItemInstanceId", mine}, {"Requirements", {{chips, 6}}}}},
        {"Powerup", {{"ItemInstanceId", mine}, {"Requirements", {{chips, 9223372036854775807LL}}}}},
        {"Powerup", {{"ItemInstanceId", mine}, {"Requirements", {{chips, "1"}}}}},
        {"Powerup", {{"ItemInstanceId", mine}, {"Requirements", "chips"}}},
        {"Powerup", {{"ItemInstanceId", chips}, {"Requirements", {{chips, 1}}}}},
        {"Powerup", {{"ItemInstanceId", mine}, {"Requirements", {{mine, 1}}}}},
        {"RankUp", {{"ItemInstanceId", theirs}}},
        {"RankUp", {{"ItemInstanceId", 12}}},
        {"Awaken", {{"ItemInstanceId", theirs}}},
        {"Awaken", {{"ItemInstanceId", std::string(5000, 'x')}}},
        {"RollBoost", {}},
        {"RollBoost", {{"Type", 1}}},
        {"ConvertToFragments", {{"InstanceId", theirs}}},
        {"ConvertToFragments", {{"InstanceId", chips}}},
        {"ConvertToHeroes", {{"InstanceId", mine}}},
        {"ConvertToHeroes", {{"InstanceId", theirChips}}},
        {"ConsumeSelectorTicket", {{"TicketId", chips}, {"SelectedItemId", "Hero_Aster"}}},
        {"ConsumeSelectorTicket", {}},
        {"ClaimLevelRewards", {{"ItemInstanceId", chips}, {"ItemId", "Material_PowerUpChip_S"}}},
        {"ClaimLevelRewards", {{"ItemInstanceId", chips}, {"ItemId", "Container_LevelReward_2"}}},
    };
    // Only a message of some kind is required, so its wording can change without touching this
    // list.
    for (const auto& [name, arguments] : hostile)
        EXPECT_FALSE(Refused(name, arguments).empty()) << name << " " << json::serialize(arguments);
}

} // namespace
