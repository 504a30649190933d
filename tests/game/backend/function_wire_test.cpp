// What the game's clients of the reward, item, upgrade and live functions put on the wire, to the character:
// stored data and other peers read exactly this text, and a function without arguments goes without any.

#include "backend_fixture.h"
#include "game/backend/cloud_inventory_utility.h"
#include "game/backend/inventory_methods.h"
#include "game/backend/playfab_session_core.h"
#include "game/backend/reward_utility.h"
#include "game/backend/upgrade_utilities.h"
#include "test_content_dir.h"

#include <boost/json.hpp>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace {

namespace json = boost::json;
using HalvernCore::CloudInventoryUtility::CloudInventoryUtility;
using Reward = RewardUtility::RewardUtility;
using RewardUtility::RewardType;

/// A logged-in player of the real service, whose transport keeps the text of every function call it carries.
struct FunctionWire : BackendFixture {
    // Held by shared pointer because the transport's handler keeps copies of both; the fixture and
    // the handler then see the same list.
    std::shared_ptr<std::mutex> lock = std::make_shared<std::mutex>();
    std::shared_ptr<std::vector<std::string>> sent = std::make_shared<std::vector<std::string>>();

    void SetUp() override
    {
        BackendFixture::SetUp();
        // The clock callback copies the fixture's shared time and loads it at each call, so a
        // change of that time reaches the service without building it anew.
        auto service = std::make_shared<tavorin::service::Service>(tavorin::service::Service::Options{
            dir, TAVORIN_CONTENT_DIR, [clock = now] { return clock->load(); }, signInKey});
        // Wraps the service instead of replacing it: the call is noted and then passed on, so the
        // clients get real answers and the login below works.
        backend::BackendClient::SetTransport(std::make_shared<tavorin::protocol::InProcessTransport>(
            [service, lock = lock, sent = sent](const tavorin::protocol::Request& request) {
                // Login and other requests go through unrecorded, which lets Sent expect exactly
                // one entry for a function call.
                if (request.name == "ExecuteFunction") {
                    // The guard covers the push alone and is released before the service runs, so
                    // a slow call does not block a reader of the list.
                    std::scoped_lock guard(*lock);
                    sent->push_back(json::serialize(request.arguments));
                }
                return service->Call(request);
            }));
        HalvernCore::Social::PlayfabSessionCore::LoginCustom("wire-player", true);
        // The first wait ends as soon as the profile is there; the second lets the remaining login
        // traffic finish, so that it does not mix with the first case's call.
        ASSERT_TRUE(Pump([] { return HalvernCore::Social::PlayfabSessionCore::PlayerProfile().has_value(); }));
        ASSERT_TRUE(Pump());
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse: the service behind the transport works in the fixture's
        // directory, so the transport goes before the base class cleans up.
        backend::BackendClient::SetTransport(nullptr);
        BackendFixture::TearDown();
    }
    /// The one function call that `call` sent.
    std::string Sent(const std::function<void()>& call)
    {
        {
            // Drops what earlier calls recorded. The block releases the mutex before the call,
            // since the handler needs it to record the request.
            std::scoped_lock guard(*lock);
            sent->clear();
        }
        call();
        // EXPECT is used because a fatal ASSERT returns without a value and would not compile in a
        // function that returns a string.
        EXPECT_TRUE(Pump());
        std::scoped_lock guard(*lock);
        // Any count other than one yields a text such as "calls sent: 2", which equals no expected
        // request and so shows the count in the failure message.
        return sent->size() == 1 ? sent->front() : "calls sent: " + std::to_string(sent->size());
    }
};

// Builds the expected text around a parameter that is already JSON. An empty parameter leaves the
// member out altogether instead of writing null: Sends("ClaimBoost") ends with the flag and a
// closing brace.
std::string Sends(const std::string& name, const std::string& parameter = {})
{
    return R"({"FunctionName":")" + name + R"(","GeneratePlayStreamEvent":true)" +
           (parameter.empty() ? std::string() : R"(,"FunctionParameter":)" + parameter) + "}";
}

TEST_F(FunctionWire, EachClientSendsTheTextItAlwaysHas)
{
    // Does nothing on an error, because a case passes or fails by the text sent and not by the
    // service's answer. Ids such as "h1" and "i1" therefore need not name owned items.
    const auto fail = [](const backend::BackendError&) {};
    // A fragment without outer braces, spliced between ItemIds and RewardType in the preview and
    // its claim. It spells out the empty bundle, since the client sends those members even when
    // there is nothing in them.
    const std::string emptyBundle = R"("BundleResult":{"Items":[],"Currencies":{},"Experience":0},"InstanceData":{})";
    struct Case {
        std::string name;
        std::function<void()> call;
        std::string text;
    };
    // The cases run in this order against one logged-in player, and the lambdas that capture by
    // reference are called while fail is still in scope.
    const std::vector<Case> cases = {
        {"revive", [&] { Reward::CheckRevive([](const auto&) {}, fail); }, Sends("CheckRevive")},
        {"calendars", [&] { Reward::CheckDailyRewards([](const auto&) {}, fail); }, Sends("CheckDailyRewardDataIndex")},
        {"preview", [] { Reward::PreviewReward("Reward_Campaign_101", RewardType::Campaign, [](const auto&) {}); },
         Sends("PreviewReward",
               R"({"ItemIds":["Reward_Campaign_101"],)" + emptyBundle + R"(,"RewardType":"Campaign"})")},
        {"claim of the preview",
         [&] {
             // The item list is expected to be empty although the case before previewed an item:
             // the claim carries the reward type and default values for the rest.
             Reward::GrantPreviewReward(
                 RewardType::BlitzRaid, [](const auto&) {}, [](const auto&) {}, fail);
         },
         Sends("GrantPreviewReward", R"({"ItemIds":[],)" + emptyBundle + R"(,"RewardType":"BlitzRaid"})")},
        {"codex",
         [&] {
             Reward::ClaimCodexReward(
                 "Hero_Aster", 2, [](const auto&) {}, fail);
         },
         Sends("ClaimCodexReward", R"({"ItemId":"Hero_Aster","Tier":2})")},
        {"region",
         [&] {
             // The region goes out as a JSON string, "1" with quotes, and not as a number.
             Reward::CheckRegionReward(
                 "1", [](const auto&) {}, fail);
         },
         Sends("CheckRegionReward", R"({"RegionIDKey":"1"})")},
        {"power-up",
         [&] {
             // The requirements are given as c1 then c0 but expected as c0 then c1, so their order
             // on the wire follows the key and not the caller.
             Feature::PowerUpUtility::PowerUpUtility::PowerUp(
                 "h1", {{"c1", 2}, {"c0", 1}}, [](const auto&) {}, fail);
         },
         Sends("Powerup", R"({"ItemInstanceId":"h1","Requirements":{"c0":1,"c1":2}})")},
        {"boost roll",
         [&] {
             // The enum value travels as its name, "Ads", and not as a number.
             Feature::PowerUpUtility::PowerUpUtility::RollBoost(
                 Feature::PowerUpUtility::Models::Request::BoostType::Ads, [](const auto&) {}, fail);
         },
         Sends("RollBoost", R"({"Type":"Ads"})")},
        {"claim of any boost", [&] { Feature::PowerUpUtility::PowerUpUtility::ClaimBoost([](const auto&) {}, fail); },
         Sends("ClaimBoost")},
        {"claim of an item's boost",
         [&] { Feature::PowerUpUtility::PowerUpUtility::ClaimBoost([](const auto&) {}, fail, "h1"); },
         Sends("ClaimBoost", R"({"ItemInstanceId":"h1"})")},
        {"fragments",
         [&] {
             // The member is InstanceId here, where the power-up and boost calls use
             // ItemInstanceId.
             ConvertUtility::ConvertUtility::ConvertToFragments(
                 "h1", [](const auto&) {}, fail);
         },
         Sends("ConvertToFragments", R"({"InstanceId":"h1"})")},
        {"selector",
         [&] {
             Feature::Selector::SelectorUtility::UseSelectorTicket(
                 "t1", "Hero_Cinder", [](const auto&) {}, fail);
         },
         Sends("ConsumeSelectorTicket", R"({"TicketId":"t1","SelectedItemId":"Hero_Cinder"})")},
        {"currency", [] { CloudInventoryUtility::AddCurrency("GO", 5, {}); },
         Sends("AddCurrency", R"({"Amount":5,"VirtualCurrency":"GO"})")},
        {"items",
         [] {
             // A repeated id stays repeated: two "Gold" entries ask for two items and must not be
             // merged.
             CloudInventoryUtility::AddItem(std::vector<std::string>{"Gold", "Gold"}, {});
         },
         Sends("AddItem", R"({"ItemIds":["Gold","Gold"]})")},
        {"items with data",
         [] {
             // The custom data values are strings, so the zero is expected in quotes.
             CloudInventoryUtility::AddItem({{"Weapon_IronBlade", {{"xpTotalKey", "0"}}}}, {});
         },
         Sends("AddItemData", R"({"Items":[{"ItemId":"Weapon_IronBlade","Data":{"xpTotalKey":"0"}}]})")},
        {"uses", [] { CloudInventoryUtility::ModifyItemAmount("i1", -2, {}); },
         Sends("ModifyItem", R"({"ItemInstanceId":"i1","UsesToAdd":-2})")},
        {"sale", [&] { CloudInventoryUtility::Sell("i1", 3, {}, fail); },
         Sends("Sell", R"({"ItemInstanceId":"i1","Qty":3})")},
        {"caps", [&] { Brelvik::Tavorin::InventoryMethods::FetchInventoryHardLimit({}, fail); },
         Sends("FetchInventoryHardLimit")},
    };
    // The case name is printed with a mismatch, and EXPECT lets the remaining cases run after one
    // fails.
    for (const auto& c : cases)
        EXPECT_EQ(Sent(c.call), c.text) << c.name;
}

} // namespace
