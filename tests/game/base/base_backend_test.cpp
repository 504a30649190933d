/*
 * Follows one gold mine of a new account through harvest, upgrade and rebuild over the test
 * service. SyncInventory replaces the account's buildings with ones made from the backend items,
 * so a pointer taken earlier still shows the old object. Production is measured in server time,
 * which the test moves on with ServerTimePasses instead of waiting.
 */
#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "game/backend/backend_fixture.h"
#include "game/backend/cloud_inventory_controller.h"
#include "game/backend/playfab_session_core.h"
#include "game/backend/server_time_utility.h"
#include "game/base/base_building_save_data.h"
#include "game/base/base_clock.h"
#include "game/base/building_object.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"

using HalvernCore::Social::PlayfabSessionCore;

namespace {

/// The starting base over the real service: its buildings come from the backend items, and their
/// changes go back to them.
struct BaseOnTheBackend : BackendFixture {
    engine::Trackable listener;

    void SetUp() override
    {
        BackendFixture::SetUp();
        engine::ResetFaultCount();
        Connect();
        PlayfabSessionCore::LoginCustom("base-player", true);
        ASSERT_TRUE(Pump([] { return PlayfabSessionCore::PlayerProfile().has_value(); }));
        ASSERT_TRUE(Pump());
    }
    void TearDown() override
    {
        EXPECT_EQ(engine::FaultCount(), 0);
        BackendFixture::TearDown();
    }

    AccountData& Account() { return RPGGameData::Instance().AccountData(); }

    void SyncInventory()
    {
        // The controller has to outlive its request, so the node is destroyed after the pump has
        // delivered the answers.
        auto& node = world->CreateNode("CloudInventory");
        node.Add<CloudInventoryController>().RetrieveCloudInventory();
        Pump();
        node.Destroy();
    }
    /// Moves the service's clock on and fetches its time again.
    void ServerTimePasses(std::int64_t seconds)
    {
        *now += seconds;
        // Without this fetch the client would go on from the time it last got and miss the jump.
        ServerTimeUtility::Instance().Try_UpdateServerTime();
        Pump();
    }
};

} // namespace

TEST_F(BaseOnTheBackend, TheStartingMineProducesOnServerTimeAndItsChangesSurviveASync)
{
    SyncInventory();
    SyncInventory(); // the first finds the empty inventory and has the starting items granted
    ServerTimePasses(0);
    ASSERT_TRUE(ServerTimeUtility::FetchedServerTime());
    auto mine = BaseBuildingSaveData::Of(Account()).GetSaveableBuilding("goldMine.0");
    ASSERT_NE(mine, nullptr);
    ASSERT_NE(mine->buildingObject(), nullptr);
    EXPECT_EQ(mine->upgradeLevel, 1);
    EXPECT_GT(RPGGameData::Instance().totalGoldStorage(), 0) << "the command center and the vault store gold";

    mine->CollectResources();
    const auto harvested = mine->lastKnownHarvest;
    EXPECT_EQ(harvested, BaseClock::Stamp(engine::DateTime::FromUnixSeconds(*now)));
    ServerTimePasses(1800); // a level 1 mine makes 200 an hour
    EXPECT_EQ(mine->currentHarvestableAmount(), 100);

    mine->StartUpgrade();
    mine->FinishUpgrade();
    // Delivers the upgrade's changes before the sync reads the items back.
    Pump();
    SyncInventory();
    auto synced = BaseBuildingSaveData::Of(Account()).GetSaveableBuilding("goldMine.0");
    ASSERT_NE(synced, nullptr);
    EXPECT_NE(synced, mine) << "rebuilt from the backend items";
    EXPECT_EQ(synced->upgradeLevel, 2);
    EXPECT_FALSE(synced->isUpgrading);
    // The upgrade leaves the last harvest time alone, so the whole half hour counts at the new
    // rate: 1800 / 3600 * 500 = 250, not the 100 seen before.
    EXPECT_EQ(synced->lastKnownHarvest, harvested);
    EXPECT_EQ(synced->currentHarvestableAmount(), 250) << "level 2 makes 500 an hour";
}
