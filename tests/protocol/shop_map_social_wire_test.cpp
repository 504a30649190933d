// The wire text of the shell, store, world-map and social function records: each record writes exactly the text
// the game and the service have always exchanged (member names, member order, number kinds, left-out members),
// and reads back from it unchanged.

#include "protocol/functions/shell.h"
#include "protocol/functions/social.h"
#include "protocol/functions/store.h"
#include "protocol/functions/world_map.h"
#include "protocol/record.h"

#include <boost/json.hpp>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace json = boost::json;
namespace wire = tavorin::protocol::functions;

// Holds one record type's check behind plain functions, so that records of unrelated types can
// share one list and one loop.
struct Case {
    std::string name;
    std::string text;
    /// The record's text as written.
    std::function<std::string()> write;
    /// The text read into the record and written again, or the reader's complaint.
    std::function<std::string(const json::value&)> reread;
};

// Both functions know T, which is deduced from the record passed in. The first keeps its own copy
// of the record, so the case does not depend on the caller's variable. The second starts from a
// default T, so a member the reader fails to fill shows up as a difference in the text.
template <class T> Case Make(std::string name, T record, std::string text)
{
    return {std::move(name), std::move(text), [record] { return json::serialize(tavorin::protocol::ToJson(record)); },
            [](const json::value& value) {
                T read{};
                // FromJson gives back a problem when the value does not fit. Its text is returned
                // in place of the JSON, so the failed comparison prints the complaint.
                if (auto problem = tavorin::protocol::FromJson(value, read))
                    return problem->Text();
                return json::serialize(tavorin::protocol::ToJson(read));
            }};
}

TEST(FunctionRecords, WriteTheWireTextAndReadItBack)
{
    // The second value is 5 + 2 * 268435456 = 536870917, the number in the expected text. The
    // shift is done in 64 bits.
    wire::UpdateSupportCharacterArguments support{{"SupportCharacterId", 2},
                                                  {"SupportCharacterData", 5 + (std::int64_t{2} << 28)}};
    wire::LimitedPurchaseResult bought;
    bought.ItemInstances.push_back({{"ItemId", "Material_PowerUpChip_S"}, {"RemainingUses", 5}});
    bought.Data.push_back({"Material_PowerUpChip_S", "Daily", 5, 20});
    wire::PurchaseGachaResult pulled;
    // Marin goes in before Aster, against alphabetical order. The expected text has the same
    // order, so a container that sorts its keys would fail the case.
    pulled.GachaFragments["Fragment_Marin"] = json::array{3};
    pulled.GachaFragments["Fragment_Aster"] = json::array{1, 2};
    wire::LevelRewardTrack track{{{{"Container_LevelReward_2", true, false}, {"Container_Premium_2", false, false}, 2}},
                                 true};

    // The texts are compared as strings, so member order, spacing and number form all count. The
    // empty party slot pins its defaults: weaponId and accessoryId are a single space, while
    // masterId and instanceId are empty.
    const std::vector<Case> cases = {
        Make("random indices", wire::GetRandomIndexArguments{6, 3, 100}, R"({"Max":6,"Min":3,"Quantity":100})"),
        Make("server time", std::string("2024-05-01T12:00:00Z"), R"("2024-05-01T12:00:00Z")"),
        Make("friend request",
             wire::SendFriendRequestArguments{"Requester|Acquaintance", "Requestee|Acquaintance", "B0B"},
             R"({"RequesterTag":"Requester|Acquaintance","RequesteeTag":"Requestee|Acquaintance","FriendId":"B0B"})"),
        Make("support hero", support,
             R"({"SupportCharacterId":{"Key":"SupportCharacterId","Value":2},)"
             R"("SupportCharacterData":{"Key":"SupportCharacterData","Value":536870917}})"),
        Make("empty party slot", wire::MatchPartyItem{},
             R"({"masterId":"","instanceId":"","weaponId":" ","accessoryId":" ","xpTotalKey":0,"tierKey":0,)"
             R"("awakenKey":0})"),
        Make("counted purchase", bought,
             R"({"ItemInstances":[{"ItemId":"Material_PowerUpChip_S","RemainingUses":5}],)"
             R"("Data":[{"ItemId":"Material_PowerUpChip_S","Type":"Daily","CurrentTally":5,"MaxLimit":20}]})"),
        Make("fragments in drawing order", pulled,
             R"({"GachaItems":[],"GachaFragments":{"Fragment_Marin":[3],"Fragment_Aster":[1,2]}})"),
        Make("level rewards", track,
             R"({"Rewards":[{"NormalItem":{"ItemId":"Container_LevelReward_2","IsGranted":true,"IsClaimed":false},)"
             R"("PremiumItem":{"ItemId":"Container_Premium_2","IsGranted":false,"IsClaimed":false},)"
             R"("Requirement":2}],"IsPremium":true})"),
        Make("spent passes", wire::ConsumeDungeonPassesResult{"EP", -1, 4},
             R"({"VirtualCurrency":"EP","BalanceChange":-1,"Balance":4})"),
        Make("no arguments", tavorin::protocol::Nothing{}, R"({})"),
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.write(), c.text) << c.name;
        // Reading starts from the literal text and not from what write produced, so a writer and a
        // reader that are wrong in the same way cannot cover for each other.
        EXPECT_EQ(c.reread(json::parse(c.text)), c.text) << c.name;
    }
}

} // namespace
