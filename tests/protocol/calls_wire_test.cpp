// The declared calls travel exactly as the backend and stored data spell them: member names, member order,
// number kinds, and optional members left out when empty.

#include "protocol/calls/events.h"
#include "protocol/calls/inventory.h"
#include "protocol/calls/login.h"
#include "protocol/calls/player_data.h"
#include "protocol/calls/social.h"
#include "protocol/calls/statistics.h"
#include "protocol/calls/store.h"

#include <boost/json.hpp>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace json = boost::json;
using namespace tavorin::protocol;
using namespace tavorin::protocol::calls;

/// One record, the text it must travel as, and a check that the text reads back to the same record.
struct WireCase {
    std::string name;
    std::string expected;
    std::function<std::string()> write;
    std::function<std::string()> readBack;
};

template <class Record> WireCase Wire(std::string name, Record record, std::string expected)
{
    return {std::move(name), expected, [record] { return json::serialize(ToJson(record)); },
            [expected] {
                Record read{};
                if (auto problem = FromJson(json::parse(expected), read))
                    return problem->Text();
                return json::serialize(ToJson(read));
            }};
}

OrderedMap<std::int64_t> Balances()
{
    OrderedMap<std::int64_t> balances;
    balances.Set("GO", 1500);
    balances.Set("EN", 20);
    balances.Set("GM", 0);
    return balances;
}

TEST(CallWire, RecordsTravelAsTheBackendSpellsThem)
{
    OrderedMap<PlayerDataEntry> data;
    data.Set("zeta", {"1", "2024-05-01T12:00:00Z", "Private"});
    data.Set("alpha", {"{}", "2024-05-01T12:00:01Z", "Public"});
    json::object body{{"level", 3}, {"won", true}};

    const std::vector<WireCase> cases = {
        Wire("a login with its create flag", LoginWithDeviceIdArguments{"phone", "Android", true},
             R"({"DeviceId":"phone","Platform":"Android","CreateAccount":true})"),
        Wire("a login without a create flag leaves it out", LoginWithCustomIdArguments{"player", std::nullopt},
             R"({"CustomId":"player"})"),
        Wire("the login answer", LoginResult{"t0k", "p1", true, {"t0k", {"p1", "player"}}, {"p1", "", std::nullopt}},
             R"({"SessionTicket":"t0k","PlayerId":"p1","NewlyCreated":true,)"
             R"("EntityToken":{"EntityToken":"t0k","Entity":{"Id":"p1","Type":"player"}},)"
             R"("Profile":{"PlayerId":"p1","AvatarUrl":""}})"),
        Wire("player data keeps the order asked", GetPlayerDataResult{data},
             R"({"Data":{"zeta":{"Value":"1","LastUpdated":"2024-05-01T12:00:00Z","Permission":"Private"},)"
             R"("alpha":{"Value":"{}","LastUpdated":"2024-05-01T12:00:01Z","Permission":"Public"}}})"),
        Wire("balances keep the content's order",
             GetInventoryResult{{json::object{{"ItemId", "Hero_A"}, {"RemainingUses", 2}}}, Balances(), {}},
             R"({"Inventory":[{"ItemId":"Hero_A","RemainingUses":2}],"VirtualCurrency":{"GO":1500,"EN":20,"GM":0},)"
             R"("VirtualCurrencyRechargeTimes":{}})"),
        Wire("a profile without a name leaves it out, last",
             GetPlayerProfileResult{{"p2", "art/a", {{"xpTotalKey", 120, 0}}, std::nullopt}},
             R"({"PlayerProfile":{"PlayerId":"p2","AvatarUrl":"art/a",)"
             R"("Statistics":[{"Name":"xpTotalKey","Value":120,"Version":0}]}})"),
        Wire("the friends request with its profile constraints",
             GetFriendsArguments{false, false, ProfileConstraintsRecord{true, true, true}},
             R"({"IncludeFacebookFriends":false,"IncludeSteamFriends":false,)"
             R"("ProfileConstraints":{"ShowDisplayName":true,"ShowStatistics":true,"ShowAvatarUrl":true}})"),
        Wire("statistics nest as a list of records", UpdateStatisticsArguments{{{"xpTotalKey", -5}, {"wins", 2}}},
             R"({"Statistics":[{"StatisticName":"xpTotalKey","Value":-5},{"StatisticName":"wins","Value":2}]})"),
        Wire("a store listing's position is an integer",
             GetStoreItemsResult{"gold_shop", "main", {{"Gold_1", {{"GM", 25}}, {}, 3}}, {"Gold", "Coins"}, "Store"},
             R"({"StoreId":"gold_shop","CatalogVersion":"main","Store":[{"ItemId":"Gold_1",)"
             R"("VirtualCurrencyPrices":{"GM":25},"RealCurrencyPrices":{},"DisplayPosition":3}],)"
             R"("MarketingData":{"DisplayName":"Gold","Description":"Coins"},"Source":"Store"})"),
        Wire("an event's body is free-form", WriteEventArguments{"BATTLE_WON", body},
             R"({"EventName":"BATTLE_WON","Body":{"level":3,"won":true}})"),
        Wire("a call that takes nothing sends an empty object", Nothing{}, "{}"),
    };
    for (const auto& wire : cases) {
        EXPECT_EQ(wire.write(), wire.expected) << wire.name;
        EXPECT_EQ(wire.readBack(), wire.expected) << wire.name;
    }
}

TEST(CallWire, AnOrderedMapReadsInOrderAndNamesItsWrongMember)
{
    GetTitleDataResult read;
    ASSERT_FALSE(FromJson(json::parse(R"({"Data":{"b":"1","a":"2"}})"), read));
    ASSERT_EQ(read.Data.size(), 2u);
    EXPECT_EQ(read.Data.begin()->first, "b");
    ASSERT_NE(read.Data.Find("a"), nullptr);
    EXPECT_EQ(*read.Data.Find("a"), "2");
    EXPECT_EQ(read.Data.Find("c"), nullptr);

    // Setting a key again keeps its place.
    read.Data.Set("b", "3");
    EXPECT_EQ(json::serialize(ToJson(read)), R"({"Data":{"b":"3","a":"2"}})");

    struct Refusal {
        const char* text;
        const char* problem;
    };
    for (const auto& [text, problem] : std::vector<Refusal>{
             {R"({"Data":[]})", "argument Data must be an object"},
             {R"({"Data":{"a":1}})", "argument Data.a must be text"},
             {R"({})", "argument Data is missing"},
         }) {
        GetTitleDataResult wrong;
        auto found = FromJson(json::parse(text), wrong);
        ASSERT_TRUE(found) << text;
        EXPECT_EQ(found->Text(), problem) << text;
    }
}

} // namespace
