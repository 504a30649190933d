// The wire text of the reward, item, upgrade and calendar records, written and read back: member names, member
// order, number kinds and left-out optionals are what stored data and peers see.

#include "protocol/functions/backend.h"
#include "protocol/functions/heroes.h"
#include "protocol/functions/live.h"
#include "protocol/record.h"

#include <boost/json.hpp>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace json = boost::json;
namespace wire = tavorin::protocol::functions;
using tavorin::protocol::FromJson;
using tavorin::protocol::ToJson;

struct WireCase {
    std::string name;
    std::string text;
    /// The record's text.
    std::function<std::string()> write;
    /// The text read as the record and written again; empty when it did not read.
    std::function<std::string()> reread;
};

template <class Record> WireCase Case(std::string name, Record record, std::string text)
{
    return {std::move(name), text, [record] { return json::serialize(ToJson(record)); },
            [text] {
                Record read{};
                if (auto problem = FromJson(json::parse(text), read))
                    return std::string();
                return json::serialize(ToJson(read));
            }};
}

wire::ItemInstance Chip()
{
    wire::ItemInstance chip;
    chip.ItemId = "Material_PowerUpChip_S";
    chip.ItemInstanceId = "00ff";
    chip.ItemClass = "consumable";
    chip.DisplayName = "Chip";
    chip.PurchaseDate = "2024-05-01T12:00:00Z";
    chip.RemainingUses = 7;
    chip.UsesIncrementedBy = 2;
    return chip;
}

TEST(RewardAndItemWire, RecordsWriteTheWireTextAndReadItBack)
{
    wire::ItemInstance hero;
    hero.ItemId = "Hero_Aster";
    hero.ItemInstanceId = "a1";
    hero.ItemClass = "character";
    hero.DisplayName = "Aster";
    hero.PurchaseDate = "2024-05-01T12:00:00Z";
    hero.CustomData = {{"xpTotalKey", "0"}};
    hero.UsesIncrementedBy = 1;
    hero.Result = true;

    wire::GrantedBundle levelled;
    levelled.Items = {{Chip(), 3}};
    levelled.Currencies = {{"GO", 120}, {"GM", 5}};
    levelled.Experience = 40;
    levelled.LevelRewards = wire::LevelRewardBundle{{}, {{"GM", 10}}, 0};

    wire::CalendarCheck calendar;
    for (int day = 1; day <= 11; ++day)
        calendar.Preview.Set("Day" + std::to_string(day), std::vector<wire::CalendarReward>{});
    calendar.Preview.entries.front().second = {{"GO", 500}};
    calendar.Index = 2;
    calendar.Event = {"2024-05-01T00:00:00Z", "2024-06-01T00:00:00Z", false};
    std::string days;
    for (int day = 1; day <= 11; ++day)
        days += (day > 1 ? "," : "") + std::string("\"Day") + std::to_string(day) +
                (day == 1 ? "\":[{\"ItemId\":\"GO\",\"Qty\":500}]" : "\":[]");

    const std::vector<WireCase> cases = {
        // Optionals left out when empty, in the instance's own order otherwise.
        Case("counted instance", Chip(),
             R"({"ItemId":"Material_PowerUpChip_S","ItemInstanceId":"00ff","ItemClass":"consumable",)"
             R"("DisplayName":"Chip","PurchaseDate":"2024-05-01T12:00:00Z","CustomData":{},"BundleContents":[],)"
             R"("RemainingUses":7,"UsesIncrementedBy":2})"),
        Case("granted hero", hero,
             R"({"ItemId":"Hero_Aster","ItemInstanceId":"a1","ItemClass":"character","DisplayName":"Aster",)"
             R"("PurchaseDate":"2024-05-01T12:00:00Z","CustomData":{"xpTotalKey":"0"},"BundleContents":[],)"
             R"("UsesIncrementedBy":1,"Result":true})"),
        Case("empty grant", wire::GrantedBundle{}, R"({"Items":[],"Currencies":{},"Experience":0})"),
        Case("grant with level rewards", levelled,
             R"({"Items":[{"InstanceData":{"ItemId":"Material_PowerUpChip_S","ItemInstanceId":"00ff",)"
             R"("ItemClass":"consumable","DisplayName":"Chip","PurchaseDate":"2024-05-01T12:00:00Z",)"
             R"("CustomData":{},"BundleContents":[],"RemainingUses":7,"UsesIncrementedBy":2},"RandomIndex":3}],)"
             R"("Currencies":{"GM":5,"GO":120},"Experience":40,)"
             R"("LevelRewards":{"Items":[],"Currencies":{"GM":10},"Experience":0}})"),
        Case("empty preview", wire::PreviewRewardResult{},
             R"({"Items":[],"Currencies":{},"Experience":0,"LevelRewards":[]})"),
        // The game sends the amount before the code.
        Case("currency move", wire::CurrencyArguments{25, "GM"}, R"({"Amount":25,"VirtualCurrency":"GM"})"),
        Case("reward request",
             wire::RewardArguments{{"Reward_Campaign_101"}, json::object{}, json::object{}, "Campaign"},
             R"({"ItemIds":["Reward_Campaign_101"],"BundleResult":{},"InstanceData":{},"RewardType":"Campaign"})"),
        Case("upgrade", wire::UpgradeArguments{"h1", std::map<std::string, std::int64_t>{{"c1", 2}}},
             R"({"ItemInstanceId":"h1","Requirements":{"c1":2}})"),
        Case("claim of any boost", wire::ClaimBoostArguments{}, R"({})"),
        Case("sale", wire::SaleEarnings{{"GO", "225"}}, R"({"GO":"225"})"),
        // Days keep the calendar's order, where a sorted map would put Day10 before Day2.
        Case(
            "calendar", calendar,
            R"({"Preview":{)" + days +
                R"(},"Rewards":{"Items":[],"Currencies":{},"Experience":0},"Index":2,"Flag":false,)"
                R"("Event":{"StartTime":"2024-05-01T00:00:00Z","EndTime":"2024-06-01T00:00:00Z","IsEventOver":false}})"),
        Case("calendars in the title's order",
             tavorin::protocol::OrderedMap<wire::PlayerCurrencyChange>{{{"DR7", {"p", "GO", 1, 2}},
                                                                            {"DR28", {"p", "GM", -3, 4}}}},
             R"({"DR7":{"PlayerId":"p","VirtualCurrency":"GO","BalanceChange":1,"Balance":2},)"
             R"("DR28":{"PlayerId":"p","VirtualCurrency":"GM","BalanceChange":-3,"Balance":4}})"),
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.write(), c.text) << c.name;
        EXPECT_EQ(c.reread(), c.text) << c.name;
    }
}

TEST(RewardAndItemWire, AListOfTextsIsRefusedInTheBackendsWords)
{
    const std::vector<std::pair<json::value, std::string>> cases = {
        {json::object{{"ItemIds", "Hero_Aster"}}, "argument ItemIds must be a list of texts"},
        {json::object{{"ItemIds", json::array{"a", 1}}}, "argument ItemIds must be a list of texts"},
        {json::object{}, "argument ItemIds is missing"},
        {json::object{{"ItemIds", json::array{}}}, ""},
    };
    for (const auto& [arguments, message] : cases) {
        wire::MultiSellArguments read;
        const auto problem = FromJson(arguments, read);
        EXPECT_EQ(problem ? problem->Text() : std::string(), message) << json::serialize(arguments);
    }
    // Whole numbers only, however large the double.
    wire::SellArguments sell;
    for (double number : {1e300, -0.5, 9.3e18})
        EXPECT_TRUE(FromJson(json::object{{"ItemInstanceId", "a"}, {"Qty", number}}, sell)) << number;
}

} // namespace
