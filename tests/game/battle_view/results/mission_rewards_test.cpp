/*
 * Plays the end of a battle from reward preview to result screen, with a logged-in player on the
 * backend fixture. MissionRewards previews and grants the loot into the account and fills a shared
 * mission record, which the result canvas then plays back as a chain of steps: stars, experience,
 * loot, level-up and footer among them. The tests share the RPGGameData singleton, that record and
 * the level definitions, so they set what they need and put changed level modes back. A preview
 * comes before its grant, and the record is filled before the screen shows it. Time moves as the
 * tests call Pump and Tick.
 */
#include "../../backend/backend_fixture.h"
#include "engine/assets/definition_loader.h"
#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/trackable.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/backend/cloud_inventory_utility.h"
#include "game/backend/data_caches.h"
#include "game/backend/player_progression_methods.h"
#include "game/backend/playfab_session_core.h"
#include "game/battle/manager/mission_rewards.h"
#include "game/battle/rewards/rpg_game_manager_utility.h"
#include "game/battle_view/loot/loot_item.h"
#include "game/battle_view/results/level_range_illustrator.h"
#include "game/battle_view/results/mission_result_canvas_manager.h"
#include "game/battle_view/results/rpg_mission_result_canvas_manager.h"
#include "game/core/popups/message_box_popup.h"
#include "game/core/ui/ui_listener_handler.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/definitions/droppable_item_object.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/level_data.h"
#include "game/data/definitions/level_interpreter.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/campaign_data.h"
#include "game/data/save/level_save_data.h"
#include "game/data/save/region_save_data.h"
#include "game/data/save/saveable_equipable_data.h"
#include "game/shell/scene_transition.h"
#include "scenes/popups/popup_templates.h"
#include "scenes/results/result_templates.h"

#include <algorithm>
#include <fmt/format.h>

using HalvernCore::Social::PlayfabSessionCore;

namespace {

// Turns loot into sorted "id xN" strings, so two lists compare equal whatever their order. A
// missing list and an empty one both give an empty result; a test that must tell them apart checks
// has_value itself.
std::vector<std::string> Ids(const std::optional<RPGGameManagerUtility::Loot>& loot)
{
    std::vector<std::string> ids;
    if (loot)
        for (const auto& item : *loot)
            ids.push_back(item->masterID.MasterId() + " x" + std::to_string(item->amount));
    std::ranges::sort(ids);
    return ids;
}

/// A logged-in player with the starter items, about to fight a campaign level with a reward.
struct BattleEnd : BackendFixture {
    // Scene names in the order the game asked for them. The hook set in SetUp fills this list and
    // never calls the continuation it is handed.
    std::vector<std::string> loadedScenes;

    void SetUp() override
    {
        BackendFixture::SetUp();
        // Starts the fault count from zero, so that the check in TearDown speaks for this test
        // alone.
        engine::ResetFaultCount();
        // The templates must be registered before a test instantiates the result screen by name or
        // the game opens a message box.
        scenes::RegisterPopupTemplates();
        scenes::RegisterResultTemplates();
        engine::RegisterScene("BattleEndBase", [](engine::Scene& scene) { scene.AddRoot("Root"); });
        engine::ui::UISystem::Of(*world);
        world->LoadScene("BattleEndBase");
        world->Tick(1.0f / 60);
        Connect();
        PlayfabSessionCore::LoginCustom("battle-end-player", true);
        // Login answers later. The profile has to be there before the starter items are granted to
        // it, so a login that never completes stops the setup here.
        ASSERT_TRUE(Pump([] { return PlayfabSessionCore::PlayerProfile().has_value(); }));
        HalvernCore::CloudInventoryUtility::CloudInventoryUtility::GrantInitialItems([](const auto&) {});
        ASSERT_TRUE(Pump());
        auto& hub = RPGGameData::Instance();
        // The bundle and type that the preview asks for. A test that needs another reward
        // overwrites these before it calls TryInitRewards.
        hub.rewardID = "Reward_Campaign_103";
        hub.rewardType = RewardType::Campaign;
        SceneTransition::SetLoadSceneHook(
            [this](const std::string& scene, SceneTransition::Continuation) { loadedScenes.push_back(scene); });
        // Record() dereferences the mission result without a check, so one has to exist before the
        // first test line runs.
        MissionRewards::TryInit_MissionResult(nullptr);
    }
    void TearDown() override
    {
        // The hook holds a pointer to this fixture and must be gone before the fixture is
        // destroyed.
        SceneTransition::SetLoadSceneHook({});
        EXPECT_EQ(engine::FaultCount(), 0);
        BackendFixture::TearDown();
    }

    AccountData& Account() { return RPGGameData::Instance().AccountData(); }
    RPGMissionResultData& Record() { return *MissionRewards::missionResult(); }

    /// Grants and waits; the number of times the battle's end was raised, and with what.
    std::vector<bool> Grant()
    {
        // Shared with the callback by value, so a late call still has a live list to write to
        // after this method has returned. The caller gets a copy, and a copy equal to {true}
        // proves exactly one completed end.
        auto ends = std::make_shared<std::vector<bool>>();
        MissionRewards::GrantPreviewReward(true, [ends](bool completed) { ends->push_back(completed); });
        Pump();
        // The extra half second gives a second, delayed raise the chance to land in the list
        // before it is copied.
        Tick(0.5f);
        return *ends;
    }
    void Tick(float seconds)
    {
        // Runs whole frames of 1/30 second and rounds up: Tick(0.05f) starts frames at 0 and
        // 0.033, so the world moves on by about 0.067 seconds.
        for (float t = 0; t < seconds; t += 1.0f / 30)
            world->Tick(1.0f / 30);
    }
    MessageBoxPopup* ShownBox()
    {
        for (auto* box : world->FindObjectsOfType<MessageBoxPopup>(true))
            if (box->IsShown())
                return box;
        return nullptr;
    }
    /// The titles and bodies of the boxes on screen.
    std::vector<std::string> ShownBoxes()
    {
        std::vector<std::string> shown;
        for (auto* box : world->FindObjectsOfType<MessageBoxPopup>(true))
            if (box->IsShown())
                shown.push_back(box->titleLabel->GetText() + ": " + box->bodyLabel->GetText());
        return shown;
    }
    // Finds a shown box by its exact title and gives null when there is none. The tests use that
    // null both ways, as a missing box and as proof that the "LOADING" box has gone.
    MessageBoxPopup* BoxTitled(const std::string& title)
    {
        for (auto* box : world->FindObjectsOfType<MessageBoxPopup>(true))
            if (box->IsShown() && box->titleLabel->GetText() == title)
                return box;
        return nullptr;
    }
    // Raises the click event directly, with the button's name and the canvas's own event channel,
    // instead of pressing a Button object.
    static void Click(const std::string& button)
    {
        UIListenerHandler::executeButtonClickEvt->Raise(button, RPGMissionResultCanvasManager::events);
    }
    // Each call instantiates another screen, so a test calls this once and keeps the reference.
    RPGMissionResultCanvasManager& Screen()
    {
        return world->Instantiate(RPGMissionResultCanvasManager::templateName).Require<RPGMissionResultCanvasManager>();
    }
    /// The result screen showing the record's complete canvas to its end.
    RPGMissionResultCanvasManager& ShowResults()
    {
        auto& screen =
            world->Instantiate(RPGMissionResultCanvasManager::templateName).Require<RPGMissionResultCanvasManager>();
        screen.ShowMissionComplete();
        // The level-up popup waits for its confirm button, as a player would press it.
        for (int second = 0; second < 15; ++second) {
            // One check per simulated second, for 15 seconds in all, which gives the whole chain
            // time to finish even when it has to wait for the popup.
            Tick(1);
            // The popup can stay open after its step is over, so being active is not enough:
            // confirm is pressed only while the step is still playing.
            auto& levelUp = *screen.completeCanvas->_missionResultLevelUp;
            if (levelUp.levelUpPopupGO->ActiveSelf() && levelUp.state() == MissionResultSubcomponent::State::Playing)
                levelUp.OnClickConfirmButton();
        }
        return screen;
    }
};

TEST_F(BattleEnd, AVictoryGrantsThePreviewOnceAndTheLootListShowsTheGrant)
{
    MissionRewards::TryInitRewards();
    ASSERT_TRUE(Pump([&] { return Record().nonstackingLoot.has_value(); }));
    // Kept as strings because the grant writes its own loot into the same field of the record, and
    // the preview would be gone by the time the two are compared.
    const auto preview = Ids(Record().nonstackingLoot);
    ASSERT_FALSE(preview.empty());
    // Gold, experience and gear are read before the grant, so the checks after it measure what the
    // grant added and not what the starter items gave.
    const int gold = Account().GetSaveableCurrencyCurrentValue("Gold");
    const int xp = Account().accountStats.currentXP;
    const auto gear = Account().inventorySaveData.ownedEquipables.ownedEquipables.size();
    EXPECT_EQ(Account().GetSaveableCurrencyCurrentValue("Gold"), gold) << "a preview adds nothing";
    // The previewed items' definitions are loaded and held, as the game loads them.
    Tick(0.1f);
    EXPECT_NE(MasterIDManager::GetObject("Weapon_IronBlade"), nullptr);

    EXPECT_EQ(Grant(), std::vector<bool>{true});
    EXPECT_EQ(Ids(Record().nonstackingLoot), preview) << "the grant pays what the preview promised";
    EXPECT_GT(Account().GetSaveableCurrencyCurrentValue("Gold"), gold);
    // The exact sum ties the account to the record: the experience the screen will report is the
    // experience that was really added.
    EXPECT_EQ(Account().accountStats.currentXP, xp + Record().experienceGained);
    EXPECT_GT(Record().experienceGained, 0);
    // The granted weapon reaches the account as a weapon record.
    const auto& owned = Account().inventorySaveData.ownedEquipables.ownedEquipables;
    // The size is asserted first because the next lines read back(), which needs a non-empty list
    // and expects the new weapon at its end.
    ASSERT_EQ(owned.size(), gear + 1);
    EXPECT_EQ(owned.back()->masterID, "Weapon_IronBlade");
    // The id alone could sit on a plain equipable record; the cast proves that the object was
    // created as the weapon type.
    EXPECT_NE(std::dynamic_pointer_cast<SaveableWeaponData>(owned.back()), nullptr);
    MissionRewards::ReleaseRewardAssets();
    EXPECT_EQ(MasterIDManager::GetObject("Weapon_IronBlade"), nullptr) << "released with the battle";

    // A win in 4 turns is expected to rate three stars below. The test with two showings wins in
    // 12 turns and expects one.
    MissionRewards::FillOnGameOver(true, 4, std::nullopt, "RPGCombatScene_Zel");
    auto& screen = ShowResults();
    auto& loot = *screen.completeCanvas->_missionResultLoot;
    EXPECT_EQ(loot.rowCount(), preview.size());
    EXPECT_EQ(loot.state(), MissionResultSubcomponent::State::Finished);
    EXPECT_EQ(screen.completeCanvas->_missionResultStars->starRating(), 3);

    // The same preview is never paid twice: a second grant is empty and lists nothing.
    const int paid = Account().GetSaveableCurrencyCurrentValue("Gold");
    EXPECT_EQ(Grant(), std::vector<bool>{true});
    EXPECT_EQ(Account().GetSaveableCurrencyCurrentValue("Gold"), paid);
    EXPECT_TRUE(Ids(Record().nonstackingLoot).empty());
}

TEST_F(BattleEnd, GoblinCrossingPaysItsBundleIntoTheBackendInventoryAndTheAccount)
{
    using Brelvik::Social::InventoryAPI;
    // What the backend holds, read through the client layer as any screen reads it.
    auto holdings = [this] {
        // Both callbacks write to these locals by reference, so the lambda must not return until
        // the inventory and the experience have both answered. The Pump condition below waits for
        // exactly that.
        std::map<std::string, int> held;
        bool fetched = false;
        InventoryAPI::FetchInventory([&] {
            fetched = true;
            // Adds up the uses over every stack of the chip. With no stack the key would never be
            // made and at("chips") would throw, so the test counts on the starter items to include
            // some.
            for (const auto& item : InventoryAPI::GetItemsViaItemId("Material_PowerUpChip_S"))
                held["chips"] += static_cast<int>(item.at("RemainingUses").as_int64());
            held["GO"] = InventoryAPI::GetVirtualCurrency("GO");
            held["EM"] = InventoryAPI::GetVirtualCurrency("EM");
        });
        Brelvik::Tavorin::PlayerProgressionMethods::GetXpStatistic([&](int xp) { held["xp"] = xp; });
        EXPECT_TRUE(Pump([&] { return fetched && held.contains("xp"); }));
        return held;
    };
    // The battle starts as the loadout starts a campaign level: with the level's own bundle.
    const LevelData* level = GameDefinitions::Set().Find<LevelData>("Level_101");
    ASSERT_NE(level, nullptr);
    // Replaces the fixture's bundle, and has to happen before TryInitRewards asks the server for
    // the preview.
    RPGGameData::Instance().rewardID = level->RewardBundleID();
    const auto before = holdings();
    MissionRewards::TryInitRewards();
    ASSERT_TRUE(Pump([&] { return Record().nonstackingLoot.has_value(); }));
    EXPECT_EQ(Grant(), std::vector<bool>{true});
    MissionRewards::FillOnGameOver(true, 3, std::nullopt, "RPGCombatScene_Zel");

    // Compared as differences from the first reading, because the player already owns starter
    // items and the backend's totals are not zero.
    const auto after = holdings();
    EXPECT_EQ(after.at("chips"), before.at("chips") + 2);
    EXPECT_EQ(after.at("GO"), before.at("GO") + 120);
    EXPECT_EQ(after.at("EM"), before.at("EM") + 30);
    // The level's 40, boosted by half by the title's running event.
    EXPECT_EQ(after.at("xp"), before.at("xp") + 60);
    EXPECT_EQ(Account().accountStats.currentXP, after.at("xp")) << "the device agrees with the backend";
    EXPECT_EQ(Record().experienceGained, 60);
    auto& screen = ShowResults();
    // The bundle also paid experience, but that belongs to its own step and adds no row here.
    EXPECT_EQ(screen.completeCanvas->_missionResultLoot->rowCount(), 3u) << "chips, gold and gems";
}

// Chips that dropped twice are one row with both counts; each weapon keeps its own row.
TEST_F(BattleEnd, TheLootListsEachKindOfMaterialOnce)
{
    // Plays the screen through once to have a live loot step, then gives that step a list of its
    // own. The step has to accept a new Initialize after it has finished.
    MissionRewards::FillOnGameOver(true, 3, std::nullopt, "RPGCombatScene_Zel");
    auto& loot = *ShowResults().completeCanvas->_missionResultLoot;
    const auto drop = [](const std::string& id, int amount) {
        // Resolves the reference against the definition set at once, so the drop can be used
        // without the game's own loading of reward assets.
        engine::assets::DefinitionRef<RPGObjectData> ref(id);
        ref.Resolve(GameDefinitions::Set());
        return std::make_shared<DroppableItemObject>(std::move(ref), amount);
    };
    const auto first = drop("Material_PowerUpChip_S", 3);
    loot.Initialize(
        {first, drop("Weapon_IronBlade", 1), drop("Material_PowerUpChip_S", 1), drop("Weapon_IronBlade", 1)});
    // Execute starts laying out the rows and Interrupt skips the rest of the animation, so two
    // frames are enough before the rows are counted.
    loot.Execute();
    loot.Interrupt();
    Tick(0.05f);
    ASSERT_EQ(loot.rowCount(), 3u);
    std::vector<std::string> amounts;
    for (const auto* row : loot.lootsContent->GetAllInChildren<LootItem>())
        amounts.push_back(row->lootAmount ? row->lootAmount->GetText() : "");
    // The four drops give three rows: chips 3 + 1 = 4 in the place of the first chip drop, then
    // the two blades with 1 each.
    EXPECT_EQ(amounts, (std::vector<std::string>{"4", "1", "1"}));
    // The list holds shared pointers, so adding the second count to the first drop in place would
    // show here as 4.
    EXPECT_EQ(first->amount, 3) << "the dropped record itself is left as it was";
}

TEST_F(BattleEnd, AnEmptyGrantShowsAnEmptyLootListNotThePreview)
{
    MissionRewards::TryInitRewards();
    ASSERT_TRUE(Pump([&] { return Record().nonstackingLoot.has_value(); }));
    // Another preview replaces the first on the server; the grant of another type finds none.
    RPGGameData::Instance().rewardType = RewardType::DailyMissions;
    // A grant that finds nothing still completes: the battle's end is raised once with true, and
    // the player reaches the result screen.
    EXPECT_EQ(Grant(), std::vector<bool>{true});
    // The list must be present and empty. A record with no list at all, or one that still held the
    // preview, would not say that the grant paid nothing.
    ASSERT_TRUE(Record().nonstackingLoot.has_value());
    EXPECT_TRUE(Record().nonstackingLoot->empty());
    EXPECT_EQ(Record().experienceGained, 0);

    MissionRewards::FillOnGameOver(true, 8, std::nullopt, "RPGCombatScene_Zel");
    auto& screen = ShowResults();
    EXPECT_EQ(screen.completeCanvas->_missionResultLoot->rowCount(), 0u);
    // With no rows to show, the step puts up its empty label in their place.
    EXPECT_TRUE(screen.completeCanvas->_missionResultLoot->emptyLabel->ActiveInHierarchy());
}

TEST_F(BattleEnd, AFailedGrantOffersRetryAndTheMainMenuAndNeverStrandsThePlayer)
{
    MissionRewards::TryInitRewards();
    ASSERT_TRUE(Pump([&] { return Record().nonstackingLoot.has_value(); }));
    const int gold = Account().GetSaveableCurrencyCurrentValue("Gold");

    // The connection is lost while the rewards are collected, and again on the first retry.
    auto ends = std::make_shared<std::vector<bool>>();
    // Without a transport the requests fail, which plays the part of the lost connection until
    // Connect() is called again.
    backend::BackendClient::SetTransport(nullptr);
    MissionRewards::GrantPreviewReward(true, [ends](bool completed) { ends->push_back(completed); });
    // The first round meets the failed grant and presses Retry while still offline. The second
    // meets the failure of that retry, connects, and presses Retry again, so the third try is the
    // one that succeeds.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Pump();
        Tick(0.5f);
        EXPECT_TRUE(ends->empty()) << "no result screen for a grant that did not happen";
        auto* error = BoxTitled("Error");
        ASSERT_NE(error, nullptr) << "attempt " << attempt << ::testing::PrintToString(ShownBoxes());
        EXPECT_EQ(BoxTitled("LOADING"), nullptr) << "the loading box is gone";
        EXPECT_TRUE(error->GetButton_OfType(MessageBoxPopup::ButtonType::Yes_Ok)->Node().ActiveInHierarchy());
        EXPECT_EQ(error->yesoOkBtnLabel->GetText(), "Retry");
        EXPECT_EQ(error->noBtnLabel->GetText(), "Main Menu");
        // The connection must be back before the button is pressed, since the press itself starts
        // the next try.
        if (attempt == 1)
            Connect();
        error->OnButtonClick(MessageBoxPopup::ButtonType::Yes_Ok);
    }
    Pump();
    Tick(0.5f);
    // Three tries, one end: the two failures raised nothing, and the retry still carried the
    // callback given to the first call.
    EXPECT_EQ(*ends, std::vector<bool>{true});
    EXPECT_GT(Account().GetSaveableCurrencyCurrentValue("Gold"), gold);
    EXPECT_TRUE(ShownBoxes().empty()) << ::testing::PrintToString(ShownBoxes());

    // The other way out leaves the battle for the main menu.
    MissionRewards::TryInitRewards();
    // The earlier preview has been paid and cannot be granted again, so the second half of the
    // test needs a new one, fetched while the connection still works.
    ASSERT_TRUE(Pump());
    backend::BackendClient::SetTransport(nullptr);
    ends->clear();
    MissionRewards::GrantPreviewReward(true, [ends](bool completed) { ends->push_back(completed); });
    Pump();
    Tick(0.5f);
    ASSERT_NE(BoxTitled("Error"), nullptr);
    BoxTitled("Error")->OnButtonClick(MessageBoxPopup::ButtonType::No);
    // Choosing the menu asks for that scene and drops the grant. The callback stays silent, so no
    // result screen opens over a battle that is being left.
    EXPECT_EQ(loadedScenes, std::vector<std::string>{"MainMenu"});
    EXPECT_TRUE(ends->empty());
}

TEST_F(BattleEnd, OnlyAWonMissionRecordsItsScoreWhicheverWayThePlayerLeaves)
{
    auto& hub = RPGGameData::Instance();
    const LevelData* level = GameDefinitions::First<LevelData>();
    ASSERT_NE(level, nullptr);
    // With no play key the restart has nothing to ask or spend, so its scene is requested within
    // the click and can be checked on the next lines.
    hub.playKeyObject = nullptr;
    // The setter changes a definition that other tests also read, so the old mode is kept here and
    // put back after the loops.
    const GameMode mode = level->LevelGameMode();
    level->SetLevelGameMode(GameMode::Story);
    auto& screen = Screen();
    for (const char* button : {"HomeButton", "QuitBattleButton", "RestartButton"}) {
        for (bool won : {false, true}) {
            SCOPED_TRACE(std::string(button) + (won ? " after a victory" : " after a defeat"));
            // A new region and level record for each of the six rounds, so a score from one button
            // cannot pass for the result of the next.
            auto region = std::make_shared<RegionSaveData>();
            auto record = std::make_shared<LevelSaveData>();
            // The save data names its level by the number written as a string, and has to match
            // the level set on the hub for the score to find this record.
            record->levelID = std::to_string(level->Id);
            region->levelSaveDataList.push_back(record);
            Account().campaignData.regionSaveDataList = {region};
            hub.SetLevelData(level);
            hub.didFinishedLevel = false;
            loadedScenes.clear();
            MissionRewards::TryInit_MissionResult(nullptr);
            MissionRewards::FillOnGameOver(won, 6, std::nullopt, "RPGCombatScene_Zel");
            // Kept as soon as the battle ends, so a restart on the result screen loses no star.
            EXPECT_EQ(record->lowestTurnCount, won ? 6 : -1);
            // Wipes the score that FillOnGameOver has just kept, so the check after the click
            // shows that the button's own path records it too.
            record->lowestTurnCount = -1;
            // The failed screen is used after victories as well. Whether a score counts must
            // follow the record filled above and not the screen on display.
            screen.ShowMissionFailed();
            Click(button);
            EXPECT_EQ(record->lowestTurnCount, won ? 6 : -1);
            EXPECT_EQ(loadedScenes.size(), 1u);
            if (std::string(button) == "HomeButton") {
                EXPECT_EQ(hub.didFinishedLevel, won);
            }
        }
    }
    level->SetLevelGameMode(mode);
}

TEST_F(BattleEnd, RetryChecksThePlayKeyAndEveryWaitingBoxCloses)
{
    auto& hub = RPGGameData::Instance();
    const LevelData* level = GameDefinitions::Set().Find<LevelData>("Level_101");
    ASSERT_NE(level, nullptr);
    // The restart reads the level from the hub, so it is set before the screen handles any click.
    hub.SetLevelData(level);
    auto& screen = Screen();
    MissionRewards::FillOnGameOver(false, 9, std::nullopt, "RPGCombatScene_Zel");
    screen.ShowMissionFailed();

    // A story level spends energy on the server before it starts again.
    hub.playKeyObject = GameDefinitions::Set().Find<CurrencyObject>("Energy");
    ASSERT_NE(hub.playKeyObject, nullptr);
    // The cost appears in the question below, "Use 5 Energy to play again?", together with the
    // currency's name.
    hub.playKeyCost = 5;
    Click("RestartButton");
    auto* notice = BoxTitled("Notice");
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->bodyLabel->GetText(), "Use 5 Energy to play again?");
    notice->OnButtonClick(MessageBoxPopup::ButtonType::Yes_Ok);
    // Confirming sends a request, and the scene is asked for when the answer arrives. Without this
    // wait the list would still be empty.
    ASSERT_TRUE(Pump([&] { return !loadedScenes.empty(); }));
    EXPECT_EQ(loadedScenes, std::vector<std::string>{"RPGCombatScene_Zel"});
    // Boxes may need a few frames to close, so the check for leftovers comes half a second after
    // the scene was requested.
    Tick(0.5f);
    EXPECT_TRUE(ShownBoxes().empty()) << ::testing::PrintToString(ShownBoxes());

    // A dungeon level spends a pass instead, with no inventory check.
    loadedScenes.clear();
    const GameMode mode = level->LevelGameMode();
    level->SetLevelGameMode(GameMode::DailyMission_Ruridozo);
    hub.playKeyObject = GameDefinitions::Set().Find<CurrencyObject>("RuridozoRushMissionPass");
    ASSERT_NE(hub.playKeyObject, nullptr);
    hub.playKeyCost = 1;
    Click("RestartButton");
    BoxTitled("Notice")->OnButtonClick(MessageBoxPopup::ButtonType::Yes_Ok);
    ASSERT_TRUE(Pump([&] { return !loadedScenes.empty(); }));
    Tick(0.5f);
    // Put back before the checks that follow, so the shared definition is restored whatever they
    // find.
    level->SetLevelGameMode(mode);
    EXPECT_EQ(loadedScenes, std::vector<std::string>{"RPGCombatScene_Zel"});
    EXPECT_TRUE(ShownBoxes().empty()) << ::testing::PrintToString(ShownBoxes());
    for (const auto& box : ShownBoxes())
        EXPECT_EQ(box.find("Validating"), std::string::npos) << box;
}

TEST_F(BattleEnd, WithoutAReviveHandlerTheFailedScreenOffersATipAndItsButtonsComeBack)
{
    MissionRewards::FillOnGameOver(false, 7, std::nullopt, "RPGCombatScene_Zel");
    auto& screen = Screen();
    // The dimmer belongs to the open screen: the battle behind stays clear until the end.
    auto* dim = screen.content->Get<engine::ui::Image>();
    ASSERT_NE(dim, nullptr);
    EXPECT_FALSE(dim->Node().ActiveInHierarchy());
    screen.ShowMissionFailed();
    EXPECT_TRUE(dim->Node().ActiveInHierarchy());
    EXPECT_FALSE(screen.reviveGemsButton->ActiveSelf()) << "no revive is offered without a handler";
    EXPECT_FALSE(screen.failedCanvas->_reviveWithAdsButton->IsInteractable());
    EXPECT_TRUE(screen.defeatTip->ActiveSelf());

    // A static call that names no screen and still reaches this one. It turns the buttons off but
    // leaves the failed canvas on display.
    RPGMissionResultCanvasManager::DisableButtons();
    EXPECT_FALSE(screen.failedCanvas->quitButton->IsInteractable());
    EXPECT_TRUE(screen.failedCanvas->Node().ActiveInHierarchy());
    // Showing the screen again is what turns the buttons back on; a player who returns to it must
    // not find them dead.
    screen.ShowMissionFailed();
    EXPECT_TRUE(screen.failedCanvas->quitButton->IsInteractable());
    screen.Hide();
    EXPECT_FALSE(screen.content->ActiveSelf());
}

TEST_F(BattleEnd, TwoLevelsGainedFillThreeBandsAndRaiseTheLabelAtEachCompletedOne)
{
    const auto* curve = &RPGGameData::Instance().levelInterpreter->interpreter;
    auto& stats = Account().accountStats;
    // From halfway through level 1 to a third of the way through level 3.
    const int from = curve->GetXPToLevel(2) / 2;
    // The account already holds the final total when the results are shown. The step works out
    // where the bar starts by taking the gained amount away from it, which gives back the value of
    // from.
    stats.currentXP = curve->GetXPToLevel(3) + (curve->GetXPToLevel(4) - curve->GetXPToLevel(3)) / 3;
    Record().experienceGained = stats.currentXP - from;
    auto& screen = Screen();
    auto& xp = *screen.completeCanvas->_missionResultXP;
    // ShowMissionComplete is not called here, so the nodes are switched on by hand and the
    // experience step runs without the rest of the chain.
    screen.content->SetActive(true);
    screen.completeCanvas->Node().SetActive(true);
    xp.Initialize(Record());
    EXPECT_EQ(xp._currentLevelLabel->GetText(), "Lv 1");
    // Half of the experience needed for level 2 is half of the first band, so the bar begins at
    // 0.5.
    EXPECT_NEAR(xp._xpSlider->NormalizedValue(), 0.5f, 0.01f);

    std::vector<std::string> labels;
    xp.Execute();
    for (int frame = 0; frame < 200 && xp.state() != MissionResultSubcomponent::State::Finished; ++frame) {
        world->Tick(1.0f / 30);
        // Notes the label only when it differs from the last one noted, which leaves the order of
        // the levels shown. A label that jumped ahead or fell back would add or lose an entry.
        if (labels.empty() || labels.back() != xp._currentLevelLabel->GetText())
            labels.push_back(xp._currentLevelLabel->GetText());
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"Lv 1", "Lv 2", "Lv 3"}));
    // The fill is measured within the current band: a third of the way from level 3 to level 4,
    // not a share of all the experience owned.
    EXPECT_NEAR(xp._xpSlider->NormalizedValue(), 1.0f / 3, 0.02f);
    EXPECT_EQ(xp.state(), MissionResultSubcomponent::State::Finished);
}

TEST_F(BattleEnd, ATapOnTheLevelUpPopupMovesOnWhileItStaysOpenAndItsConfirmClosesIt)
{
    const auto* curve = &RPGGameData::Instance().levelInterpreter->interpreter;
    MissionRewards::FillOnGameOver(true, 4, std::nullopt, "RPGCombatScene_Zel");
    auto& stats = Account().accountStats;
    stats.currentXP = curve->GetXPToLevel(3) + 5;
    // Starts the gain exactly at level 2 and ends it 5 points into level 3, so one level is gained
    // and the popup has to name level 3.
    Record().experienceGained = stats.currentXP - curve->GetXPToLevel(2);
    Record().levelUpReward = std::make_shared<RewardUtility::Models::Response::AddBundle>();
    // A single currency in the level-up reward, which is why the popup's own loot list is expected
    // to hold one row.
    Record().levelUpReward->Currencies = {{"GM", 50}};
    auto& screen = Screen();
    auto& canvas = *screen.completeCanvas;
    auto& levelUp = *canvas._missionResultLevelUp;
    screen.ShowMissionComplete();
    // Waits for the popup for at most 600 frames, 20 seconds, and stops in the frame that opens
    // it, before the new level has slid into place.
    for (int frame = 0; frame < 600 && !levelUp.levelUpPopupGO->ActiveSelf(); ++frame)
        world->Tick(1.0f / 30);
    ASSERT_TRUE(levelUp.levelUpPopupGO->ActiveSelf());
    EXPECT_EQ(levelUp.toLevelText->GetText(), "Lv 3");
    EXPECT_FALSE(levelUp.toLevelFX->ActiveSelf()) << "the glow waits for the new level to land";
    // After 1.2 seconds the arrow and the new level's label have come to rest at their anchored
    // origin, and the glow may start.
    Tick(1.2f);
    auto rest = [](engine::Node& node) { return node.Require<engine::ui::RectTransform>().AnchoredPosition(); };
    EXPECT_EQ(rest(*levelUp.levelToArrow), glm::vec2(0, 0));
    EXPECT_EQ(rest(levelUp.toLevelText->Node()), glm::vec2(0, 0));
    EXPECT_TRUE(levelUp.toLevelFX->ActiveSelf());
    Tick(0.5f);
    EXPECT_EQ(levelUp.missionResultLoot->rowCount(), 1u) << "what the new level paid";

    // The tap counts only for the step that is running, so the test first makes sure the level-up
    // step is still the current one.
    ASSERT_EQ(canvas.RunningStep(), &levelUp);
    levelUp.Interrupt();
    EXPECT_NE(canvas.RunningStep(), &levelUp) << "a tap moves on";
    EXPECT_TRUE(levelUp.levelUpPopupGO->ActiveSelf()) << "and the popup stays open";
    // Lets the remaining steps play with the popup still open. The late confirm must then close
    // the popup and nothing more, leaving the footer as the running step.
    Tick(4);
    levelUp.OnClickConfirmButton();
    EXPECT_FALSE(levelUp.levelUpPopupGO->ActiveSelf());
    EXPECT_EQ(canvas.RunningStep(), canvas._missionResultFooter.Get()) << "the last step stays the running one";
}

TEST_F(BattleEnd, InABlitzRaidTheCanvasLeavesOutTheAllyAndTheFooter)
{
    auto& hub = RPGGameData::Instance();
    const LevelData* level = GameDefinitions::Set().Find<LevelData>("Level_101");
    ASSERT_NE(level, nullptr);
    hub.SetLevelData(level);
    const GameMode mode = level->LevelGameMode();
    MissionRewards::FillOnGameOver(true, 4, std::nullopt, "RPGCombatScene_Zel");
    auto& screen = Screen();
    auto& canvas = *screen.completeCanvas;
    screen.content->SetActive(true);
    const auto raidSteps = [&](GameMode played) {
        // The canvas picks its steps when it becomes active, so the mode is set first and the node
        // is then switched off and on.
        level->SetLevelGameMode(played);
        canvas.Node().SetActive(false);
        canvas.Node().SetActive(true);
        return std::pair{canvas.Steps().size(), canvas._missionResultFooter->Node().ActiveSelf()};
    };
    const auto story = raidSteps(GameMode::Story);
    const auto raid = raidSteps(GameMode::BlitzRaid);
    // Both results are already copied into pairs, so the shared level can be restored before they
    // are checked.
    level->SetLevelGameMode(mode);
    EXPECT_EQ(story, std::pair(std::size_t{6}, true));
    // Six steps in a story level, less the ally and the footer, leaves four. The footer's node has
    // to be hidden as well, not merely left out of the chain.
    EXPECT_EQ(raid, std::pair(std::size_t{4}, false));
}

TEST_F(BattleEnd, ASecondShowingAfterAReviveReplaysEveryStepOnceWithItsRows)
{
    MissionRewards::TryInitRewards();
    ASSERT_TRUE(Pump([&] { return Record().nonstackingLoot.has_value(); }));
    // Counted before the extra stack is added below, so the expected number of rows is this count
    // plus one.
    const std::size_t items = Record().nonstackingLoot->size();
    ASSERT_GT(items, 0u);
    MissionRewards::FillOnGameOver(true, 12, std::nullopt, "RPGCombatScene_Zel");
    auto& screen = Screen();
    auto& canvas = *screen.completeCanvas;
    auto& xp = *canvas._missionResultXP;
    // A tap before the experience step ran keeps the bar where it is.
    xp.Initialize(Record());
    // Read after Initialize and before Execute. An interrupt normally jumps to the final fill, but
    // a step that never ran has to leave the bar alone.
    const float before = canvas._missionResultXP->_xpSlider->NormalizedValue();
    xp.Interrupt();
    EXPECT_FLOAT_EQ(xp._xpSlider->NormalizedValue(), before);
    // A stack that the canvas lists comes first, one row with the stack's count.
    canvas._missionResultLoot->_stackableLoot.push_back({3, Record().nonstackingLoot->front()});

    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE(showing);
        // The counter and its listener live for one showing, so each is counted from zero. The
        // listener is declared after the counter it writes to and is therefore destroyed first.
        int finishes = 0;
        engine::Trackable listener;
        for (auto* step : canvas.Steps())
            step->onSubcomponentFinished.Add(&listener, [&] { ++finishes; });
        screen.ShowMissionComplete();
        for (int second = 0; second < 10; ++second) {
            Tick(1);
            if (canvas._missionResultLevelUp->levelUpPopupGO->ActiveSelf() &&
                canvas._missionResultLevelUp->state() == MissionResultSubcomponent::State::Playing)
                canvas._missionResultLevelUp->OnClickConfirmButton();
        }
        // The same count in both showings proves that the rows of the first are cleared before the
        // second lays out its own.
        EXPECT_EQ(canvas._missionResultLoot->rowCount(), items + 1);
        // Stacks are laid out before single items, so the stack of 3 pushed above is the first
        // child of the content.
        const auto* stack = canvas._missionResultLoot->lootsContent->Child(0).Get<LootItem>();
        ASSERT_NE(stack, nullptr);
        EXPECT_EQ(stack->instanceCount(), 3);
        for (auto* step : canvas.Steps())
            EXPECT_EQ(step->state(), MissionResultSubcomponent::State::Finished);
        // A step that finished twice, through a listener left from the first showing or a second
        // start, would push the count past the number of steps.
        EXPECT_EQ(finishes, static_cast<int>(canvas.Steps().size())) << "each step finished once";
        EXPECT_EQ(canvas._missionResultStars->starRating(), 1);
        // A tap after the end leaves the final fill.
        const float after = xp._xpSlider->NormalizedValue();
        xp.Interrupt();
        EXPECT_FLOAT_EQ(xp._xpSlider->NormalizedValue(), after);
        screen.Hide();
        EXPECT_FALSE(canvas.Node().ActiveSelf());
    }
}

TEST_F(BattleEnd, ATapBeforeTheFirstStepIsUnheardAndTheStarsPlayAfterTheWait)
{
    MissionRewards::FillOnGameOver(true, 1, std::nullopt, "RPGCombatScene_Zel");
    auto& screen = Screen();
    auto& canvas = *screen.completeCanvas;
    screen.ShowMissionComplete();
    // The tap lands while the canvas still waits before its first step.
    canvas._missionResultStars->Interrupt();
    EXPECT_EQ(canvas.RunningStep(), canvas._missionResultStars.Get()) << "nothing listened, so the sequence stays";
    // Passes the canvas's opening wait by 0.05 seconds, just enough for the stars to have started
    // and not yet finished.
    Tick(canvas.DELAY_BEFORE_DETAILS + 0.05f);
    EXPECT_EQ(canvas._missionResultStars->state(), MissionResultSubcomponent::State::Playing);
    // One turn was given above, so the text uses the singular "turn".
    EXPECT_EQ(canvas._missionResultStars->resultDescription->GetText(), "You finished the mission in 1 turn");
    Tick(2);
    EXPECT_NE(canvas.RunningStep(), canvas._missionResultStars.Get());
    // A win in a single turn earns the full rating, so every star has to be lit.
    for (const auto& star : canvas._missionResultStars->_stars)
        EXPECT_TRUE(star->isActive());
}

TEST_F(BattleEnd, AnIllustratorCountsItsLabelEitherWayAndJumpsToItsLastBand)
{
    // Level 2 at 1000, level 3 at 2000: the first two bands are 1000 wide.
    LevelInterpreterEditor levels;
    levels.levelInterpreter.baseXPReq = 1000;
    levels.levelInterpreter.xpMultPerLevel = 1;
    const int band = 1000;
    // The cases below are written in multiples of the band width, so the curve itself is checked
    // first.
    ASSERT_EQ(levels.levelInterpreter.GetXPToLevel(3), 2 * band);
    auto& node = world->CreateNode("Illustrator");
    auto& gained = node.AddChild("Gained").Add<engine::ui::Text>();
    auto& bar = node.AddChild("Bar").Add<engine::ui::Slider>();
    auto& illustrator = node.Add<LevelRangeIllustrator>();
    illustrator._levelInterpreter = &levels;
    illustrator._xpGainedLabel = &gained;
    illustrator._xpSlider = &bar;

    // One run of the counter: its direction, its range of experience, how many level bands that
    // range touches, and the first and last numbers the label shows.
    struct Case {
        const char* name;
        LevelRangeIllustrator::XPGainedDisplayMode mode;
        int start, end;
        std::size_t bands;
        std::vector<int> firstAndLast;
    };
    using Mode = LevelRangeIllustrator::XPGainedDisplayMode;
    // In the second case 500 to 1500 crosses level 2 at 1000, giving the bands 500 to 1000 and
    // 1000 to 1500. The third has the same two bands, but its label counts from 1500 back to 500.
    const Case cases[] = {
        {"within one level", Mode::Ascending, band / 4, band / 2, 1, {band / 4, band / 2}},
        {"over a level", Mode::Ascending, band / 2, band + band / 2, 2, {band / 2, band + band / 2}},
        {"counting down", Mode::Descending, band / 2, band + band / 2, 2, {band + band / 2, band / 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        illustrator._xpLabelDisplayMode = c.mode;
        illustrator._startVal = c.start;
        illustrator._endVal = c.end;
        illustrator.Execute();
        // The bands exist while the count runs, so they are counted straight after Execute; the
        // list has to be empty again once the run is over.
        EXPECT_EQ(illustrator.levelRangeInstances().size(), c.bands);
        // Takes the label before any frame has passed, as Execute itself must already show the
        // first number.
        std::vector<std::string> labels{gained.GetText()};
        for (int frame = 0; frame < 120; ++frame) {
            world->Tick(1.0f / 30);
            if (labels.back() != gained.GetText())
                labels.push_back(gained.GetText());
        }
        EXPECT_EQ(labels.front(), fmt::format("+ {} XP", c.firstAndLast[0]));
        EXPECT_EQ(labels.back(), fmt::format("+ {} XP", c.firstAndLast[1]));
        EXPECT_TRUE(illustrator.levelRangeInstances().empty());
    }

    // A tap in the middle of two bands lands on the end of the last.
    illustrator._startVal = band / 2;
    // 1250 lies in the second band, 1000 to 2000, at 250 of its 1000 points, so the bar has to
    // land on 0.25. The label still counts down, in the mode the last case left behind.
    illustrator._endVal = band + band / 4;
    illustrator.Execute();
    world->Tick(1.0f / 30);
    illustrator.Interrupt();
    EXPECT_EQ(gained.GetText(), "+ 0 XP");
    EXPECT_NEAR(bar.NormalizedValue(), 0.25f, 0.01f);
    // A further second of frames would show an animation that survived the tap, as it would carry
    // the bar away from 0.25.
    world->Tick(1);
    EXPECT_NEAR(bar.NormalizedValue(), 0.25f, 0.01f) << "nothing runs on after the tap";
}

} // namespace

namespace {

// Builds an item as the backend would report it. The instance id is made from the item's own id,
// so two items with the same id share it, and a test can look a granted item up as "instance-"
// plus that id. It reads item.ItemId because the id parameter has already been moved from.
HalvernCore::Models::Response::ItemInstanceData Item(std::string id, std::string itemClass, int uses,
                                                     std::map<std::string, std::string> custom = {})
{
    HalvernCore::Models::Response::ItemInstanceData item;
    item.ItemId = std::move(id);
    item.ItemClass = std::move(itemClass);
    item.ItemInstanceId = "instance-" + item.ItemId;
    item.UsesIncrementedBy = uses;
    item.CustomData = std::move(custom);
    return item;
}

TEST_F(BattleEnd, OpeningSkipsWhatCannotBeOpenedAndKeepsTheRest)
{
    const auto loot = RPGGameManagerUtility::OpenLoots(
        std::vector{
            Item("Bundle_NotInTheCatalog", "bundle", 1),                  // unknown bundle: skipped
            Item("Material_PowerUpChip_S", "consumable", 0),              // no count: one
            Item("Ruridozo", "consumable", 2),                            // shown as its asset name
            Item("Hero_Aster", "character", 1, {{"xpTotalKey", "many"}}), // unreadable xp: 0
            Item("Limit_Nothing", "unknown-class", 1),                    // no loot for the class
        },
        true);
    // Five items go in and three come out. The hero is first because Ids sorts by name, the chip's
    // count of 0 became 1, and the third entry carries its asset name with its count of 2.
    EXPECT_EQ(Ids(loot), (std::vector<std::string>{"Hero_Aster x1", "Material_PowerUpChip_S x1", "Rerozode x2"}));
    EXPECT_EQ(Account().GetSaveableCurrencyCurrentValue("Rerozode") > 0, true) << "added under its asset name";
    // A hero reaches the account although nothing has loaded its definition.
    ASSERT_EQ(MasterIDManager::GetObject("Hero_Aster"), nullptr);
    // The account is searched by instance id, which names this one hero, and the record found then
    // gives the definition's id.
    const auto hero = Account().inventorySaveData.ownedCharacters.FindSavableCharacterData("instance-Hero_Aster");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->masterID, "Hero_Aster");
}

// Seven cards are more than the row shows: the list follows them to the last; two fit and stay
// centred. While the screen is open the covered heads-up pieces are hidden, and a revive's hide
// brings them back.
TEST_F(BattleEnd, ALongLootListScrollsToItsLastCardAShortOneStaysCentred)
{
    engine::Node& topBar = world->CreateNode("TopBar");
    const auto show = [&](int cards) {
        std::vector<HalvernCore::Models::Response::ItemInstanceData> items;
        // Blades, as each is a card of its own where drops of one material share a card.
        for (int i = 0; i < cards; ++i)
            items.push_back(Item("Weapon_IronBlade", "weapon", 1, {{"xpTotalKey", std::to_string(i)}}));
        // Each showing starts a new record, so the second list does not inherit loot from the
        // first.
        MissionRewards::TryInit_MissionResult(nullptr);
        Record().nonstackingLoot = RPGGameManagerUtility::OpenLoots(items, false);
        MissionRewards::FillOnGameOver(true, 4, std::nullopt, "RPGCombatScene_Zel");
        auto& screen =
            world->Instantiate(RPGMissionResultCanvasManager::templateName).Require<RPGMissionResultCanvasManager>();
        // The covered pieces have to be on the list before the screen opens, because opening is
        // what hides them.
        screen.coveredHud.emplace_back(&topBar);
        screen.ShowMissionComplete();
        EXPECT_FALSE(topBar.ActiveSelf());
        for (int second = 0; second < 15; ++second) {
            Tick(1);
            auto& levelUp = *screen.completeCanvas->_missionResultLevelUp;
            if (levelUp.levelUpPopupGO->ActiveSelf() && levelUp.state() == MissionResultSubcomponent::State::Playing)
                levelUp.OnClickConfirmButton();
        }
        return &screen;
    };

    auto* screen = show(7);
    auto& loot = *screen->completeCanvas->_missionResultLoot;
    ASSERT_EQ(loot.rowCount(), 7u);
    // The parent of the content is the window the cards scroll behind. The cards are laid out past
    // its edges, so they are compared with its rectangle and not with their own container.
    const auto& view = engine::ui::RectOf(*loot.lootsContent->Parent()).WorldRect();
    const auto& cards = loot.lootsContent->Children();
    const auto last = engine::ui::RectOf(*cards.back()).WorldRect();
    const auto first = engine::ui::RectOf(*cards.front()).WorldRect();
    // The last card may pass the window's right edge by 1 unit at most, which allows for rounding
    // in the layout.
    EXPECT_LE(last.x + last.width, view.x + view.width + 1) << "the last card is in view";
    EXPECT_GE(last.x, view.x - 1);
    EXPECT_LT(first.x, view.x) << "the first card has scrolled off";
    screen->Hide();
    EXPECT_TRUE(topBar.ActiveSelf());
    // The first screen is destroyed and a frame run before the next one opens, so the two never
    // lie on top of each other. Hide has already brought the top bar back, which the check in the
    // second showing depends on.
    screen->Node().Destroy();
    Tick(0.1f);

    auto& shortLoot = *show(2)->completeCanvas->_missionResultLoot;
    ASSERT_EQ(shortLoot.rowCount(), 2u);
    const auto& shortView = engine::ui::RectOf(*shortLoot.lootsContent->Parent()).WorldRect();
    const auto left = engine::ui::RectOf(*shortLoot.lootsContent->Children().front()).WorldRect();
    const auto right = engine::ui::RectOf(*shortLoot.lootsContent->Children().back()).WorldRect();
    // Centred means equal gaps on both sides: in a window from 0 to 100, cards reaching from 30 to
    // 70 leave 30 at the left and 100 - 70 = 30 at the right.
    EXPECT_NEAR(left.x - shortView.x, shortView.x + shortView.width - (right.x + right.width), 1);
}

} // namespace
