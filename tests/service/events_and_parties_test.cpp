/*
 * Drives the service through its named calls and server functions, and checks event writing, the
 * party that a match reads from another player, the fixed inventory limits and the purchase of
 * inventory slots. Each test starts on its own backend; a token from a login says who is calling.
 * A function's payload sits under Result, while a refusal is read out of the answer as text. The
 * slot tests share two ready players, one who buys and one whose items must stay as they were.
 */
#include "backend_fixture.h"

#include <boost/json.hpp>

namespace json = boost::json;
using tavorin::protocol::ErrorCode;
using tavorin::test::Backend;

namespace {

TEST(EventsAndParties, EventCallsRefuseBadNamesAndBodies)
{
    Backend backend;
    auto token = backend.Login("event-writer");
    EXPECT_TRUE(backend.Call("WritePlayerEvent", {{"EventName", "OPENED"}}, token).Ok());
    EXPECT_TRUE(backend.Call("WriteTitleEvent", {{"EventName", "STARTED"}, {"Body", {{"Amount", "3"}}}}, token).Ok());
    // Each entry breaks one rule: no name, an empty name, a number as name, 65 characters, a body
    // that is text, and a body holding a 5000-character string.
    const json::value refused[] = {
        json::object{},
        {{"EventName", ""}},
        {{"EventName", 5}},
        {{"EventName", std::string(65, 'x')}},
        {{"EventName", "OPENED"}, {"Body", "text"}},
        {{"EventName", "OPENED"}, {"Body", {{"x", std::string(5000, 'y')}}}},
    };
    for (const auto& arguments : refused)
        EXPECT_TRUE(backend.Call("WritePlayerEvent", arguments, token).Error().Is(ErrorCode::InvalidArguments))
            << json::serialize(arguments).substr(0, 80);
    // The arguments are valid here, so only the empty token can cause the refusal.
    EXPECT_TRUE(
        backend.Call("WritePlayerEvent", {{"EventName", "OPENED"}}, "").Error().Is(ErrorCode::NotAuthenticated));
}

TEST(EventsAndParties, MatchPartiesReadOnlyTheOwnersItemsAndHardLimitsAreFixed)
{
    Backend backend;
    auto owner = backend.Login("party-owner");
    auto granted = backend.Function(owner, "GrantInitialItems").at("Result").as_array();
    std::string hero;
    for (const auto& item : granted)
        if (item.at("ItemClass") == "character")
            hero = std::string(item.at("ItemInstanceId").as_string());
    auto other = backend.Login("party-reader");
    auto otherHero =
        std::string(backend.Function(other, "GrantInitialItems").at("Result").at(0).at("ItemInstanceId").as_string());
    // The stored party names a hero of another player too: only the owner's own items are described.
    json::object slots0{{"id.0", hero}, {"id.1", otherHero}, {"id.2", " "}};
    json::object first{{"masterCharacterIDKey", slots0}};
    json::object party{{"party.0", first}};
    // The party is stored as one JSON string under partyDataKey, not as nested player data.
    ASSERT_TRUE(backend.Call("UpdatePlayerData", {{"Data", {{"partyDataKey", json::serialize(party)}}}}, owner).Ok());
    // The caller is the reader, but ownership is judged against the player named in the arguments.
    // Of the three slots, id.1 holds the caller's own item and id.2 a blank, which leaves one.
    auto match = backend.Function(other, "RetrieveMatchPartyData", {{"PlayfabId", backend.PlayerId(owner)}});
    const auto& slots = match.at("Result").as_array();
    ASSERT_EQ(slots.size(), 1u);
    EXPECT_EQ(slots[0].at("Character").at("instanceId").as_string(), hero);
    EXPECT_EQ(slots[0].at("Character").at("xpTotalKey").as_int64(), 0);

    // Without a party record there is no result; a missing or unknown player is refused.
    EXPECT_FALSE(backend.Function(owner, "RetrieveMatchPartyData", {{"PlayfabId", backend.PlayerId(other)}})
                     .as_object()
                     .contains("Result"));
    EXPECT_FALSE(backend.Refusal(backend.Function(owner, "RetrieveMatchPartyData", {})).empty());
    EXPECT_FALSE(backend.Refusal(backend.Function(owner, "RetrieveMatchPartyData", {{"PlayfabId", "nobody"}})).empty());

    auto limits = backend.Function(owner, "FetchInventoryHardLimit").at("Result");
    EXPECT_EQ(limits.at("Material").as_int64(), 200);
    EXPECT_EQ(limits.at("Gear").as_int64(), 200);
    EXPECT_EQ(limits.at("Character").as_int64(), 200);
}

} // namespace

namespace {

struct SlotPurchase : tavorin::test::StartedPlayers {
    SlotPurchase() : StartedPlayers("slot-buyer", "slot-stranger") {}
    // A cap is the RemainingUses of a limit item, so buying slots raises the uses of that item.
    std::int64_t Cap(const std::string& who, std::string_view item)
    {
        return FindItem(who, item).at("RemainingUses").as_int64();
    }
};

TEST_F(SlotPurchase, EachPurchaseAddsSlotsForGemsUpToTheHardLimit)
{
    const auto gems = backend.Balance(token, "GM");
    auto bought = backend.Function(token, "PurchaseInventorySlot", {{"LimitType", "Gear"}}).at("Result");
    EXPECT_EQ(bought.at("ItemId").as_string(), "Limit_GearCap");
    EXPECT_EQ(bought.at("RemainingUses").as_int64(), 55);
    EXPECT_EQ(bought.at("UsesIncrementedBy").as_int64(), 5);
    EXPECT_EQ(backend.Balance(token, "GM"), gems - 10);
    EXPECT_EQ(Cap(other, "Limit_GearCap"), 50) << "the stranger's cap is untouched";

    // Refusals cost nothing: an unknown kind, too few gems.
    EXPECT_FALSE(backend.Refusal(backend.Function(token, "PurchaseInventorySlot", {{"LimitType", "Hats"}})).empty());
    // The first purchase left gems - 10, so taking gems - 15 away leaves 5, below the price of 10.
    backend.Function(token, "RemoveCurrency", {{"VirtualCurrency", "GM"}, {"Amount", gems - 15}});
    EXPECT_EQ(backend.Refusal(backend.Function(token, "PurchaseInventorySlot", {{"LimitType", "Character"}})),
              "Insufficient funds");
    EXPECT_EQ(backend.Balance(token, "GM"), 5);
    EXPECT_EQ(Cap(token, "Limit_CharacterCap"), 50);
}

TEST_F(SlotPurchase, TheLastPurchaseStopsAtTheHardLimitAndNoneFollows)
{
    // At Gear's rate of 5 slots for 10 GM, going from 50 to 200 takes 30 purchases and 300 GM. The
    // purse stays well filled, so the last refusal comes from the limit and not from a lack of
    // gems.
    backend.Function(token, "AddCurrency", {{"VirtualCurrency", "GM"}, {"Amount", 10000}});
    std::int64_t cap = 50;
    // An answer without Result makes at() throw, which ends the test instead of looping on.
    while (cap < 200)
        cap = backend.Function(token, "PurchaseInventorySlot", {{"LimitType", "Material"}})
                  .at("Result")
                  .at("RemainingUses")
                  .as_int64();
    EXPECT_EQ(cap, 200);
    const auto gems = backend.Balance(token, "GM");
    EXPECT_EQ(backend.Refusal(backend.Function(token, "PurchaseInventorySlot", {{"LimitType", "Material"}})),
              "Your Material inventory cannot grow any further.");
    EXPECT_EQ(backend.Balance(token, "GM"), gems);
}

} // namespace
