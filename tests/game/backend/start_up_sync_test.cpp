#include "backend_fixture.h"
#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "game/backend/cloud_data_utility.h"
#include "game/backend/cloud_inventory_controller.h"
#include "game/backend/cloud_inventory_utility.h"
#include "game/backend/data_caches.h"
#include "game/backend/network_methods.h"
#include "game/backend/player_data_controller.h"
#include "game/backend/playfab_session_core.h"
#include "game/base/base_building_save_data.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/saveable_equipable_data.h"

#include <boost/json.hpp>

using HalvernCore::CloudDataUtility::CloudDataUtility;
using HalvernCore::Social::PlayfabSessionCore;

namespace {

/// The two start-up syncs over the real service, as the start scene runs them one after the other.
struct StartUpSync : BackendFixture {
    engine::Trackable listener;
    int networkErrors = 0;

    void SetUp() override
    {
        BackendFixture::SetUp();
        engine::ResetFaultCount();
        Connect();
        PlayfabSessionCore::LoginCustom("start-up-sync-player", true);
        ASSERT_TRUE(Pump([] { return PlayfabSessionCore::PlayerProfile().has_value(); }));
        ASSERT_TRUE(Pump());
        Brelvik::Social::NetworkMethods::OnNetworkError().Add(
            &listener, [this](const backend::BackendError&) { ++networkErrors; });
    }
    void TearDown() override
    {
        Brelvik::Social::NetworkMethods::OnNetworkError().RemoveAll(&listener);
        EXPECT_EQ(engine::FaultCount(), 0);
        BackendFixture::TearDown();
    }

    AccountData& Account() { return RPGGameData::Instance().AccountData(); }

    /// Runs the player-data sync; true when it raised its finish events once.
    bool SyncPlayerData()
    {
        auto& node = world->CreateNode("PlayerData");
        auto* controller = &node.Add<PlayerDataController>();
        int finished = 0;
        int fetched = 0;
        controller->OnFinish.Add(&listener, [&] { ++finished; });
        controller->OnPlayerDataFetched.Add(&listener, [&] {
            EXPECT_EQ(finished, 1) << "OnFinish comes first";
            ++fetched;
        });
        controller->GetPlayerData();
        Pump();
        node.Destroy();
        return finished == 1 && fetched == 1;
    }

    /// Runs the inventory sync; true when it raised OnInventoryFetched once.
    bool SyncInventory(int* failed = nullptr)
    {
        auto& node = world->CreateNode("CloudInventory");
        auto* controller = &node.Add<CloudInventoryController>();
        int fetched = 0;
        controller->OnInventoryFetched.Add(&listener, [&] { ++fetched; });
        if (failed)
            controller->OnSyncingFailed.Add(&listener, [failed] { ++*failed; });
        controller->RetrieveCloudInventory();
        Pump();
        node.Destroy();
        return fetched == 1;
    }

    std::vector<std::string> PartyHeroes() const
    {
        auto party = RPGGameData::Instance().AccountData().partySaveData.CurrentSelectedParty();
        return party ? party->saveableCharacters.idList : std::vector<std::string>{};
    }

    /// What a restart leaves: nothing of the account in memory.
    void ForgetAccount()
    {
        Account().partySaveData.InitFromJSON("{}");
        Account().inventorySaveData.ownedCharacters.ownedCharacters.clear();
        Account().blitzRaidSaveData.InitFromJSON("{}");
    }

    /// A restart of both ends: the game forgets the account and its caches, the service is started again on
    /// its folder, and the game logs in again as the same player.
    void Restart()
    {
        ForgetAccount();
        Brelvik::Social::PlayerDataAPI::ClearData();
        Brelvik::Social::TitleDataAPI::ClearData();
        Brelvik::Social::InventoryAPI::Clear();
        Connect();
        PlayfabSessionCore::LoginCustom("start-up-sync-player", true);
        ASSERT_TRUE(Pump([] { return PlayfabSessionCore::PlayerProfile().has_value(); }));
        ASSERT_TRUE(Pump());
    }
};

/// The start-up journey in-process (false) and over HTTP (true).
struct StartUpSyncTransports : StartUpSync, ::testing::WithParamInterface<bool> {
    void SetUp() override
    {
        overHttp = GetParam();
        StartUpSync::SetUp();
    }
};

TEST_P(StartUpSyncTransports, ANewAccountGetsTheStarterPartyAndKeepsItAfterARestart)
{
    ASSERT_TRUE(SyncPlayerData());
    // Every record came from the title defaults, and the defaults were stored for the player.
    EXPECT_EQ(Account().blitzRaidSaveData.ToJSON().at("attemptsKey").as_int64(), 3);
    std::vector<std::string> missing{"unread"};
    CloudDataUtility::LoadPlayerCloudData(std::vector<std::string>{"accountStatsKey", "campaignDataKey", "partyDataKey",
                                                                   "trainingSlotKey", "scriptedSequenceProgressKey",
                                                                   "blitzRaidKey"},
                                          {}, [&](const std::vector<std::string>& empty) { missing = empty; });
    ASSERT_TRUE(Pump());
    EXPECT_EQ(missing, std::vector<std::string>{"unread"}) << "no key is missing any more";

    int failed = 0;
    ASSERT_TRUE(SyncInventory(&failed));
    EXPECT_EQ(failed, 1) << "the empty inventory is reported before the grant";
    const auto& heroes = Account().inventorySaveData.ownedCharacters.ownedCharacters;
    // One hero of each element, in item-id order; the first two make the first party.
    ASSERT_EQ(heroes.size(), 5u);
    EXPECT_EQ(heroes[0]->masterID, "Hero_Aster");
    EXPECT_EQ(heroes[1]->masterID, "Hero_Bramble");
    EXPECT_EQ(heroes[4]->masterID, "Hero_Marin");
    auto party = Account().partySaveData.CurrentSelectedParty();
    ASSERT_NE(party, nullptr);
    EXPECT_EQ(party->partyDisplayName, "Default");
    EXPECT_EQ(party->saveableCharacters.idList,
              (std::vector<std::string>{heroes[0]->instanceID, heroes[1]->instanceID, " ", " ", " "}));
    EXPECT_EQ(party->saveableGadgets.idList, std::vector<std::string>(5, " "));
    EXPECT_EQ(Account().inventorySaveData.ownedCharacters.instanceLimit, 50);
    EXPECT_EQ(Account().inventorySaveData.ownedMaterials.GetSaveableCurrency("Material_PowerUpChip_S")->currentValue,
              5);
    EXPECT_EQ(Account().inventorySaveData.ownedMaterials.GetSaveableCurrency("Gems")->currentValue, 100);
    EXPECT_EQ(Account().inventorySaveData.ownedMaterials.GetSaveableCurrency("Energy")->currentValue, 10);
    // The starting base, ordered by instance id.
    ASSERT_EQ(BaseBuildingSaveData::Of(Account()).ownedBuildings.size(), 13u);
    EXPECT_EQ(BaseBuildingSaveData::Of(Account()).ownedBuildings[0]->instanceID, "allianceHall.0");
    EXPECT_EQ(BaseBuildingSaveData::Of(Account()).ownedBuildings[10]->instanceID, "rewardsHub.0");
    EXPECT_EQ(BaseBuildingSaveData::Of(Account()).ownedBuildings[11]->instanceID, "trainingCenter.0");
    EXPECT_EQ(BaseBuildingSaveData::Of(Account()).ownedBuildings[12]->instanceID, "watchtower.0");
    const auto starterParty = PartyHeroes();

    // A restart before any party edit finds the same party and the same heroes, and grants nothing twice.
    const auto player = PlayfabSessionCore::PlayfabId();
    Restart();
    EXPECT_EQ(PlayfabSessionCore::PlayfabId(), player);
    ASSERT_TRUE(SyncPlayerData());
    EXPECT_EQ(PartyHeroes(), starterParty);
    failed = 0;
    ASSERT_TRUE(SyncInventory(&failed));
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(Account().inventorySaveData.ownedCharacters.ownedCharacters.size(), 5u);
    EXPECT_EQ(PartyHeroes(), starterParty);
    EXPECT_EQ(Account().blitzRaidSaveData.ToJSON().at("attemptsKey").as_int64(), 3);
    EXPECT_EQ(networkErrors, 0);
}

INSTANTIATE_TEST_SUITE_P(Transports, StartUpSyncTransports, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Http" : "InProcess"; });

TEST_F(StartUpSync, HeroesWearTheirGearAndGearKeepsItsAwakenCount)
{
    ASSERT_TRUE(SyncPlayerData());
    ASSERT_TRUE(SyncInventory());
    using HalvernCore::CloudInventoryUtility::CloudInventoryUtility;
    HalvernCore::CloudInventoryUtility::CloudInventoryUtility::Items gear;
    CloudInventoryUtility::AddItem({{"Weapon_IronBlade", {{"xpTotalKey", "40"}, {"awakenKey", "2"}}},
                                    {"Accessory_OakCharm", {{"xpTotalKey", "0"}}}},
                                   [&](const auto& items) { gear = items; });
    ASSERT_TRUE(Pump());
    ASSERT_EQ(gear.size(), 2u);
    const auto hero = Account().inventorySaveData.ownedCharacters.ownedCharacters[1];
    CloudInventoryUtility::ModifyItemData(
        hero->instanceID, {{"weaponId", gear[0].ItemInstanceId}, {"accessoryId", gear[1].ItemInstanceId}},
        [](const std::string&) {});
    ASSERT_TRUE(Pump());

    // The backend lists the gear after the heroes; the rebuild still finds it when the hero equips it.
    ASSERT_TRUE(SyncInventory());
    const auto rebuilt = Account().inventorySaveData.ownedCharacters.FindSavableCharacterData(hero->instanceID);
    ASSERT_NE(rebuilt, nullptr);
    ASSERT_NE(rebuilt->EquipedWeaponSaveableData(), nullptr);
    EXPECT_EQ(rebuilt->EquipedWeaponSaveableData()->instanceID, gear[0].ItemInstanceId);
    EXPECT_EQ(rebuilt->EquipedWeaponSaveableData()->awaken, 2);
    EXPECT_EQ(rebuilt->EquipedWeaponSaveableData()->xpTotal, 40);
    ASSERT_NE(rebuilt->EquipedAccessorySaveableData(), nullptr);
    EXPECT_EQ(rebuilt->EquipedAccessorySaveableData()->instanceID, gear[1].ItemInstanceId);
    EXPECT_EQ(Account().inventorySaveData.ownedEquipables.ownedEquipables.size(), 2u);
}

TEST_F(StartUpSync, ARefusedStepOffersTheRetryPopupInsteadOfWaitingForEver)
{
    // The session has run out and cannot be renewed: every call is refused with an error that is not a
    // network code.
    *now += 2 * 86400;
    *refuseLogins = true;
    EXPECT_FALSE(SyncPlayerData());
    EXPECT_EQ(networkErrors, 1);
    EXPECT_FALSE(SyncInventory());
    EXPECT_EQ(networkErrors, 2);
}

} // namespace
