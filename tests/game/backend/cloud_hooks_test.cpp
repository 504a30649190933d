/*
 * Checks that changes made to the local save records reach the real service through the installed
 * cloud hooks. Each test changes a record, pumps until the calls are answered, then compares the
 * local state or the callbacks with what the service holds. The hooks and the session are static,
 * so the fixture sets them up after connecting and clears them before the service goes away.
 */
#include "backend_fixture.h"
#include "game/backend/cloud_data_utility.h"
#include "game/backend/cloud_hooks.h"
#include "game/backend/cloud_inventory_utility.h"
#include "game/backend/playfab_session_core.h"
#include "game/data/save/account_data.h"
#include "game/data/save/inventory_cloud.h"
#include "game/data/save/owned_material_save_data.h"
#include "game/data/save/player_data_cloud.h"

#include <boost/json.hpp>

using HalvernCore::CloudDataUtility::CloudDataUtility;
using HalvernCore::CloudInventoryUtility::CloudInventoryUtility;
using HalvernCore::Social::PlayfabSessionCore;

namespace {

/// A logged-in player on the real service with the records' hooks installed.
struct Hooked : BackendFixture {
    void SetUp() override
    {
        BackendFixture::SetUp();
        Connect();
        backend::InstallCloudHooks();
        PlayfabSessionCore::LoginCustom("hooks-test-player", true);
        // The first wait ends as soon as the login has produced a profile. The second drains
        // whatever calls are still pending, so a test starts with none in flight.
        ASSERT_TRUE(Pump([] { return PlayfabSessionCore::PlayerProfile().has_value(); }));
        ASSERT_TRUE(Pump());
    }
    void TearDown() override
    {
        *InventoryCloud::instance = {};
        *PlayerDataCloud::instance = {};
        backend::BackendClient::ForgetSession();
        BackendFixture::TearDown();
    }

    int ServerBalance(const std::string& code)
    {
        // Stays -1 if no answer arrives, which no caller can mistake for a balance of zero.
        int balance = -1;
        // Read plainly: the gateway's inventory read reports an item-less inventory as empty.
        backend::BackendClient::Send("GetInventory", boost::json::object{}, [&](tavorin::protocol::Answer answer) {
            ASSERT_TRUE(answer.Ok());
            balance = static_cast<int>(answer.Value().at("VirtualCurrency").at(code).as_int64());
        });
        // The callback writes to a local variable, so the answer has to be delivered before this
        // method returns.
        EXPECT_TRUE(Pump());
        return balance;
    }
};

TEST_F(Hooked, CurrencyChangesOfTheRecordsReachTheService)
{
    OwnedMaterialSaveData materials;
    materials.TryAddResource("GO", {}, 40, true, true);
    materials.TryAddResource("GO", {}, 5, true, true);
    ASSERT_TRUE(Pump());
    EXPECT_EQ(ServerBalance("GO"), 45);

    // A cloud-saved spend lowers the local stack only once the service has agreed.
    std::vector<bool> spent;
    // The return value only says that the spend was started. The outcome comes later through the
    // callback, so the stack still shows 45 until the pump and 30 after it.
    ASSERT_TRUE(materials.TryConsumeResource("GO", 15, true, true, [&](bool ok) { spent.push_back(ok); }));
    EXPECT_EQ(materials.GetSaveableCurrency("GO")->currentValue, 45);
    ASSERT_TRUE(Pump());
    EXPECT_EQ(spent, std::vector<bool>{true});
    EXPECT_EQ(materials.GetSaveableCurrency("GO")->currentValue, 30);
    EXPECT_EQ(ServerBalance("GO"), 30);
}

TEST_F(Hooked, AccountWritesReachPlayerDataAndStatistics)
{
    AccountData account;
    std::vector<bool> completed;
    account.SetBlitzRaidScores(2, std::make_shared<std::vector<double>>(std::vector<double>{120.0, 80.5}), true,
                               [&](bool ok) { completed.push_back(ok); });
    account.AddXP(75);
    ASSERT_TRUE(Pump());
    // Comparing the whole list also proves that the callback ran exactly once.
    EXPECT_EQ(completed, std::vector<bool>{true});

    std::string stored;
    CloudDataUtility::LoadPlayerCloudData("blitzRaidKey", [&](const std::string& text) { stored = text; });
    int xp = -1;
    backend::BackendClient::Send("GetStatistics",
                                 boost::json::object{{"StatisticNames", boost::json::array{"xpTotalKey"}}},
                                 [&](tavorin::protocol::Answer answer) {
                                     ASSERT_TRUE(answer.Ok());
                                     // If the statistic is missing the loop has nothing to read,
                                     // xp stays -1 and the comparisons below fail.
                                     for (const auto& entry : answer.Value().at("Statistics").as_array())
                                         xp = static_cast<int>(entry.at("Value").as_int64());
                                 });
    // Both reads are answered by this one pump, so neither result may be used before it.
    ASSERT_TRUE(Pump());
    // The service must hold exactly the text the record produces, not merely equal scores.
    EXPECT_EQ(stored, account.blitzRaidSaveData.ToJSONString());
    EXPECT_EQ(xp, account.accountStats.currentXP);
    EXPECT_EQ(xp, 75);
}

TEST_F(Hooked, ARefusedWriteRunsTheFailureCallback)
{
    // The service refuses a key it does not keep; the record hears of it through its failure path.
    std::vector<std::string> heard;
    PlayerDataCloud::SendSaveCloud(
        std::string(200, 'k'), "{}", [&] { heard.push_back("saved"); }, [&] { heard.push_back("failed"); });
    ASSERT_TRUE(Pump());
    // A single entry shows that the failure callback ran once and the success callback not at all.
    EXPECT_EQ(heard, std::vector<std::string>{"failed"});
}

} // namespace
