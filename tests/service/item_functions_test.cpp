/*
 * Checks the server functions that change, grant and sell a player's items, then the random index
 * function and the generator of instance ids. The item tests share a fixture with two started
 * players: they look up an instance id, run a function as the first player, and read the inventory
 * or balance back. Calls that must fail go through Refused, which compares both players'
 * inventories before and after, so a message check also proves that nothing was half done. Steps
 * within a test build on each other, since the item counts left by one call are what the next one
 * expects.
 */
#include "backend_fixture.h"

#include <fmt/format.h>
#include <set>
#include <thread>
#include <vector>

namespace {

namespace json = boost::json;
using tavorin::test::Backend;

/// A player with the starter items, and a second player whose items the first must not touch.
struct Items : tavorin::test::StartedPlayers {
    // The base class supplies the backend and the two sessions, token for the acting player and
    // other for the one who must stay untouched.
    Items() : StartedPlayers("owner", "stranger") {}

    // Gives a copy, empty when the player does not hold the item, so look it up again after every
    // change.
    json::object Item(const std::string& who, std::string_view itemId) { return FindItem(who, itemId); }
    std::string Instance(const std::string& who, std::string_view itemId) { return FindInstance(who, itemId); }
    /// Runs a function that must refuse and checks that neither player's inventory changed.
    std::string Refused(const std::string& name, json::object parameter)
    {
        // Both inventories are taken whole before the call, so a change to an unrelated item shows
        // up too.
        auto mine = Inventory(token);
        auto theirs = Inventory(other);
        auto message = backend.Refusal(backend.Function(token, name, parameter));
        EXPECT_EQ(Inventory(token), mine) << name << " " << json::serialize(parameter);
        EXPECT_EQ(Inventory(other), theirs) << name << " " << json::serialize(parameter);
        return message;
    }
};

TEST_F(Items, ModifyItemChangesUsesOfOwnCountedItemsOnly)
{
    auto chips = Instance(token, "Material_PowerUpChip_S");
    auto result = backend.Function(token, "ModifyItem", {{"ItemInstanceId", chips}, {"UsesToAdd", 3}}).at("Result");
    // The starter stack holds 5 uses, so adding 3 gives 8.
    EXPECT_EQ(result, (json::value{{"ItemInstanceId", chips}, {"RemainingUses", 8}}));
    result = backend.Function(token, "ModifyItem", {{"ItemInstanceId", chips}, {"UsesToAdd", -8}}).at("Result");
    // Using up all 8 leaves the item in place with 0 uses; the same instance is filled again
    // further down.
    EXPECT_EQ(result.at("RemainingUses").as_int64(), 0);

    EXPECT_EQ(Refused("ModifyItem", {{"ItemInstanceId", chips}, {"UsesToAdd", -1}}),
              "the item does not have that many uses");
    // The same kind of item, but the other player's instance: ownership is decided by the instance
    // id.
    EXPECT_EQ(Refused("ModifyItem", {{"ItemInstanceId", Instance(other, "Material_PowerUpChip_S")}, {"UsesToAdd", 1}}),
              "you do not own this item");
    EXPECT_EQ(Refused("ModifyItem", {{"ItemInstanceId", Instance(token, "Hero_Aster")}, {"UsesToAdd", 1}}),
              "this item has no uses to change");
    // The refill to 5 matters: 5 + 2147483647 no longer fits a signed 32-bit number, while from 0
    // the sum would be exactly the largest one that does.
    backend.Function(token, "ModifyItem", {{"ItemInstanceId", chips}, {"UsesToAdd", 5}});
    EXPECT_EQ(Refused("ModifyItem", {{"ItemInstanceId", chips}, {"UsesToAdd", 2147483647}}),
              "the item's uses would overflow");
    EXPECT_EQ(Refused("ModifyItem", {{"ItemInstanceId", chips}, {"UsesToAdd", "3"}}),
              "argument UsesToAdd must be an integer");
    EXPECT_EQ(Refused("ModifyItem", {{"UsesToAdd", 1}}), "argument ItemInstanceId is missing");
}

TEST_F(Items, ModifyItemDataMergesTextsIntoOwnItems)
{
    auto hero = Instance(token, "Hero_Aster");
    auto result =
        backend.Function(token, "ModifyItemData", {{"ItemInstanceId", hero}, {"Data", {{"xpTotalKey", "120"}}}});
    EXPECT_EQ(result.at("Result").at("ItemInstanceId").as_string(), hero);
    // Read back from the inventory: the sent key is replaced, and awakenKey, which the call did
    // not name, keeps its value, so data is merged and not replaced.
    auto custom = Item(token, "Hero_Aster").at("CustomData").as_object();
    EXPECT_EQ(custom.at("xpTotalKey").as_string(), "120");
    EXPECT_EQ(custom.at("awakenKey").as_string(), "0");

    EXPECT_EQ(
        Refused("ModifyItemData", {{"ItemInstanceId", Instance(other, "Hero_Aster")}, {"Data", {{"xpTotalKey", "9"}}}}),
        "you do not own this item");
    EXPECT_EQ(Refused("ModifyItemData", {{"ItemInstanceId", hero}, {"Data", {{"xpTotalKey", 9}}}}),
              "argument Data must map short keys to texts");
    EXPECT_EQ(Refused("ModifyItemData", {{"ItemInstanceId", hero}, {"Data", "xpTotalKey"}}),
              "argument Data must be an object");
    EXPECT_EQ(Refused("ModifyItemData", {{"ItemInstanceId", hero}}), "argument Data is missing");
    // A text that is too long gets the same message as a value that is not a text.
    EXPECT_EQ(Refused("ModifyItemData", {{"ItemInstanceId", hero}, {"Data", {{"big", std::string(20000, 'x')}}}}),
              "argument Data must map short keys to texts");

    // Many calls of few keys each still cannot grow an item's data without end: it holds 5 keys, 95 more fit.
    for (int call = 0; call < 2; ++call) {
        // The call number in each key keeps the second batch from overwriting the first: 5 + 50 +
        // 45 makes exactly 100, which is still allowed.
        json::object keys;
        for (int i = 0; i < (call == 0 ? 50 : 45); ++i)
            keys[fmt::format("k{}_{}", call, i)] = "v";
        backend.Function(token, "ModifyItemData", {{"ItemInstanceId", hero}, {"Data", keys}});
    }
    EXPECT_EQ(Item(token, "Hero_Aster").at("CustomData").as_object().size(), 100u);
    // The 101st key is refused although the call itself sends just one, so the limit is on what
    // the item would hold.
    EXPECT_EQ(Refused("ModifyItemData", {{"ItemInstanceId", hero}, {"Data", {{"one_more", "v"}}}}),
              "the item's custom data would hold more than 100 keys");
}

TEST_F(Items, AddItemDataGrantsEachEntryWithItsDataOrNothing)
{
    json::array entries{json::object{{"ItemId", "Weapon_IronBlade"}, {"Data", {{"xpTotalKey", "7"}}}},
                        json::object{{"ItemId", "Accessory_OakCharm"}, {"Data", json::object{}}}};
    auto granted = backend.Function(token, "AddItemData", {{"Items", entries}}).at("Result").as_array();
    // Asserted before the entries are indexed. The results stand in the order of the request.
    ASSERT_EQ(granted.size(), 2u);
    EXPECT_TRUE(granted[0].at("Result").as_bool());
    EXPECT_EQ(granted[0].at("CustomData").at("xpTotalKey").as_string(), "7");
    EXPECT_EQ(granted[1].at("ItemId").as_string(), "Accessory_OakCharm");
    EXPECT_EQ(Item(token, "Weapon_IronBlade").at("CustomData").at("xpTotalKey").as_string(), "7");

    // One bad entry refuses the whole grant, the good entries before it included.
    json::array bad{json::object{{"ItemId", "Weapon_IronBlade"}}, json::object{{"ItemId", "No_Such_Item"}}};
    EXPECT_EQ(Refused("AddItemData", {{"Items", bad}}), "item No_Such_Item is not in the catalog");
    EXPECT_EQ(Refused("AddItemData", {{"Items", json::array{"Weapon_IronBlade"}}}),
              "each entry of Items must be an object");
    // Parentheses pick the constructor that repeats one value 51 times; braces would make a list
    // of two elements.
    EXPECT_EQ(Refused("AddItemData", {{"Items", json::array(51, json::object{{"ItemId", "Weapon_IronBlade"}})}}),
              "argument Items holds more than 50 entries");
    // A missing list is reported as not being a list, unlike the "is missing" message of other
    // arguments.
    EXPECT_EQ(Refused("AddItemData", {}), "argument Items must be a list");
}

TEST_F(Items, SellPaysTheCatalogSellPriceAndTakesTheItem)
{
    auto gold = backend.Balance(token, "GO");
    auto chips = Instance(token, "Material_PowerUpChip_S");
    auto paid = backend.Function(token, "Sell", {{"ItemInstanceId", chips}, {"Qty", 2}}).at("Result");
    // Two chips at 5 gold each. The amount comes back as a text keyed by currency.
    EXPECT_EQ(paid, (json::value{{"GO", "10"}}));
    // A partial sale lowers the count of the same instance, 5 - 2 = 3, so chips stays valid for
    // the refusals below.
    EXPECT_EQ(Item(token, "Material_PowerUpChip_S").at("RemainingUses").as_int64(), 3);
    auto hero = Instance(token, "Hero_Bramble");
    backend.Function(token, "Sell", {{"ItemInstanceId", hero}, {"Qty", 1}});
    // An item without uses counts as one, so selling it removes it entirely.
    EXPECT_TRUE(Item(token, "Hero_Bramble").empty());
    EXPECT_EQ(backend.Balance(token, "GO"), gold + 10 + 200);

    // One more than the 3 that are left.
    EXPECT_EQ(Refused("Sell", {{"ItemInstanceId", chips}, {"Qty", 4}}), "you do not hold that many of this item");
    EXPECT_EQ(Refused("Sell", {{"ItemInstanceId", Instance(token, "Hero_Aster")}, {"Qty", 2}}),
              "you do not hold that many of this item");
    EXPECT_EQ(Refused("Sell", {{"ItemInstanceId", Instance(other, "Hero_Aster")}, {"Qty", 1}}),
              "you do not own this item");
    EXPECT_EQ(Refused("Sell", {{"ItemInstanceId", Instance(token, "Building_TrainingCenter")}, {"Qty", 1}}),
              "Building_TrainingCenter cannot be sold");
    // The lower bound of 1 keeps a negative quantity from turning a sale into a charge or a gain
    // of items.
    EXPECT_EQ(Refused("Sell", {{"ItemInstanceId", chips}, {"Qty", -1}}), "argument Qty must be from 1 to 2147483647");
    EXPECT_EQ(Refused("Sell", {{"ItemInstanceId", chips}}), "argument Qty is missing");
}

TEST_F(Items, MultiSellSellsEveryItemWholeOrNone)
{
    auto gold = backend.Balance(token, "GO");
    auto chips = Instance(token, "Material_PowerUpChip_S");
    auto hero = Instance(token, "Hero_Aster");
    auto paid = backend.Function(token, "MultiSell", {{"ItemIds", json::array{chips, hero}}}).at("Result");
    // Whole stacks are sold: 5 chips at 5 gold make 25, and the hero adds 200.
    EXPECT_EQ(paid, (json::value{{"GO", "225"}}));
    EXPECT_TRUE(Item(token, "Material_PowerUpChip_S").empty());
    EXPECT_TRUE(Item(token, "Hero_Aster").empty());
    EXPECT_EQ(backend.Balance(token, "GO"), gold + 225);

    auto mine = Instance(token, "Hero_Bramble");
    // The caller's own item stands first, so a sale that worked entry by entry would already have
    // taken it before reaching the other player's.
    EXPECT_EQ(Refused("MultiSell", {{"ItemIds", json::array{mine, Instance(other, "Hero_Bramble")}}}),
              "you do not own this item");
    // Without this rule one item could be counted, and paid for, twice.
    EXPECT_EQ(Refused("MultiSell", {{"ItemIds", json::array{mine, mine}}}), "argument ItemIds lists an item twice");
    EXPECT_EQ(Refused("MultiSell", {{"ItemIds", json::array{}}}), "argument ItemIds is empty");
    EXPECT_EQ(Refused("MultiSell", {{"ItemIds", mine}}), "argument ItemIds must be a list of texts");
}

TEST(RandomIndex, DrawsTheAskedNumberInsideTheBounds)
{
    Backend backend;
    auto token = backend.Login("gambler");
    auto drawn = backend.Function(token, "GetRandomIndex", {{"Min", 3}, {"Max", 6}, {"Quantity", 100}});
    const auto& indices = drawn.at("Result").as_array();
    ASSERT_EQ(indices.size(), 100u);
    std::set<std::int64_t> seen;
    for (const auto& index : indices)
        seen.insert(index.as_int64());
    // Min is included and Max is not, so 3 to 6 yields 3, 4 and 5. With 100 even draws, missing
    // one of the three is practically impossible.
    EXPECT_EQ(seen, (std::set<std::int64_t>{3, 4, 5}));

    struct Case {
        json::object parameter;
        std::string message;
    };
    // Max must be at least Min + 1, so Min 5 makes the lower bound 6 in the message. Min stops at
    // 2147483646 for the same reason: one larger value must remain for Max.
    std::vector<Case> cases = {
        {{{"Min", 5}, {"Max", 5}, {"Quantity", 1}}, "argument Max must be from 6 to 2147483647"},
        {{{"Min", -1}, {"Max", 5}, {"Quantity", 1}}, "argument Min must be from 0 to 2147483646"},
        {{{"Min", 0}, {"Max", 5}, {"Quantity", 1000000}}, "argument Quantity must be from 1 to 100"},
        {{{"Min", 0}, {"Max", "5"}, {"Quantity", 1}}, "argument Max must be an integer"},
        {{{"Min", 0}, {"Max", 5}}, "argument Quantity is missing"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(backend.Refusal(backend.Function(token, "GetRandomIndex", c.parameter)), c.message)
            << json::serialize(c.parameter);
}

// Instance ids are 16 capital hex digits, and never repeat, whichever thread draws them.
TEST(InstanceIds, AreHexAndDistinctAcrossThreads)
{
    constexpr int perThread = 5000;
    // Sized before the threads start and never resized, so each thread can hold a reference to its
    // own list. No lock is needed, and NewId is the only thing the threads share.
    std::vector<std::vector<std::string>> drawn(3);
    std::vector<std::thread> threads;
    for (auto& ids : drawn)
        threads.emplace_back([&ids] {
            for (int i = 0; i < perThread; ++i)
                ids.push_back(tavorin::service::NewId());
        });
    // All threads must be joined before the lists are read, and destroying a thread that is still
    // joinable would end the program.
    for (auto& thread : threads)
        thread.join();
    std::set<std::string> distinct;
    for (const auto& ids : drawn)
        for (const auto& id : ids) {
            EXPECT_EQ(id.size(), 16U);
            EXPECT_EQ(id.find_first_not_of("0123456789ABCDEF"), std::string::npos) << id;
            distinct.insert(id);
        }
    // The set drops repeats, so any id drawn twice, by one thread or by two, makes it smaller than
    // 3 * 5000 = 15000.
    EXPECT_EQ(distinct.size(), drawn.size() * perThread);
}

} // namespace
