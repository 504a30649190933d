/*
 * Checks the base's arithmetic and records: production, upgrade times and costs, storage caps,
 * training slots, stored JSON and the resource display. The main fixture pins the server's time;
 * tests then either set a stamp back with Ago or move the clock on with SetServerTime, and compare
 * the result with numbers worked out by hand. Building records are shared pointers held by the
 * account, so a test can change one after adding it and ask the account again. Cloud saves land in
 * a list instead of being sent. The tests outside the fixture set no server time and need just a
 * world.
 */
#include "engine/assets/definition_loader.h"
#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/time/date_time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/backend/server_time_utility.h"
#include "game/base/base_building_save_data.h"
#include "game/base/base_clock.h"
#include "game/base/building_object.h"
#include "game/base/resource_collection_ui.h"
#include "game/base/saveable_building.h"
#include "game/base/training_slot_object.h"
#include "game/base/training_slot_save_data.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/player_data_cloud.h"

#include <gtest/gtest.h>

namespace {

using engine::DateTime;
using engine::DateTimeKind;

/// A world whose server time is fixed far from the device's clock, so that anything measured
/// on the device's clock instead of the server's shows at once.
class BaseDataTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::ResetFaultCount();
        // The utility is reached through Instance(), so its node has to exist before the time is
        // set.
        world.CreateNode("ServerTime").Add<ServerTimeUtility>();
        SetServerTime(serverStart);
        hub = &RPGGameData::Instance();
        // The callbacks are dropped, so a save gets no answer here; key and text are kept in the
        // order of writing.
        PlayerDataCloud::instance->SaveCloud = [this](const std::string& key, const std::string& text,
                                                      PlayerDataCloud::Callback,
                                                      PlayerDataCloud::Callback) { writes.emplace_back(key, text); };
    }
    void TearDown() override
    {
        // The lambda captures this fixture and would dangle once the fixture is gone, so it is
        // taken out first.
        PlayerDataCloud::instance->SaveCloud = {};
        EXPECT_EQ(engine::FaultCount(), 0);
    }

    static void SetServerTime(const DateTime& time) { ServerTimeUtility::Instance().OnGetServerTime(time); }
    /// A stamp `seconds` before the server's current time.
    static UniversalDateTime Ago(double seconds) { return BaseClock::Stamp(BaseClock::Now().AddSeconds(-seconds)); }
    // Returns the same pointer that the account holds, so later edits through it are what the
    // account sees. Nothing here stops a test from adding the same instance ID twice.
    std::shared_ptr<SaveableBuilding> Own(const std::string& masterID, const std::string& instanceID, int level)
    {
        auto building = std::make_shared<SaveableBuilding>();
        building->masterID = masterID;
        building->instanceID = instanceID;
        building->upgradeLevel = level;
        BaseBuildingSaveData::Of(hub->AccountData()).ownedBuildings.push_back(building);
        return building;
    }

    const DateTime serverStart{2031, 3, 14, 9, 26, 53, DateTimeKind::Utc};
    engine::World world;
    RPGGameData* hub = nullptr;
    std::vector<std::pair<std::string, std::string>> writes;
};

/// A producer of one level, built in code so that its numbers are the test's.
struct Producer {
    ResourceRestoreObject restore;
    BuildingData data;

    Producer(int batch, int delaySeconds)
    {
        ResourceRestoreData level;
        level._restoreValue = batch;
        level._restoreDelay.seconds = delaySeconds;
        restore._restoreData = {level};
        // The address of the sibling member is handed over, so keep a Producer where it was built
        // rather than copying it.
        data.resourceData.resourceRestoreObject = engine::assets::DefinitionRef<ResourceRestoreObject>::To(&restore);
    }
};

} // namespace

TEST_F(BaseDataTest, ProductionFillsEvenlyOnTheServersClockUpToOneBatch)
{
    // The amount is batch x elapsed / delay, rounded down and held between 0 and one batch. The
    // percentage is that whole amount over the batch: 3 x 500 / 1000 = 1.5 gives 1, hence 1/3 and
    // not 0.5.
    struct Case {
        int batch, delay;
        double elapsed;
        int collectible;
        float percent;
    };
    // An elapsed time of -10 is a stamp ten seconds ahead of the server and yields nothing. At
    // 3599 of 3600 seconds 99.97 is cut to 99, so the producer does not look full early.
    const Case cases[] = {
        {100, 3600, 1800, 50, 0.5f},
        {100, 3600, 3599, 99, 0.99f},
        {100, 3600, 3600, 100, 1.0f},
        {100, 3600, 1e6, 100, 1.0f},
        {100, 3600, -10, 0, 0.0f},
        {3, 1000, 500, 1, 1.0f / 3},
        // A stamp from the first centuries: batch x elapsed is far past any integer before the clamp.
        {1'000'000, 60, 6e10, 1'000'000, 1.0f},
    };
    for (const Case& c : cases) {
        Producer producer(c.batch, c.delay);
        const auto harvest = Ago(c.elapsed);
        EXPECT_EQ(producer.data.collectibleAmountSince(harvest, 0), c.collectible) << c.elapsed;
        EXPECT_FLOAT_EQ(producer.data.collectiblePercent(harvest, 0), c.percent) << c.elapsed;
    }

    // The same stamp measured after the server's time moves on.
    Producer producer(100, 3600);
    const auto harvest = BaseClock::NowStamp();
    // A quarter of the delay passes on the server, so 100 x 900 / 3600 = 25.
    SetServerTime(serverStart.AddSeconds(900));
    EXPECT_EQ(producer.data.collectibleAmountSince(harvest, 0), 25);

    const ResourceRestoreData& level = producer.restore._restoreData[0];
    // These two count whole delays, unlike the even filling above: 7199 / 3600 is one full delay
    // and one batch, and 3599 seconds are still none.
    EXPECT_EQ(level.timesElapsed(Ago(7199), BaseClock::NowStamp()), 1);
    EXPECT_EQ(level.restoreValueFromTime(Ago(7199)), 100);
    EXPECT_EQ(level.restoreValueFromTime(Ago(3599)), 0);
    // Levels index the table from 0, so a table with one entry has nothing at level 1.
    EXPECT_EQ(producer.restore.GetRestoreDataAtLevel(1), nullptr);
    EXPECT_EQ(producer.data.collectibleAmountSince(harvest, 1), 0) << "a level beyond the table makes nothing";
}

TEST_F(BaseDataTest, UpgradeProgressCostsAndLooksFollowTheLevelTable)
{
    BuildingUpgradeRequirementData table;
    // Entry i holds what it takes to go from level i to i + 1. Two entries therefore make level 2
    // the maximum, for which there is no entry.
    table._upgradeLevelCosts.resize(2);
    for (auto& entry : table._upgradeLevelCosts) {
        entry._upgradeDuration._upgradeDuration.seconds = 100;
        entry._upgradeMaterials.resize(1);
    }
    BuildingData data;
    EXPECT_EQ(data.upgradeData.maxUpgradeIndex(), 69) << "without a table";
    data.upgradeData.upgradeRequirementData = engine::assets::DefinitionRef<BuildingUpgradeRequirementData>::To(&table);
    EXPECT_EQ(data.upgradeData.maxUpgradeIndex(), 2);

    const auto started = Ago(150);
    // Neither value is clamped once the time is over: 150 of 100 seconds reads as 1.5, and the
    // remainder as -50.
    EXPECT_FLOAT_EQ(data.upgradePercent(started, 0), 1.5f);
    EXPECT_EQ(data.upgradeTimeRemaining(started, 0).totalSeconds(), -50);
    EXPECT_NE(data.buildingCurrencyUpgradeCosts(1), nullptr);
    // At the maximum: no costs, done, nothing left.
    EXPECT_EQ(data.buildingCurrencyUpgradeCosts(2), nullptr);
    EXPECT_EQ(data.buildingLeveledBuildingUpgradeCosts(2), nullptr);
    EXPECT_EQ(data.buildingTimeUpgradeCost(2), nullptr);
    // At the maximum the stamp plays no part: the same start that gave 1.5 at level 0 gives
    // exactly 1 here.
    EXPECT_EQ(data.upgradePercent(started, 2), 1.0f);
    EXPECT_EQ(data.upgradeTimeRemaining(started, 2).totalSeconds(), 0);
    // The result points into the table's own vector, so resizing the vector would invalidate it.
    EXPECT_EQ(table.GetRequirementsAtLevel(1), &table._upgradeLevelCosts[1]);
    EXPECT_EQ(table.GetRequirementsAtLevel(2), nullptr);

    BuildingRendererData renderer;
    renderer._mesh_Unbuilt.key = "unbuilt";
    renderer._mesh_Stage1.key = "one";
    renderer._mesh_Stage2.key = "two";
    // Level 1 is listed twice to show which entry counts; level 3 is not listed and falls back to
    // the unbuilt mesh.
    renderer._rendererLevelData = {{1, BuildingRendererStage::Stage1}, {1, BuildingRendererStage::Stage2}};
    EXPECT_EQ(renderer.GetMeshOfBuildingAtLevel(1).key, "two") << "the later entry wins";
    EXPECT_EQ(renderer.GetMeshOfBuildingAtLevel(3).key, "unbuilt");
}

TEST_F(BaseDataTest, RequirementsAskTheAccount)
{
    AccountData account;
    BuildingUpgradeRequirement_Currency gold;
    gold._requiredQuantity = 500;
    gold._requiredCurrencyObject = MasterIDManager::DefaultResources().gold;
    EXPECT_FALSE(gold.isRequirementMet(account)) << "no gold stack at all";
    account.AddVirtualCurrency("Gold", 499, false);
    EXPECT_FALSE(gold.isRequirementMet(account));
    // 499 + 1 reaches the required 500 exactly, and that is enough.
    account.AddVirtualCurrency("Gold", 1, false);
    EXPECT_TRUE(gold.isRequirementMet(account));
    EXPECT_EQ(gold.requirementDisplayName(), "Gold");

    BuildingUpgradeRequirement_LeveledBuilding center;
    center._requiredObjectLevel = 3;
    center._requiredBuilding = engine::assets::DefinitionRef<BuildingObject>::To(
        GameDefinitions::Set().Find<BuildingObject>("Building_CommandCenter"));
    ASSERT_NE(center.requiredBuilding(), nullptr);
    EXPECT_FALSE(center.isRequirementMet(account)) << "no command center";
    auto owned = std::make_shared<SaveableBuilding>();
    owned->masterID = "Building_CommandCenter";
    owned->instanceID = "commandCenter.0";
    owned->upgradeLevel = 2;
    // The account shares this record, so raising its level below changes the answer without adding
    // it again.
    BaseBuildingSaveData::Of(account).ownedBuildings.push_back(owned);
    EXPECT_FALSE(center.isRequirementMet(account));
    owned->upgradeLevel = 3;
    EXPECT_TRUE(center.isRequirementMet(account));

    BuildingUpgradeRequirement_Time time;
    time._upgradeDuration.days = 1;
    time._upgradeDuration.hours = 2;
    // One day and two hours are 86400 + 7200 = 93600 seconds. The requirement counts as met even
    // though no time has passed.
    EXPECT_EQ(time.value(), 93600);
    EXPECT_TRUE(time.isRequirementMet(account));
    EXPECT_EQ(time.requirementDisplaySprite().key, "art/icons/time");
}

TEST_F(BaseDataTest, StorageBuildingsSetTheCapsAndCollectionFillsTheStack)
{
    // The content lists the command center and the gold vault as Gold storage.
    Own("Building_CommandCenter", "commandCenter.0", 2);
    Own("Building_GoldVault", "goldVault.0", 1);
    Own("Building_GoldVault", "goldVault.1", 5); // not listed: adds nothing
    // The caps add up over the listed instances: 8000 from the command center at level 2 and 5000
    // from the first vault at level 1. The second vault has a higher level but its instance ID is
    // not listed.
    const int gold = hub->totalGoldStorage();
    EXPECT_EQ(gold, 8000 + 5000);
    EXPECT_EQ(hub->totalRerozodeStorage(), 8000) << "no silo";
    EXPECT_EQ(hub->GetMaxCurrencyStorage(hub->_goldObject), gold);
    // For Gems the answer is -1, which is no amount; a caller has to treat it apart from a real
    // cap.
    EXPECT_EQ(hub->GetMaxCurrencyStorage(MasterIDManager::DefaultResources().gem.Get()), -1);
    EXPECT_EQ(hub->GetMaxCurrencyStorage(hub->_energyObject), hub->accountMaxEnergy());

    auto& account = hub->AccountData();
    // One unit below the cap is not full, the cap itself is. The stack is the account's own
    // record, so values set through it count at once.
    account.AddVirtualCurrency("Gold", gold - 1, false);
    auto stack = account.GetSaveableCurrencyData("Gold");
    EXPECT_EQ(stack->maxValue(), gold);
    EXPECT_FALSE(stack->isResourceFull());
    stack->currentValue = gold;
    EXPECT_TRUE(stack->isResourceFull());
    account.AddVirtualCurrency("Gems", 9001, false);
    EXPECT_TRUE(account.GetSaveableCurrencyData("Gems")->isResourceFull()) << "other resources stop at 9001";

    // A level 1 mine makes 200 Gold an hour.
    stack->currentValue = 0;
    auto mine = Own("Building_GoldMine", "goldMine.0", 1);
    mine->lastKnownHarvest = Ago(1800);
    const BuildingObject& mineObject = *mine->buildingObject();
    // Half an hour at 200 an hour gives 100, while maxCollectible stays at the full batch of 200.
    EXPECT_EQ(BaseBuildingSaveData::Of(hub->AccountData()).GetBuildingCollectableValue(mineObject, "goldMine.0"), 100);
    EXPECT_EQ(BaseBuildingSaveData::Of(hub->AccountData()).GetCollectableData(mineObject, "goldMine.0")->maxCollectible,
              200);
    // The definition is the same but the account has no such instance, so the amount is 0 and
    // there is no data to return.
    EXPECT_EQ(BaseBuildingSaveData::Of(hub->AccountData()).GetBuildingCollectableValue(mineObject, "goldMine.1"), 0);
    EXPECT_FALSE(BaseBuildingSaveData::Of(hub->AccountData()).GetCollectableData(mineObject, "goldMine.1"));
    // Collecting adds the amount to the stack and moves the harvest stamp to now. Without the new
    // stamp the second call would pay the same 100 again.
    BaseBuildingSaveData::Of(hub->AccountData()).CollectFromBuilding(mineObject, "goldMine.0");
    EXPECT_EQ(stack->currentValue, 100);
    EXPECT_EQ(*BaseBuildingSaveData::Of(hub->AccountData()).lastKnownHarvestOf(mineObject, "goldMine.0"),
              BaseClock::NowStamp());
    BaseBuildingSaveData::Of(hub->AccountData()).CollectFromBuilding(mineObject, "goldMine.0");
    EXPECT_EQ(stack->currentValue, 100) << "nothing made since";
}

TEST_F(BaseDataTest, TrainingSlotLifeCycle)
{
    auto& account = hub->AccountData();
    auto& slots = TrainingSlotSaveData::Of(account);
    // Adding a slot leaves it idle, stamps it with the current time and saves nothing: the first
    // write comes with the activation.
    slots.TryAddTrainingSlot("TrainingSlot_Advanced"); // one hour
    slots.TryAddTrainingSlot("TrainingSlot_Elite");
    auto hour = slots.trainingSlots[0];
    EXPECT_FALSE(hour->isTraining);
    EXPECT_EQ(hour->lastActivatedTrainingDate, BaseClock::NowStamp());
    EXPECT_FALSE(slots.TryRushMasterSlot("TrainingSlot_Advanced")) << "idle";

    EXPECT_TRUE(slots.TryActivateMasterSlot("TrainingSlot_Advanced"));
    EXPECT_FALSE(slots.TryActivateMasterSlot("TrainingSlot_Elite")) << "one slot trains at a time";
    EXPECT_EQ(slots.activeTrainingSlot(), hour);
    EXPECT_EQ(slots.nextAvailableSlot(), slots.trainingSlots[1]);
    // The refused rush and the refused second activation left no write behind, so the single one
    // is the successful activation.
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].first, "trainingSlotKey");
    EXPECT_EQ(writes[0].second, slots.ToJSONString());

    // Half of the slot's hour passes, which leaves 1800 seconds and makes the claim below come too
    // early.
    SetServerTime(serverStart.AddMinutes(30));
    EXPECT_FLOAT_EQ(hour->elapsedTimePercent(), 0.5f);
    EXPECT_EQ(hour->timeUntilFinished().totalSeconds(), 1800);
    EXPECT_FALSE(hour->isFinishedTraining());
    slots.TryClaimTrainingSlot("TrainingSlot_Advanced");
    EXPECT_TRUE(hour->isTraining) << "not finished: the claim is refused";

    // A rush marks the slot as finished without touching its start, so the elapsed share stays at
    // 0.5. The claim then clears both flags and stamps the slot anew.
    EXPECT_TRUE(slots.TryRushMasterSlot("TrainingSlot_Advanced"));
    EXPECT_TRUE(hour->isFinishedTraining());
    EXPECT_FLOAT_EQ(hour->elapsedTimePercent(), 0.5f);
    slots.TryClaimTrainingSlot("TrainingSlot_Advanced");
    EXPECT_FALSE(hour->isTraining);
    EXPECT_FALSE(hour->wasRushed);
    EXPECT_EQ(hour->lastActivatedTrainingDate, BaseClock::NowStamp());
    // The refused claim, the rush and the successful claim together added one write.
    EXPECT_EQ(writes.size(), 2u);

    // Left alone, a training finishes with its time; cancelling takes any running slot back.
    EXPECT_TRUE(slots.TryActivateMasterSlot("TrainingSlot_Elite"));
    // The Elite training started at 30 minutes, so four and a half hours have passed. It is
    // finished but still counts as running until it is claimed or cancelled.
    SetServerTime(serverStart.AddHours(5));
    EXPECT_TRUE(slots.trainingSlots[1]->isFinishedTraining());
    EXPECT_FALSE(slots.TryCancelTrainingSlot(0)) << "idle";
    EXPECT_FALSE(slots.TryCancelTrainingSlot(7)) << "outside the list";
    EXPECT_FALSE(slots.TryCancelTrainingSlot("TrainingSlot_Basic")) << "not owned";
    EXPECT_TRUE(slots.TryCancelTrainingSlot("TrainingSlot_Elite"));
    EXPECT_EQ(slots.currentActiveSlots(), 0);
    // The activation and the one successful cancel bring the count from 2 to 4; the three refusals
    // save nothing.
    EXPECT_EQ(writes.size(), 4u);
}

TEST_F(BaseDataTest, BuildingStateChangesStampTheServersTime)
{
    auto center = Own("Building_CommandCenter", "commandCenter.0", 1);
    center->isUpgrading = false;
    center->StartUpgrade();
    EXPECT_TRUE(center->isUpgrading);
    EXPECT_EQ(center->lastKnownUpgrade, BaseClock::Stamp(serverStart));
    SetServerTime(serverStart.AddSeconds(300)); // level 1 -> 2 takes ten minutes
    // 300 of 600 seconds are over, so half is done and 300 seconds remain.
    EXPECT_FLOAT_EQ(center->currentUpgradePercent(), 0.5f);
    EXPECT_EQ(center->upgradeTimeRemaining().totalSeconds(), 300);
    EXPECT_EQ(center->rushUpgradeCost_Now()->value(), 30);
    // Finishing does not wait for the time: called halfway, it still raises the level and ends the
    // upgrade.
    center->FinishUpgrade();
    EXPECT_EQ(center->upgradeLevel, 2);
    EXPECT_FALSE(center->isUpgrading);
    EXPECT_EQ(center->currentStorageAmount(), 8000);

    // The backend's copy of a stamp reads back to the same time.
    const auto text = BaseClock::StampText(center->lastKnownUpgrade);
    const auto parsed = DateTime::TryParse(text);
    ASSERT_TRUE(parsed) << text;
    EXPECT_EQ(BaseClock::Stamp(*parsed), center->lastKnownUpgrade);
}

TEST(BaseMasterList, PresetsAreNumberedPerMasterID)
{
    engine::World world;
    const BuildingObject* a = GameDefinitions::Set().Find<BuildingObject>("Building_GoldMine");
    const BuildingObject* b = GameDefinitions::Set().Find<BuildingObject>("Building_GoldVault");
    ASSERT_TRUE(a && b);
    BuildingMasterList list;
    using Ref = engine::assets::DefinitionRef<BuildingObject>;
    // The mine stands on both sides of the vault, so a single running number would end in 2 rather
    // than 1.
    list.presetObjects = {Ref::To(a), Ref::To(b), Ref::To(a)};
    const auto records = list.ConvertToSavableBuildings();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0]->instanceID, "Building_GoldMine.0");
    EXPECT_EQ(records[1]->instanceID, "Building_GoldVault.0");
    EXPECT_EQ(records[2]->instanceID, "Building_GoldMine.1");

    AccountData account;
    auto& buildings = BaseBuildingSaveData::Of(account);
    // A second setup appends instead of replacing, which gives 6 records. Records 0 and 3 come
    // from the same preset and are still separate objects.
    buildings.SetupBuildings(list);
    buildings.SetupBuildings(list);
    EXPECT_EQ(buildings.ownedBuildings.size(), 6u);
    EXPECT_NE(buildings.ownedBuildings[0], buildings.ownedBuildings[3]) << "fresh records every time";
}

TEST(BaseRecordsText, StoredTextKeepsItsFormAndBadTextReadsAsEmpty)
{
    engine::World world;
    // A stored record as the account writes it: builders as text, dates as nested objects.
    const std::string stored =
        R"({"maxBuildersKey":"2","buildingKey_0":{"instanceIDKey":"goldMine.0","masterID":"Building_GoldMine",)"
        R"("playfabInstanceID":"9F3A","upgradeLevelKey":3,"lastUpgradeKey":{"y":2031,"mo":3,"d":14,"h":9,"mi":26,"s":53},)"
        R"("lastHarvestKey":{"y":2031,"mo":3,"d":14,"h":10,"mi":0,"s":0}},"buildingKey_1":{"instanceIDKey":"goldVault.0",)"
        R"("masterID":"Building_GoldVault","playfabInstanceID":"77B0","upgradeLevelKey":1,)"
        R"("lastUpgradeKey":{"y":2030,"mo":12,"d":31,"h":23,"mi":59,"s":59},"lastHarvestKey":{"y":2030,"mo":1,"d":1,"h":0,"mi":0,"s":0}}})";
    BaseBuildingSaveData buildings;
    // Reading twice must replace the list, not extend it: two buildings remain, not four.
    buildings.InitFromJSON(stored);
    buildings.InitFromJSON(stored);
    ASSERT_EQ(buildings.ownedBuildings.size(), 2u);
    EXPECT_EQ(buildings.maxBuilders, 2);
    EXPECT_EQ(buildings.ownedBuildings[0]->lastKnownHarvest.hours, 10);
    // The comparison is on the exact text, so key order, spacing and the quoted builder count all
    // have to survive.
    EXPECT_EQ(buildings.ToJSONString(), stored);

    const std::string slotsText =
        R"({"slotKey_0":{"isTrainingKey":true,"wasRushedKey":false,"masterID":"TrainingSlot_Basic",)"
        R"("lastTrainingDateKey":{"y":2031,"mo":3,"d":14,"h":9,"mi":26,"s":53}},)"
        R"("slotKey_1":{"isTrainingKey":false,"wasRushedKey":true,"masterID":"TrainingSlot_Advanced",)"
        R"("lastTrainingDateKey":{"y":2031,"mo":1,"d":2,"h":3,"mi":4,"s":5}},)"
        R"("slotKey_2":{"isTrainingKey":false,"wasRushedKey":false,"masterID":"TrainingSlot_Elite",)"
        R"("lastTrainingDateKey":{"y":2030,"mo":6,"d":30,"h":12,"mi":0,"s":0}}})";
    TrainingSlotSaveData slots;
    slots.InitFromJSON(slotsText);
    slots.InitFromJSON(slotsText);
    ASSERT_EQ(slots.trainingSlots.size(), 3u);
    EXPECT_EQ(slots.ToJSONString(), slotsText);

    // Covers cut-off text, values that are no object, fields of the wrong type, and 100,000 open
    // brackets, a depth at which a parser that recurses per bracket could exhaust the stack.
    const std::string bad[] = {"",
                               "{",
                               "[1,2]",
                               "null",
                               R"({"maxBuildersKey":"lots","buildingKey_0":5,"buildingKey_1":[]})",
                               R"({"slotKey_0":{"isTrainingKey":"yes","lastTrainingDateKey":"now"}})",
                               std::string(100000, '[')};
    for (const std::string& text : bad) {
        BaseBuildingSaveData b;
        b.InitFromJSON(text);
        EXPECT_EQ(b.maxBuilders, 0) << text.substr(0, 40);
        // The list may be empty or hold default records; what matters is that no wrong value gets
        // through. In the slots, the text "yes" must not read as true.
        for (const auto& building : b.ownedBuildings)
            EXPECT_EQ(building->upgradeLevel, 0);
        TrainingSlotSaveData s;
        s.InitFromJSON(text);
        for (const auto& slot : s.trainingSlots)
            EXPECT_FALSE(slot->isTraining);
    }
}

TEST(ResourceCollectionUI, TheStateFollowsTheFractionAndThePictureShowsOnlyWhenThereIsSomething)
{
    engine::World world;
    auto& node = world.CreateNode("Storage");
    auto& icon = node.AddChild("Icon").Add<engine::ui::Image>();
    auto& fill = node.AddChild("Fill").Add<engine::ui::Image>();
    auto& name = node.AddChild("Name").Add<engine::ui::Text>();
    auto& amount = node.AddChild("Amount").Add<engine::ui::Text>();
    ResourceCollectionUI display{
        &icon, &fill, &name, &amount, {"art/icons/time"}, {"art/icons/plus"}, {"art/icons/check"}};
    struct Case {
        float fraction;
        int amount;
        ResourceDisplayState state;
        bool iconShown;
        float fill;
        const char* picture;
    };
    // One display serves the whole row of cases, so a case has to overwrite what the one before
    // left. Fractions are held to 0..1 for the fill: -0.5 shows as empty and 1.2 as full. When
    // empty, the icon is hidden although a picture is still chosen.
    for (const Case& c : {Case{0, 0, ResourceDisplayState::Empty, false, 0, "art/icons/time"},
                          Case{-0.5f, 0, ResourceDisplayState::Empty, false, 0, "art/icons/time"},
                          Case{0.4f, 20, ResourceDisplayState::Filling, true, 0.4f, "art/icons/plus"},
                          Case{1.0f, 50, ResourceDisplayState::Full, true, 1, "art/icons/check"},
                          Case{1.2f, 50, ResourceDisplayState::Full, true, 1, "art/icons/check"}}) {
        display.UpdateDisplay(c.fraction, c.amount, "Gold");
        EXPECT_EQ(display._displayState, c.state) << c.fraction;
        EXPECT_EQ(display.activeSprite().key, c.picture) << c.fraction;
        EXPECT_EQ(icon.Node().ActiveSelf(), c.iconShown) << c.fraction;
        EXPECT_FLOAT_EQ(fill.FillAmount(), c.fill) << c.fraction;
        EXPECT_EQ(amount.GetText(), std::to_string(c.amount));
        EXPECT_EQ(name.GetText(), "Gold");
    }
}
