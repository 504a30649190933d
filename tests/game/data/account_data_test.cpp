#include "engine/scene/statics.h"
#include "engine/scene/trackable.h"
#include "engine/scene/world.h"
#include "game/base/base_building_save_data.h"
#include "game/base/training_slot_save_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/player_data_cloud.h"
#include "game/tutorials/scripted_sequence_progress.h"

#include <gtest/gtest.h>

namespace {

/// Records the account's backend writes; a write fails while `failing` is set.
struct CloudWrites {
    CloudWrites()
    {
        PlayerDataCloud::instance->SaveCloud = [this](const std::string& key, const std::string& text,
                                                      PlayerDataCloud::Callback ok, PlayerDataCloud::Callback fail) {
            saved.emplace_back(key, text);
            failing ? fail() : ok();
        };
        PlayerDataCloud::instance->UpdateStatistic = [this](const std::string& name, int value,
                                                            PlayerDataCloud::Callback ok, PlayerDataCloud::Callback) {
            statistics.emplace_back(name, value);
            ok();
        };
    }

    bool failing = false;
    std::vector<std::pair<std::string, std::string>> saved;
    std::vector<std::pair<std::string, int>> statistics;
};

class AccountDataTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto region = std::make_shared<RegionSaveData>();
        region->regionID = "70";
        region->regionName = "Prologue";
        for (const char* id : {"700", "701"}) {
            auto level = std::make_shared<LevelSaveData>();
            level->levelID = id;
            level->levelName = std::string("level ") + id;
            region->levelSaveDataList.push_back(level);
        }
        account.campaignData.regionSaveDataList.push_back(region);
    }
    void TearDown() override { engine::ResetStatics(); }

    engine::World world;
    CloudWrites cloud;
    AccountData account;
};

// Each child record's text, as a string under its key.
const char* const freshAccount =
    R"({"campaignDataKey":"{\"highestRegionClearedKey\":0,\"highestLevelClearedKey\":0}",)"
    R"("inventoryDataKey":"{\"ownedCharactersKey\":{\"totalAccountInstancesKey\":0},\"ownedEquipablesKey\":{\"totalAccountInstancesKey\":0},\"ownedMaterialsKey\":{\"totalMaterials\":0},\"ownedPicsKey\":{},\"ownedTitlesKey\":{}}",)"
    R"("currencyEffectSaveDataKey":"{\"totalEffects\":0}","partyDataKey":"{}",)"
    R"("accountStatsKey":"{\"currentXPKey\":0,\"displayPicIDKey\":\"dp.default\",\"displayTitleIDKey\":\"title.default\",\"displayNamekey\":\"New Account\"}",)"
    R"("baseBuildingKey":"{\"maxBuildersKey\":\"1\"}","trainingSlotKey":"{}",)"
    R"("scriptedSequenceProgressKey":"{\"CompletedKey\":\"[]\"}",)"
    R"("blitzRaidKey":"{\"attemptsKey\":3,\"attemptPointsKey_0\":0,\"attemptPointsKey_1\":0,\"attemptPointsKey_2\":0}"})";

} // namespace

TEST(AccountDataJson, AFreshAccountWritesEveryChildAsTextUnderItsKey)
{
    engine::World world;
    EXPECT_EQ(AccountData().ToJSONString(), freshAccount);
    EXPECT_EQ(KeyName(AccountDataKeys::campaignDataKey), "campaignDataKey");
    EXPECT_EQ(KeyName(AccountDataKeys::blitzRaidKey), "blitzRaidKey");
}

TEST_F(AccountDataTest, TheWholeAccountRoundTripsIntoASecondAccount)
{
    account.campaignData.regionSaveDataList[0]->levelSaveDataList[0]->lowestTurnCount = 4;
    account.inventorySaveData.AddNewSaveableCharacter("hero", 300, 1, 2, "character_0", false);
    account.inventorySaveData.ownedMaterials.AddNewMaterial(SaveableCurrencyData::NewCurrency("Gold", 70, ""));
    account.accountStats.currentXP = 1234;
    account.accountStats.displayName = "Quill";
    BaseBuildingSaveData::Of(account).maxBuilders = 2;
    BaseBuildingSaveData::Of(account).AddBaseBuilding("trainingCenter");
    BaseBuildingSaveData::Of(account).ownedBuildings[0]->upgradeLevel = 3;
    auto slot = std::make_shared<SaveableTrainingSlot>();
    slot->masterID = "slot.fast";
    slot->isTraining = true;
    TrainingSlotSaveData::Of(account).trainingSlots.push_back(slot);
    ScriptedSequenceProgress::Of(account).completed = {"xa7.a", "fe48.a"};
    account.SetBlitzRaidScores(1, std::make_shared<std::vector<double>>(std::vector<double>{12, 0.5, 0}), false);

    AccountData second;
    second.campaignData.regionSaveDataList.push_back(
        std::make_shared<RegionSaveData>(*account.campaignData.regionSaveDataList[0]));
    second.campaignData.regionSaveDataList[0]->levelSaveDataList = {std::make_shared<LevelSaveData>(),
                                                                    std::make_shared<LevelSaveData>()};
    second.InitFromJSON(account.ToJSONString());
    EXPECT_EQ(second.ToJSONString(), account.ToJSONString());
    EXPECT_EQ(second.campaignData.GetLevelSaveData(700)->lowestTurnCount, 4);
    EXPECT_EQ(second.inventorySaveData.ownedCharacters.ownedCharacters[0]->awaken, 2);
    EXPECT_EQ(second.GetSaveableCurrencyCurrentValue("Gold"), 70);
    EXPECT_EQ(BaseBuildingSaveData::Of(second).GetUpgradeLevel("trainingCenter.0"), 3);
    EXPECT_TRUE(TrainingSlotSaveData::Of(second).trainingSlots[0]->isTraining);
    EXPECT_TRUE(ScriptedSequenceProgress::Of(second).IsSkipped("fe48.a"));
    EXPECT_EQ(second.blitzRaidSaveData.Attempts(), 1);
}

TEST_F(AccountDataTest, HostileStoredTextNeverCrashes)
{
    const std::string deep(100000, '[');
    const std::string huge = "{\"accountStatsKey\":\"" + std::string(20u << 20, 'x') + "\"}";
    for (const std::string& text :
         {std::string(), std::string("null"), std::string("{\"accountStatsKey\""), std::string("[1,2,3]"), deep, huge,
          std::string(R"({"inventoryDataKey":5,"accountStatsKey":{"currentXPKey":3},"baseBuildingKey":"[]"})"),
          std::string(R"({"scriptedSequenceProgressKey":"{\"CompletedKey\":\"[1,[2],\\\"ok\\\"\"}"})"),
          std::string(R"({"scriptedSequenceProgressKey":"{\"CompletedKey\":\"[\\\"a\\\",7,\\\"b\\\"]\"}"})")}) {
        AccountData read;
        read.InitFromJSON(text);
        EXPECT_FALSE(read.ToJSONString().empty());
    }
    AccountData read;
    read.InitFromJSON(R"({"scriptedSequenceProgressKey":"{\"CompletedKey\":\"[\\\"a\\\",7,\\\"b\\\"]\"}"})");
    EXPECT_EQ(ScriptedSequenceProgress::Of(read).completed.size(), 2u);
}

TEST_F(AccountDataTest, AStoryLevelKeepsItsBestTurnCountAndWritesTheCampaign)
{
    account.TrySet_LevelScore(700, true, 9);
    EXPECT_EQ(account.campaignData.GetLevelSaveData(700)->lowestTurnCount, 9);
    ASSERT_EQ(cloud.saved.size(), 1u);
    EXPECT_EQ(cloud.saved[0].first, "campaignDataKey");
    EXPECT_EQ(cloud.saved[0].second, account.campaignData.ToJSONString());

    account.TrySet_LevelScore(700, true, 9); // not better: refused, nothing written
    EXPECT_EQ(cloud.saved.size(), 1u);
    account.TrySet_LevelScore(700, true, 7);
    EXPECT_EQ(account.campaignData.GetLevelSaveData(700)->lowestTurnCount, 7);
    EXPECT_EQ(cloud.saved.size(), 2u);

    account.TrySet_LevelScore(701, false, 3); // not a story level
    account.TrySet_LevelScore(999, true, 3);  // no record: logged, nothing changes
    EXPECT_EQ(account.campaignData.GetLevelSaveData(701)->lowestTurnCount, -1);
    EXPECT_EQ(cloud.saved.size(), 2u);
}

TEST_F(AccountDataTest, ExperienceAndRaidScoresReachTheirListenersAndTheBackend)
{
    account.accountStats.currentXP = 100;
    std::vector<int> totals;
    engine::Trackable listener;
    AccountData::OnXpUpdated->Add(&listener, [&](int total) { totals.push_back(total); });
    account.AddXP(50);
    EXPECT_EQ(account.accountStats.currentXP, 150);
    EXPECT_EQ(totals, std::vector<int>{150});
    EXPECT_EQ(cloud.statistics, (std::vector<std::pair<std::string, int>>{{"xpTotalKey", 150}}));

    int raised = 0;
    account.OnSetBlitzRaidScores.Add(&listener, [&](const std::shared_ptr<std::vector<double>>&) { ++raised; });
    auto points = std::make_shared<std::vector<double>>(std::vector<double>{1, 2, 3});
    account.SetBlitzRaidScores(2, points, false);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(cloud.saved.empty());
    EXPECT_EQ(account.blitzRaidSaveData.AttemptPoints(), points);

    cloud.failing = true;
    std::vector<bool> results;
    account.SetBlitzRaidScores(1, points, true, [&](bool ok) { results.push_back(ok); });
    EXPECT_EQ(results, std::vector<bool>{false});
    ASSERT_EQ(cloud.saved.size(), 1u);
    EXPECT_EQ(cloud.saved[0].first, "blitzRaidKey");
}

TEST(BaseRecords, BuildingsTrainingSlotsAndSequencesKeepTheirStoredForms)
{
    engine::World world;
    BaseBuildingSaveData buildings;
    buildings.maxBuilders = 2;
    buildings.AddBaseBuilding("storage");
    buildings.AddBaseBuilding("storage");
    buildings.ownedBuildings[0]->playfabInstanceID = "P1";
    buildings.ownedBuildings[0]->upgradeLevel = 4;
    buildings.ownedBuildings[0]->lastKnownUpgrade = UniversalDateTime();
    buildings.ownedBuildings[0]->lastKnownHarvest = UniversalDateTime();
    EXPECT_EQ(buildings.ownedBuildings[1]->instanceID, "storage.1");
    const std::string text = buildings.ToJSONString();
    const std::string firstBuilding =
        R"({"maxBuildersKey":"2","buildingKey_0":{"instanceIDKey":"storage.0","masterID":"storage",)"
        R"("playfabInstanceID":"P1","upgradeLevelKey":4,"lastUpgradeKey":{"y":0,"mo":0,"d":0,"h":0,"mi":0,"s":0},)"
        R"("lastHarvestKey":{"y":0,"mo":0,"d":0,"h":0,"mi":0,"s":0}},)";
    EXPECT_EQ(text.substr(0, firstBuilding.size()), firstBuilding);
    buildings.ownedBuildings[0]->isUpgrading = true;
    buildings.InitFromJSON(text);
    buildings.InitFromJSON(text);
    ASSERT_EQ(buildings.totalAccountInstances(), 2);
    EXPECT_FALSE(buildings.ownedBuildings[0]->isUpgrading); // the flag is not stored
    EXPECT_EQ(buildings.ToJSONString(), text);
    EXPECT_EQ(buildings.GetSaveableBuilding("storage"), buildings.ownedBuildings[0]);
    EXPECT_EQ(buildings.GetSaveableBuilding("storage.1"), buildings.ownedBuildings[1]);
    EXPECT_EQ(buildings.GetSaveableBuilding("storage.2"), nullptr);
    buildings.ownedBuildings[0]->isUpgrading = buildings.ownedBuildings[1]->isUpgrading = true;
    EXPECT_FALSE(buildings.canUpgradeNewBuilding());
    buildings.maxBuilders = 3;
    EXPECT_TRUE(buildings.canUpgradeNewBuilding());

    TrainingSlotSaveData slots;
    auto slot = std::make_shared<SaveableTrainingSlot>();
    slot->masterID = "slot.a";
    slot->wasRushed = true;
    slot->lastActivatedTrainingDate = UniversalDateTime();
    slots.trainingSlots = {slot};
    const char* slotText = R"({"slotKey_0":{"isTrainingKey":false,"wasRushedKey":true,"masterID":"slot.a",)"
                           R"("lastTrainingDateKey":{"y":0,"mo":0,"d":0,"h":0,"mi":0,"s":0}}})";
    EXPECT_EQ(slots.ToJSONString(), slotText);
    slots.InitFromJSON(slotText);
    EXPECT_EQ(slots.ToJSONString(), slotText);
    EXPECT_EQ(slots.newUniqueID(), "slot.1");

    ScriptedSequenceProgress progress;
    progress.completed = {"b", "a"};
    EXPECT_EQ(progress.ToJSONString(), R"({"CompletedKey":"[\"a\",\"b\"]"})");
    progress.InitFromJSON(R"({"CompletedKey":"[\"c\"]"})"); // reading adds
    EXPECT_EQ(progress.completed.size(), 3u);
    const std::string keep[] = {"a", "z"};
    progress.ResetCompleted(keep);
    EXPECT_EQ(progress.completed, (std::set<std::string, std::less<>>{"a"}));
}
