/*
 * Runs the RPGGameData hub against the game's authored regions and checks campaign progress, level
 * scores, inventory caps, hero power and the developer dumps. The fixture removes the stored save,
 * loads the region definitions, ticks one frame and then replaces the account's campaign records
 * with one empty record per authored region and level. Tests reach definitions by position and
 * change progress through the matching records, so both lists must keep the same order. Hub,
 * preferences and fault counter are reached through global accessors, which is why they are reset
 * around each test.
 */
#include "engine/device/preferences.h"
#include "engine/scene/fault.h"
#include "engine/scene/trackable.h"
#include "engine/scene/world.h"
#include "game/base/base_building_save_data.h"
#include "game/data/definitions/character_element.h"
#include "game/data/definitions/character_object.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/level_data.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/definitions/region_data.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/hub/story_levels.h"
#include "game/data/save/account_data.h"
#include "game/data/save/account_data_editor.h"
#include "game/data/save/max_inventory_data.h"
#include "game/data/save/save_load_manager.h"

#include <boost/json/parse.hpp>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

/// The hub over the game's own content, with campaign records shaped like the authored regions,
/// as the starting account has them.
class HubTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Zeroed first so that the count checked in TearDown covers this test's own set-up and
        // body.
        engine::ResetFaultCount();
        // Must go before the tick below: that frame's start-up step writes a save when it finds
        // none, and the local save test depends on it.
        engine::Prefs().DeleteKey(SaveLoadManager::playerPrefKey);
        hub = &RPGGameData::Instance();
        ASSERT_NE(hub->regionDataMasterList, nullptr);
        hub->regionDataMasterList->LoadAllAddressableReferences(nullptr, {});
        world.Tick(1.0f / 60);
        auto& campaign = hub->AccountData().campaignData;
        // Whatever records the account came with are dropped, so record i always belongs to
        // definition i.
        campaign.regionSaveDataList.clear();
        for (const auto& regionRef : hub->regionDataMasterList->m_DataListRefs) {
            auto region = std::make_shared<RegionSaveData>();
            // Records carry the numeric definition id as decimal text, so a definition with Id 7
            // gets a record with regionID "7".
            region->regionID = std::to_string(regionRef->Id);
            for (const auto& levelRef : regionRef->m_LevelDataList) {
                // A new record keeps its default lowestTurnCount of -1, which the tests below read
                // as "not cleared yet".
                auto level = std::make_shared<LevelSaveData>();
                level->levelID = std::to_string(levelRef->Id);
                region->levelSaveDataList.push_back(level);
            }
            campaign.regionSaveDataList.push_back(region);
        }
    }
    void TearDown() override
    {
        // The next test, or the next run, must not find this test's save.
        engine::Prefs().DeleteKey(SaveLoadManager::playerPrefKey);
        // Makes a clean engine log part of each test here: lookups with null or unknown ids must
        // return quietly, without raising a fault.
        EXPECT_EQ(engine::FaultCount(), 0);
    }

    // Returns a borrowed pointer. The index is not checked, so tests that compute one first assert
    // that enough regions exist.
    const RegionData* Region(std::size_t i) const { return hub->regionDataMasterList->m_DataListRefs[i].Get(); }
    const LevelData* Level(std::size_t region, std::size_t level) const
    {
        return Region(region)->m_LevelDataList[level].Get();
    }
    // Marks a level as cleared by writing the turn count straight into its record, bypassing the
    // hub's scoring. The record must exist, since the lookup result is dereferenced unchecked.
    void Clear(const LevelData* level, int turns = 5) { RPGGameData::GetLevelSaveData(level)->lowestTurnCount = turns; }

    engine::World world;
    RPGGameData* hub = nullptr;
};

} // namespace

TEST_F(HubTest, OneHubHoldsTheRegistriesAndSurvivesSecondComers)
{
    EXPECT_EQ(&RPGGameData::Instance(), hub);
    EXPECT_EQ(MasterIDManager::Instance(), GameDefinitions::Registry());
    EXPECT_NE(hub->playerLevelInterpreterMasterList, nullptr);
    EXPECT_NE(hub->_goldObject, nullptr);
    EXPECT_FALSE(engine::Input().MultiTouchEnabled());

    auto& intruder = world.CreateNode("SecondHub");
    intruder.Add<RPGGameData>();
    world.Tick(1.0f / 60);
    world.Tick(1.0f / 60);
    // The count shows that the newcomer is gone, and the address check after it shows that the
    // first hub is the one that stayed.
    EXPECT_EQ(world.FindObjectsOfType<RPGGameData>(true).size(), 1u);
    EXPECT_EQ(&RPGGameData::Instance(), hub);
}

TEST_F(HubTest, TheStartUpStepWritesTheLocalSaveOnceAndNeverAppliesIt)
{
    // The first frame (in SetUp) ran the start-up step: the save is the account of that moment,
    // before the campaign records were shaped, and it is not read back.
    EXPECT_TRUE(RPGGameData::DataLoaded());
    ASSERT_TRUE(SaveLoadManager::doesSaveDataExist());
    const auto written = SaveLoadManager::LoadData();
    AccountData snapshot;
    snapshot.InitFromJSON(written);
    EXPECT_EQ(snapshot.TotalRegionCount(), 0);
    // The live account still has its regions although the save holds none, so the save cannot have
    // been applied over it.
    EXPECT_EQ(hub->AccountData().TotalRegionCount(),
              static_cast<int>(hub->regionDataMasterList->m_DataListRefs.size()));

    // A marker that works both ways: it would vanish if the save were loaded over the account, and
    // would change the stored text if the save were written again.
    hub->AccountData().accountStats.currentXP = 999;
    hub->accountDataEditor().TryToLoadSaveData(); // the preference exists: nothing is written
    world.Tick(1.0f / 60);
    EXPECT_EQ(SaveLoadManager::LoadData(), written);
    EXPECT_EQ(hub->AccountData().accountStats.currentXP, 999);
}

TEST_F(HubTest, CampaignRecordsCountStarsOfTheAuthoredLevels)
{
    const RegionData* prologue = Region(0);
    // regionLevelIds points to a callable, hence the dereference before the call. It yields the
    // region's level ids, or null for an id no region has.
    const auto* ids = (*RegionSaveData::regionLevelIds)(prologue->Id);
    ASSERT_NE(ids, nullptr);
    EXPECT_EQ(ids->size(), prologue->m_LevelDataList.size());
    EXPECT_EQ((*RegionSaveData::regionLevelIds)(65000), nullptr);

    // Two different "nothing" results: -1 for an authored level not yet cleared, and 0 further
    // down for no level at all.
    EXPECT_EQ(RPGGameData::GetLevelTotalStarCount(Level(0, 0)), -1);
    Clear(Level(0, 0), 4);
    EXPECT_EQ(RPGGameData::GetLevelTotalStarCount(Level(0, 0)), 3);
    // The region's other levels are still uncleared, yet the sum is 3: their -1 must not be
    // subtracted from the total.
    EXPECT_EQ(RPGGameData::GetRegionTotalStarCount(prologue), 3);
    EXPECT_EQ(RPGGameData::GetLevelTotalStarCount(nullptr), 0);
}

TEST_F(HubTest, CampaignPositionMovesThroughRegions)
{
    // A fresh account's next level is the second: the prologue covers the first.
    EXPECT_EQ(RPGGameData::CurrentCampaignLevelData(), Level(0, 0));
    EXPECT_EQ(RPGGameData::NextCampaignLevelData(), Level(0, 1));
    // With nothing before the first level, "last" falls back to the current one. Further down,
    // with Level(1, 0) current, it is Level(0, 1), the level before it across the region border.
    EXPECT_EQ(RPGGameData::LastCampaignLevelData(), Level(0, 0));

    Clear(Level(0, 0));
    Clear(Level(0, 1));
    // Current is the furthest cleared level, and next is the one after it, here the first level of
    // the following region.
    EXPECT_EQ(RPGGameData::CurrentCampaignLevelData(), Level(0, 1));
    EXPECT_EQ(RPGGameData::NextCampaignLevelData(), Level(1, 0));
    EXPECT_EQ(RPGGameData::NextCampaignRegionData(), Region(1));

    Clear(Level(1, 0));
    EXPECT_EQ(RPGGameData::CurrentCampaignLevelData(), Level(1, 0));
    EXPECT_EQ(RPGGameData::NextCampaignLevelData(), Level(1, 1));
    EXPECT_EQ(RPGGameData::LastCampaignLevelData(), Level(0, 1));

    // Choosing a level to play changes the active indices but not the campaign position, which
    // follows the cleared records.
    hub->SetLevelData(Level(1, 2));
    EXPECT_EQ(RPGGameData::ActiveRegionIndex(), 1);
    EXPECT_EQ(RPGGameData::ActiveLevelIndex(), 2);
    hub->MoveToNextLevel();
    // The move goes to the campaign's next level, not to the one after the active level: Level(1,
    // 0) is the furthest cleared, so from the active Level(1, 2) it lands on Level(1, 1).
    EXPECT_EQ(hub->LevelData(), Level(1, 1));

    // The testers' skip scores the level it moves to with the battle's turn cycles.
    hub->SetLevelData(Level(0, 0));
    hub->MoveToNextLevelDebug(9);
    EXPECT_EQ(hub->LevelData(), Level(1, 1));
    // Only a story level takes the score of 9; in another mode the record stays at -1. The earlier
    // plain move left no score, or the campaign's next level would have changed by now.
    EXPECT_EQ(RPGGameData::GetLevelSaveData(Level(1, 1))->lowestTurnCount,
              Level(1, 1)->LevelGameMode() == GameMode::Story ? 9 : -1);
}

TEST_F(HubTest, TheStoryLevelAfterALevelCrossesRegionsAndEndsWithTheCampaign)
{
    const auto& regions = hub->regionDataMasterList->m_DataListRefs;
    // Needed before the fixed index 1 and the subtraction below, which would wrap around on an
    // empty list.
    ASSERT_GE(regions.size(), 2u);
    const std::size_t last = regions.size() - 1;
    const std::size_t lastLevel = Region(last)->m_LevelDataList.size() - 1;
    // No level is cleared in this test, so the answer depends on the authored order alone and not
    // on progress.
    EXPECT_EQ(StoryLevelAfter(Level(1, 0)), Level(1, 1));
    EXPECT_EQ(StoryLevelAfter(Level(0, Region(0)->m_LevelDataList.size() - 1)), Level(1, 0));
    EXPECT_EQ(StoryLevelAfter(Level(last, lastLevel)), nullptr) << "nothing follows the campaign's last level";
    EXPECT_EQ(StoryLevelAfter(nullptr), nullptr);
}

TEST_F(HubTest, LevelScoresAndTheLevelEventGoThroughTheHub)
{
    std::vector<const LevelData*> seen;
    // The handler holds a reference to seen; declared after it, listener is destroyed first.
    engine::Trackable listener;
    hub->OnLevelDataChanged.Add(&listener, [&](const LevelData* level) { seen.push_back(level); });
    hub->SetLevelData(Level(1, 0));
    hub->SetLevelData(Level(1, 0));
    // Setting the same level again still raises the event, so listeners must cope with repeats.
    EXPECT_EQ(seen.size(), 2u);

    hub->SetCurrentLevelScore(8);
    // The score lands on the level set last through SetLevelData, and only when that level is a
    // story level.
    EXPECT_EQ(RPGGameData::GetLevelSaveData(Level(1, 0))->lowestTurnCount,
              Level(1, 0)->LevelGameMode() == GameMode::Story ? 8 : -1);
}

TEST_F(HubTest, InventoryCapsFollowTheGoverningBuildingsLevel)
{
    MaxInventoryData caps;
    // Entry i is the cap at building level i. With no such building owned the first entry applies,
    // so the 50 heroes added below fill the inventory.
    caps._maxInventoryValues = {50, 60};
    hub->maxCharacterInventoryData = &caps;
    hub->maxCharacterInventoryBuildingInstance = "heroVault.0";
    auto& account = hub->AccountData();
    // Each hero needs its own instance id, "h0" to "h49", because a repeated id is not added a
    // second time.
    for (int i = 0; i < 50; ++i)
        account.inventorySaveData.AddNewSaveableCharacter("Hero_Aster", 0, 1, 0, "h" + std::to_string(i), false);
    EXPECT_FALSE(hub->canAcceptMoreCharacters());
    BaseBuildingSaveData::Of(account).AddBaseBuilding("heroVault");
    BaseBuildingSaveData::Of(account).ownedBuildings[0]->upgradeLevel = 7; // past the table: its last value
    EXPECT_EQ(hub->currentCharacterMaxInventory(), 60);
    EXPECT_TRUE(hub->canAcceptMoreCharacters());

    // Records without a definition are refused.
    hub->AddCharacter(std::make_shared<SaveableCharacterData>("nobody", 0, 0, 0, "x"), false);
    // The cap is 60 by now, so a full inventory cannot be the reason that the count stays at 50.
    EXPECT_EQ(account.inventorySaveData.totalAccount_Characters(), 50);
}

TEST_F(HubTest, HeroPowerCountsItsPassiveAndItsGear)
{
    const std::vector<std::string> ids{"Hero_Aster", "Weapon_IronBlade"};
    // Both definitions must be loaded before they are used: the hero's power reads its character
    // object, and the blade is built from its master id.
    MasterIDManager::LoadAddressableReferences(ids, nullptr, {});
    world.Tick(1.0f / 60);
    auto hero = std::make_shared<SaveableCharacterData>("Hero_Aster", 0, 0, 0, "h");
    ASSERT_NE(hero->CharacterObject(), nullptr);
    const auto& data = hero->CharacterObject()->character;
    const int attack = hero->GetAttackLeveledValue(false);
    const int life = hero->GetHpLeveledValue(false);
    const auto element = data.elementProperties->element;
    // Rebuilds the expected power by hand: the passive's attack and life at skill level 1 go in as
    // additions to the hero's own values.
    const int plain = data.combatStats.PeekPowerLevel(hero->GetLevel(), hero->tier(), 0,
                                                      data.skills.ApplyPassiveAdditionalAttack(element, attack, 1),
                                                      data.skills.ApplyPassiveAdditionalHp(element, life, 1));
    EXPECT_EQ(hero->PowerLevel(), plain);
    // Gives the equality above its meaning: if the passive added 0, it would hold even when
    // PowerLevel ignored the passive.
    EXPECT_GT(data.skills.ApplyPassiveAdditionalHp(element, life, 1) +
                  data.skills.ApplyPassiveAdditionalAttack(element, attack, 1),
              0);

    auto blade =
        std::dynamic_pointer_cast<SaveableWeaponData>(SaveableEquipableData::NewEquipable("Weapon_IronBlade", 0, "w"));
    ASSERT_NE(blade, nullptr);
    // Gear counts by plain addition of its own power level, and the last check makes sure that
    // this is more than 0.
    hero->EquipWeapon(blade);
    EXPECT_EQ(hero->PowerLevel(), plain + blade->PowerLevel());
    EXPECT_GT(blade->PowerLevel(), 0);
}

TEST_F(HubTest, DeveloperDumpsWriteTheRecordsAndTheLevelCosts)
{
    auto& account = hub->AccountData();
    // The process id keeps test runs that happen at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("tavorin-dumps-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // Reads the raw characters, whitespace included, so the comparison with the JSON text is
    // exact. A file that cannot be opened reads as empty.
    const auto read = [](const std::filesystem::path& path) {
        std::ifstream in(path);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };

    const auto campaign = account.PrintCampaignSaveData(folder);
    ASSERT_TRUE(campaign);
    EXPECT_EQ(campaign->filename(), "campaign_sav.json");
    EXPECT_EQ(read(*campaign), account.campaignData.ToJSONString());
    const auto raid = account.PrintBlitzRaidSaveData(folder);
    ASSERT_TRUE(raid);
    EXPECT_EQ(read(*raid), account.blitzRaidSaveData.ToJSONString());

    // A level met twice counts once; a record without a level definition is left out.
    auto& levels = account.campaignData.regionSaveDataList[0]->levelSaveDataList;
    // A copy of the shared pointer, not a reference into the list, because the push_back that
    // follows may move the elements.
    const auto first = levels[0];
    levels.push_back(first);
    auto stray = std::make_shared<LevelSaveData>();
    stray->levelID = "65000";
    levels.push_back(stray);
    const auto costs = account.PrintStaminaCost(folder);
    ASSERT_TRUE(costs);
    const auto parsed = boost::json::parse(read(*costs)).as_object();
    // The list now holds two records more than there are authored levels, the repeat and the
    // stray, and neither may raise the number of entries.
    std::size_t expected = 0;
    for (const auto& region : hub->regionDataMasterList->m_DataListRefs)
        expected += region->m_LevelDataList.size();
    EXPECT_EQ(parsed.size(), expected);
    EXPECT_EQ(parsed.at(first->levelID).as_int64(), Level(0, 0)->StaminaCost());
    EXPECT_FALSE(parsed.contains("65000"));

    // The dump does not create missing folders; it reports failure through an empty result.
    EXPECT_FALSE(account.PrintCampaignSaveData(folder / "missing" / "deeper"));
    std::filesystem::remove_all(folder);
}

TEST_F(HubTest, RegionRecordsAreFoundByEveryKeyAndTheChapterGivesTheLayout)
{
    auto& account = hub->AccountData();
    const RegionData* second = Region(1);
    const auto record = account.GetRegionSaveData(second);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(RPGGameData::GetRegionSaveData(second->Id), record);
    // All lookups must give the same shared record and not an equal copy, since callers write
    // progress through it.
    EXPECT_EQ(RPGGameData::GetRegionSaveData(Level(1, 1)), record);
    EXPECT_EQ(account.GetLevelSaveData(Level(1, 1)), record->levelSaveDataList[1]);
    EXPECT_TRUE(account.IsRegionDataExist(second));
    EXPECT_FALSE(account.IsRegionDataExist(nullptr));
    // The casts pick the overload; a bare nullptr would fit both pointer versions and not compile.
    EXPECT_EQ(account.GetRegionSaveData(static_cast<const RegionData*>(nullptr)), nullptr);
    EXPECT_EQ(account.GetRegionSaveData(static_cast<const LevelData*>(nullptr)), nullptr);

    Clear(Level(1, 1), 4);
    // The first level of the region is left uncleared: the highest index is still 1, with no need
    // for an unbroken run, and the gap takes nothing off the 3 stars.
    EXPECT_EQ(account.GetHighestLevelClearedIndex(second), 1);
    EXPECT_EQ(account.GetRegionStarsAcquired(second), 3);
    EXPECT_EQ(account.GetRegionStarsAcquired(nullptr), 0);
}
