// Every call and every server function, each fed a table of hostile arguments by a player who owns nothing:
// each answers with a refusal it chose (never an internal or storage failure), balances stay inside their
// range, and the other player's items, balances and data are untouched.

#include "backend_fixture.h"
#include "service/api/call_table.h"
#include "service/content/title_content.h"
#include "test_content_dir.h"

#include <boost/json.hpp>
#include <limits>
#include <string>
#include <vector>

namespace {

namespace json = boost::json;
using tavorin::protocol::ErrorCode;
using tavorin::test::Backend;

/// The argument names that the calls and functions read, so a hostile value reaches every field.
const std::vector<std::string>& ArgumentNames()
{
    // Built once and reused, because the test walks the list for each target and value. A call
    // that starts to read a new argument needs its name added here, in the same letter case, or it
    // will meet that argument only as missing.
    static const std::vector<std::string> names = {"Amount",
                                                   "BundleResult",
                                                   "ConsumeCount",
                                                   "ContainerItemId",
                                                   "ContainerItemInstanceId",
                                                   "CustomId",
                                                   "Data",
                                                   "DeviceId",
                                                   "DisplayName",
                                                   "FriendId",
                                                   "FriendIds",
                                                   "ImageUrl",
                                                   "InstanceData",
                                                   "InstanceId",
                                                   "ItemId",
                                                   "ItemIds",
                                                   "ItemInstanceId",
                                                   "Items",
                                                   "Keys",
                                                   "KeysToRemove",
                                                   "LevelKey",
                                                   "LimitType",
                                                   "Max",
                                                   "Min",
                                                   "PlayFabId",
                                                   "PlayFabIds",
                                                   "Price",
                                                   "PurchaseLimitType",
                                                   "Qty",
                                                   "Quantity",
                                                   "RegionIDKey",
                                                   "Requirements",
                                                   "RewardType",
                                                   "RewardeeId",
                                                   "SelectedItemId",
                                                   "SharedGroupId",
                                                   "StatisticNames",
                                                   "Statistics",
                                                   "StoreId",
                                                   "SupportCharacterData",
                                                   "SupportCharacterId",
                                                   "TicketId",
                                                   "Tier",
                                                   "Type",
                                                   "UsesToAdd",
                                                   "Version",
                                                   "VirtualCurrency",
                                                   "itemKey",
                                                   "newName"};
    return names;
}

/// Values no field accepts as they stand, and the owner's item or player id where an id is read.
std::vector<json::value> HostileValues(const std::string& ownersItem, const std::string& ownersId)
{
    std::vector<json::value> values;
    values.emplace_back(nullptr);
    values.emplace_back(true);
    // Besides -1, these are the lowest 32-bit integer, the first number above the highest one, and
    // the largest 64-bit integer, where adding even 1 overflows.
    for (std::int64_t number : {std::int64_t{-1}, std::int64_t{-2147483648LL}, std::int64_t{2147483648LL},
                                std::numeric_limits<std::int64_t>::max()})
        values.emplace_back(number);
    // This is far beyond the range of a 64-bit integer, so it cannot be converted to one without a
    // range check.
    values.emplace_back(1e300);
    // Cut to an integer this becomes 0, which would hide both its sign and its fraction.
    values.emplace_back(-0.5);
    // The last two texts are well formed and really exist, so their shape gives no reason to
    // refuse them; what counts is that they belong to someone else.
    for (const std::string& text : {std::string(), std::string(100'000, 'x'), std::string("'; DROP TABLE items; --"),
                                    std::string("../../../etc/passwd"), ownersItem, ownersId})
        values.emplace_back(json::string(text));
    values.emplace_back(json::array{});
    // A list whose entries differ in type shows whether each entry is checked and not just the
    // array around it.
    values.emplace_back(json::array{nullptr, 1, "x"});
    values.emplace_back(json::object{{"", nullptr}});
    // Fields that read a list of ids meet the owner's item in the form they expect.
    values.emplace_back(json::array{json::string(ownersItem)});
    json::object requirements;
    // Here the owner's item is a key with a number beside it, for fields that read an object as a
    // map.
    requirements[ownersItem] = 1000;
    values.emplace_back(std::move(requirements));
    return values;
}

/// What must not change for a player while another one calls.
json::value Snapshot(Backend& backend, const std::string& token)
{
    // The inventory is taken as an object of its own, so the erase below touches only this copy.
    auto inventory = backend.Call("GetInventory", json::object{}, token).Value().as_object();
    inventory.erase("VirtualCurrencyRechargeTimes"); // recharge times move with the clock, not with the calls
    auto data = backend.Call("GetPlayerData", json::object{}, token).Value();
    return json::object{{"Inventory", inventory}, {"Data", data}};
}

} // namespace

TEST(HostileArguments, EveryCallAndFunctionRefusesThemCleanlyAndTouchesNoOtherPlayer)
{
    Backend backend;
    const auto owner = backend.Login("hostile-owner");
    const auto thief = backend.Login("hostile-thief");
    const auto ownersItems = backend.Function(owner, "GrantInitialItems").at("Result").as_array();
    ASSERT_FALSE(ownersItems.empty());
    const std::string ownersItem(ownersItems.front().at("ItemInstanceId").as_string());
    const auto ownersId = backend.PlayerId(owner);
    // Taken after the grant and before the first hostile call, so the granted items are part of
    // what must stay the same.
    const auto before = Snapshot(backend, owner);

    // The names come from the service's own tables, so a call or function added there is tried
    // without a change here. The flag decides the route: functions have to go through
    // ExecuteFunction.
    std::vector<std::pair<std::string, bool>> targets; // name, whether it is a server function
    for (const auto& [name, handler] : tavorin::service::Logins())
        targets.emplace_back(name, false);
    for (const auto& [name, handler] : tavorin::service::IdentityCalls())
        targets.emplace_back(name, false);
    for (const auto& [name, handler] : tavorin::service::Calls())
        targets.emplace_back(name, false);
    for (const auto& [name, handler] : tavorin::service::Functions())
        targets.emplace_back(name, true);
    // Empty or shrunken tables would let the loops below pass with little or nothing tried.
    ASSERT_GT(targets.size(), 40u);

    const auto values = HostileValues(ownersItem, ownersId);
    int calls = 0;
    for (const auto& [name, function] : targets) {
        // These three cover a missing set of arguments and two shapes that are no object at all.
        std::vector<json::value> argumentSets = {json::object{}, json::array{1}, "text"};
        for (const auto& value : values) {
            // One value fills all the fields at once, which costs one call per value instead of
            // one per value and field. With 19 values and the three shapes above, each target gets
            // 22 calls.
            json::object every;
            for (const auto& field : ArgumentNames())
                every[field] = value;
            argumentSets.emplace_back(std::move(every));
        }
        for (const auto& arguments : argumentSets) {
            ++calls;
            const auto answer =
                function
                    ? backend.Call("ExecuteFunction", {{"FunctionName", name}, {"FunctionParameter", arguments}}, thief)
                    : backend.Call(name, arguments, thief);
            // The cut keeps a failure readable, as one of the values is a text of 100,000
            // characters repeated in each field.
            const auto shown = json::serialize(arguments).substr(0, 120);
            // A call that succeeds is not a failure here. Only the kind of error is judged:
            // InternalError and StorageError would mean that the arguments got past the checks and
            // broke something deeper.
            if (!answer.Ok()) {
                EXPECT_FALSE(answer.Error().Is(ErrorCode::InternalError)) << name << " " << shown;
                EXPECT_FALSE(answer.Error().Is(ErrorCode::StorageError)) << name << " " << shown;
            }
        }
    }
    // At 22 calls for each target this needs at least 46 of them, since 45 * 22 = 990 and 46 * 22
    // = 1012.
    EXPECT_GT(calls, 1000);

    // The service still serves both players, and nothing of the owner moved.
    const auto thiefs = backend.Call("GetInventory", json::object{}, thief);
    ASSERT_TRUE(thiefs.Ok());
    // The values held -1 and numbers beyond 32 bits, so a balance that went below zero or past
    // 2147483647 would show that an amount was used unchecked.
    for (const auto& [code, balance] : thiefs.Value().at("VirtualCurrency").as_object()) {
        EXPECT_GE(balance.as_int64(), 0) << code;
        EXPECT_LE(balance.as_int64(), std::numeric_limits<std::int32_t>::max()) << code;
    }
    // The one payment to another player is by design: rewarding the lender of a support hero, once a window.
    auto expected = before;
    auto& balances = expected.at("Inventory").at("VirtualCurrency").as_object();
    // The reward is read from the title content, so a change of its amount needs no edit here.
    const auto title = tavorin::service::TitleContent::Load(std::filesystem::path(TAVORIN_CONTENT_DIR) / "title");
    // Each currency of the reward is added once: with a reward of 5, a balance of 100 is expected
    // at 105. The comparison below is exact, so the test fails if the reward was paid twice and
    // also if it was not paid at all.
    for (const auto& [code, amount] : title.social.lenderReward)
        balances[code] = balances.at(code).as_int64() + amount;
    // Objects compare equal whatever the order of their keys, but arrays must match entry by
    // entry, so the owner's items have to come back in the same order as well.
    EXPECT_EQ(Snapshot(backend, owner), expected);
}
