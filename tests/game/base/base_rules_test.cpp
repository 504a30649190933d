/*
 * Plays the base scene for a new player against the backend fixture: harvesting, upgrading,
 * rushing and cancelling, judged by the account, the message boxes, the floating texts and the
 * buildings' looks. Two clocks are moved by hand. Tick runs frames and delivers backend replies,
 * while ServerTimePasses moves the backend's time and fetches it, so tests let the time pass first
 * and then run frames to see an upgrade complete. To show that a change reached the backend, they
 * call Pump and then SyncInventory, which retrieves the inventory again, and compare once more.
 */
#include "engine/render/quad_renderer.h"
#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/backend/backend_fixture.h"
#include "game/backend/cloud_hooks.h"
#include "game/backend/cloud_inventory_controller.h"
#include "game/backend/playfab_session_core.h"
#include "game/backend/server_time_utility.h"
#include "game/base/base_builder_manager.h"
#include "game/base/base_building_save_data.h"
#include "game/base/base_wallet.h"
#include "game/base/building_canvas.h"
#include "game/base/building_info_popup.h"
#include "game/base/building_instance.h"
#include "game/base/building_progress.h"
#include "game/core/popups/message_box_popup.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "scenes/base/base_scenes.h"
#include "scenes/popups/popup_templates.h"
#include "scenes/shell/settings_scenes.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

using HalvernCore::Social::PlayfabSessionCore;

namespace {

/// The starting base of a new player over the real service, in the base scene itself.
struct BaseRules : BackendFixture {
    // The order matters: templates and scenes are registered before a scene is loaded, the login
    // is through before the inventory is fetched, and the server's time is asked for before the
    // base scene appears.
    void SetUp() override
    {
        BackendFixture::SetUp();
        engine::ResetFaultCount();
        scenes::RegisterPopupTemplates();
        scenes::RegisterSettingsTemplates();
        scenes::RegisterBaseScenes();
        engine::RegisterScene("BaseHost", [](engine::Scene& scene) { scene.AddRoot("Root"); });
        engine::ui::UISystem::Of(*world);
        world->LoadScene("BaseHost");
        world->Tick(1.0f / 60);
        // The starting buildings were last harvested in January 2024: the server's clock is past that.
        *now = 1'720'000'000;
        backend::InstallCloudHooks();
        Connect();
        PlayfabSessionCore::LoginCustom("base-rules-player", true);
        ASSERT_TRUE(Pump([] { return PlayfabSessionCore::PlayerProfile().has_value(); }));
        SyncInventory();
        SyncInventory(); // the first finds the empty inventory and has the starting items granted
        // Zero seconds leave the clock alone; the call is made to fetch the server's time.
        ServerTimePasses(0);
        world->LoadScene(scenes::baseSceneName, engine::LoadMode::Additive);
        Tick(0.1f);
        ASSERT_NE(BaseBuilderManager::Instance(), nullptr);
    }
    void TearDown() override
    {
        // Asked before the backend is torn down, so faults raised by that teardown do not count.
        EXPECT_EQ(engine::FaultCount(), 0);
        BackendFixture::TearDown();
    }

    AccountData& Account() { return RPGGameData::Instance().AccountData(); }
    int Owned(const char* currency) { return Account().GetSaveableCurrencyCurrentValue(currency); }

    // The controller lives on a node made for this one retrieval. Pump delivers the reply while
    // the node still exists, and after that it is destroyed.
    void SyncInventory()
    {
        auto& node = world->CreateNode("CloudInventory");
        node.Add<CloudInventoryController>().RetrieveCloudInventory();
        Pump();
        node.Destroy();
        world->Tick(1.0f / 60);
    }
    // No frame runs here, so whatever buildings do in their updates waits for the next Tick.
    void ServerTimePasses(std::int64_t seconds)
    {
        *now += seconds;
        ServerTimeUtility::Instance().Try_UpdateServerTime();
        Pump();
    }
    // Steps are fixed at 1/30 second, so 0.1 means about three frames. Replies are delivered ahead
    // of the frame, which can then act on them.
    void Tick(float seconds)
    {
        for (float t = 0; t < seconds; t += 1.0f / 30) {
            backend::BackendClient::Deliver();
            world->Tick(1.0f / 30);
        }
    }
    BuildingInstance& Building(const char* instanceID)
    {
        for (auto* building : world->FindObjectsOfType<BuildingInstance>(true))
            if (building->instanceID() == instanceID)
                return *building;
        // An unknown ID ends the test with that ID as the message, since there is no building to
        // refer to.
        throw std::runtime_error(instanceID);
    }
    /// The title of the one box on screen, and closes it; empty when none is shown.
    std::string TakeBox()
    {
        for (auto* box : world->FindObjectsOfType<MessageBoxPopup>(true))
            if (box->IsShown()) {
                // The title is copied before the button is pressed; with the box closed, the next
                // call reports a new refusal and not this one.
                std::string title = box->titleLabel ? box->titleLabel->GetText() : "";
                box->OnButtonClick(MessageBoxPopup::ButtonType::Yes_Ok);
                return title;
            }
        return {};
    }
    std::vector<std::string> FloatingTexts()
    {
        std::vector<std::string> texts;
        // Equal texts are kept, because tests count them to see that a message came up once.
        for (auto* line : world->FindObjectsOfType<SpawnedBuildingMessage>(false))
            if (line->_text)
                texts.push_back(line->_text->GetText());
        return texts;
    }
};

} // namespace

TEST_F(BaseRules, RequirementAndRushRowsFollowTheLevelAndStopAtTheMaximum)
{
    BuildingInstance& mine = Building("goldMine.0");
    struct Row {
        int level;
        std::vector<std::pair<std::string, int>> currencies;
        int commandCenterLevel; // -1: none asked
        int seconds;
        int rushGems;
    };
    const Row rows[] = {
        {0, {{"Gold", 100}}, -1, 30, 5},
        {2, {{"Gold", 4000}, {"Rerozode", 300}}, 3, 1800, 60},
        {4, {{"Gold", 45000}, {"Rerozode", 4500}}, 5, 28800, 300},
    };
    for (const Row& row : rows) {
        // Level and flag are written straight into the record, so no row needs gold or waiting.
        // The costs found at a level are those of reaching the next one.
        mine.saveableBuilding()->upgradeLevel = row.level;
        mine.saveableBuilding()->isUpgrading = true;
        ASSERT_NE(mine.requirementsToLevel_Currency(), nullptr) << row.level;
        std::vector<std::pair<std::string, int>> costs;
        for (const auto& cost : *mine.requirementsToLevel_Currency())
            costs.emplace_back(cost.requiredCurrencyObject()->MasterId(), cost.value());
        EXPECT_EQ(costs, row.currencies) << row.level;
        const auto* buildings = mine.requirementsToLevel_Buildings();
        ASSERT_NE(buildings, nullptr);
        // A building list can be empty without being null: level 0 asks for no command center and
        // gives an empty list, while the maximum level below gives null.
        EXPECT_EQ(buildings->empty() ? -1 : buildings->front().value(), row.commandCenterLevel) << row.level;
        EXPECT_EQ(mine.requirementToLevel_Time()->value(), row.seconds) << row.level;
        ASSERT_NE(mine.rushCost_Now(), nullptr);
        EXPECT_EQ(mine.rushCost_Now()->value(), row.rushGems) << row.level;
    }

    // At the maximum there is nothing to pay for: no lists, no price, and neither upgrade nor rush goes through.
    mine.saveableBuilding()->upgradeLevel = 5;
    EXPECT_TRUE(mine.isAtMaxUpgrade());
    EXPECT_EQ(mine.requirementsToLevel_Currency(), nullptr);
    EXPECT_EQ(mine.requirementsToLevel_Buildings(), nullptr);
    EXPECT_EQ(mine.requirementToLevel_Time(), nullptr);
    EXPECT_EQ(mine.rushCost_Now(), nullptr);
    EXPECT_FALSE(mine.canAffordUpgrade());
    EXPECT_FALSE(mine.canAffordRush());
    const int gems = Owned("Gems");
    // The flag is still set from the loop above, so this refusal comes from the maximum level,
    // even though the box says that nothing is upgrading.
    EXPECT_FALSE(mine.TryRushUpgrade());
    EXPECT_EQ(TakeBox(), "[Rush: Not Upgrading]");
    mine.saveableBuilding()->isUpgrading = false;
    EXPECT_FALSE(mine.TryUpgrade());
    EXPECT_EQ(TakeBox(), "[Upgrade: Missing Materials]");
    EXPECT_EQ(mine.upgradeLevel(), 5);
    EXPECT_EQ(Owned("Gems"), gems);

    // The info popup's upgrade segment lists nothing there and cannot be pressed.
    auto* popup = world->FindObjectsOfType<BuildingInfoPopup>(true).front();
    popup->Initialize(mine, BuildingInfoPopup::BuildingPopupType::Upgrade);
    EXPECT_EQ(popup->_popupSegment_Upgrade->_resourceInfoDisplay->rowCount(), 0);
    EXPECT_FALSE(popup->_popupSegment_Upgrade->_actionButton->IsInteractable());
    mine.saveableBuilding()->upgradeLevel = 2;
    // The popup still holds the mine and reads its level again, so the rows of level 2 replace the
    // empty list.
    popup->Reinitialize();
    EXPECT_EQ(popup->_popupSegment_Upgrade->_resourceInfoDisplay->rowCount(), 4)
        << "two currencies, the command center, the duration";
}

TEST_F(BaseRules, CostsRushesAndHarvestsReachTheBackendAndTheBuilderIsShared)
{
    BuildingInstance& center = Building("commandCenter.0");
    BuildingInstance& vault = Building("goldVault.0");
    BuildingInstance& mine = Building("goldMine.0");
    ASSERT_EQ(Owned("Gold"), 1000);

    // The mine has stood full since the start: its 200 reach the backend's balance.
    ASSERT_TRUE(mine.TryCollectResources());
    // The starting 1000 and one full batch of 200 make 1200. The sync below must find the same
    // balance on the backend.
    EXPECT_EQ(Owned("Gold"), 1200);
    EXPECT_EQ(mine.collectibleResource(), 0);
    Pump();
    SyncInventory();
    EXPECT_EQ(Owned("Gold"), 1200) << "the harvest is on the backend";

    ASSERT_TRUE(center.TryUpgrade());
    EXPECT_TRUE(center.isUpgrading());
    // The price of 1000 is taken from 1200 at the start of the upgrade, not at its end.
    EXPECT_EQ(Owned("Gold"), 200);
    Tick(0.1f);
    const auto lines = FloatingTexts();
    EXPECT_NE(std::ranges::find(lines, "1000"), lines.end()) << "the paid cost floats over the building";

    // The one builder is busy: a second upgrade takes nothing, even when it is affordable.
    RPGGameData::Instance().DEBUG_IGNORE_COSTS = true;
    EXPECT_FALSE(vault.TryUpgrade());
    RPGGameData::Instance().DEBUG_IGNORE_COSTS = false;
    EXPECT_EQ(TakeBox(), "[Upgrade: All Builders busy]");
    EXPECT_FALSE(vault.isUpgrading());
    EXPECT_EQ(Owned("Gold"), 200);

    // Rushing takes the price exactly, on both sides; one gem short is refused with the amount.
    Pump();
    SyncInventory();
    EXPECT_EQ(Owned("Gold"), 200) << "the cost is on the backend; a sync does not refund it";
    const int gems = Owned("Gems");
    ASSERT_GE(gems, 30);
    BuildingInstance& rushed = Building("commandCenter.0");
    ASSERT_TRUE(rushed.isUpgrading()) << "the flag came back from the item's custom data";
    // This leaves 29 Gems against a price of 30. The same number is added back below, so the
    // successful rush ends at gems - 30.
    ASSERT_TRUE(Account().ConsumeResource("Gems", gems - 29, false));
    EXPECT_FALSE(rushed.TryRushUpgrade());
    EXPECT_EQ(TakeBox(), "[Rush: Missing Materials]");
    Account().AddResource("Gems", "", gems - 29, false);
    ASSERT_TRUE(rushed.TryRushUpgrade());
    EXPECT_EQ(rushed.upgradeLevel(), 2);
    EXPECT_FALSE(rushed.isUpgrading());
    EXPECT_EQ(Owned("Gems"), gems - 30);
    Pump();
    SyncInventory();
    // The local balance and the retrieved one agree, so the price was taken once and not again by
    // the sync.
    EXPECT_EQ(Owned("Gems"), gems - 30);
    EXPECT_EQ(BaseBuildingSaveData::Of(Account()).GetSaveableBuilding("commandCenter.0")->upgradeLevel, 2);
}

TEST_F(BaseRules, AnUpgradeFinishesOnceByTheServersClockAndItsMessagesGo)
{
    BaseWallet::Earn("Gold", 5000);
    BuildingInstance& center = Building("commandCenter.0");
    BuildingInstance& vault = Building("goldVault.0");
    ASSERT_TRUE(center.TryUpgrade());
    ASSERT_TRUE(center.TryRushUpgrade());
    // The message is there at once, without a frame in between. It has to be gone before the vault
    // finishes, because the vault's message has the same text and is counted below.
    EXPECT_EQ(std::ranges::count(FloatingTexts(), "Upgraded! Lv.2"), 1);
    Tick(3);
    EXPECT_EQ(std::ranges::count(FloatingTexts(), "Upgraded! Lv.2"), 0) << "messages fade and destroy themselves";
    ServerTimePasses(3);             // the backend's clock keeps up with the frames
    ASSERT_TRUE(vault.TryUpgrade()); // 5 minutes, now that the command center is at level 2
    // The indicators are collected once and asked again later; the helper finds the one that
    // currently serves the vault.
    const auto indicator = world->FindObjectsOfType<BuildingProgressIndicator_World>(true);
    auto shown = [&] {
        for (auto* each : indicator)
            if (each->activeInstance() == &vault)
                return each->IsShown();
        return false;
    };
    EXPECT_TRUE(shown()) << "an ordinary building shows its running upgrade";

    // Cancel keeps the level and refunds nothing; a new start measures from the new stamp.
    const int gold = Owned("Gold");
    // Answering No leaves the upgrade running and returns false; Yes_Ok ends it.
    EXPECT_FALSE(vault.TryCancelUpgrade(MessageBoxPopup::ButtonType::No));
    EXPECT_TRUE(vault.isUpgrading());
    EXPECT_TRUE(vault.TryCancelUpgrade(MessageBoxPopup::ButtonType::Yes_Ok));
    EXPECT_FALSE(vault.isUpgrading());
    EXPECT_EQ(Owned("Gold"), gold);
    EXPECT_FALSE(shown());
    // The second start counts from its own stamp: 299 seconds are not enough for five minutes, and
    // one more completes them.
    ASSERT_TRUE(vault.TryUpgrade());

    ServerTimePasses(299);
    Tick(0.1f);
    EXPECT_TRUE(vault.isUpgrading()) << "one second is left";
    ServerTimePasses(1);
    Tick(0.1f);
    EXPECT_FALSE(vault.isUpgrading());
    EXPECT_EQ(vault.upgradeLevel(), 2);
    EXPECT_FALSE(shown());
    const auto lines = FloatingTexts();
    // Several frames ran after the time was up, and the single message shows that the upgrade
    // completed in just one of them.
    EXPECT_EQ(std::ranges::count(lines, "Upgraded! Lv.2"), 1);
    Pump();
    SyncInventory();
    EXPECT_EQ(BaseBuildingSaveData::Of(Account()).GetSaveableBuilding("goldVault.0")->upgradeLevel, 2);
}

TEST_F(BaseRules, ABuildingTheAccountDoesNotOwnIsNeitherDrawnNorOpened)
{
    // An account from before the watchtower stood in the village has no item for it.
    auto& owned = BaseBuildingSaveData::Of(Account()).ownedBuildings;
    std::erase_if(owned, [](const auto& record) { return record->instanceID == "watchtower.0"; });
    auto& tower = Building("watchtower.0");
    // The tower was set up when the scene loaded, so it is initialized again to take in the
    // missing record.
    tower.Initialize();
    EXPECT_FALSE(tower.buildingInstanceRenderer()->Node().ActiveSelf());
    tower.OnBuildingClicked();
    Tick(0.1f);
    EXPECT_FALSE(BuildingCanvasManager::Instance()->isCanvasObjectActive());

    // The owned building comes second, since its open menu would hide whether the tower had opened
    // one. It also shows that a click works at all in this setup.
    auto& arena = Building("arena.0");
    EXPECT_TRUE(arena.buildingInstanceRenderer()->Node().ActiveSelf());
    arena.OnBuildingClicked();
    Tick(0.1f);
    EXPECT_TRUE(BuildingCanvasManager::Instance()->isCanvasObjectActive()) << "an owned one opens its menu";
}

TEST_F(BaseRules, ABuildingTremblesWhileUpgradingAndSettlesWithAGlintWhenDone)
{
    BaseWallet::Earn("Gold", 5000);
    BuildingInstance& center = Building("commandCenter.0");
    engine::Node& look = center.buildingInstanceRenderer()->Node();
    const engine::render::QuadRenderer& quad = *center.buildingInstanceRenderer()->Renderer();
    // The resting position is taken before any work starts, and later distances are measured from
    // it.
    const glm::vec3 rest = look.LocalPosition();
    // Looks after each frame and keeps the largest distance, because a trembling building may pass
    // close to its resting place in any single frame.
    auto farthest = [&](float seconds) {
        float most = 0;
        for (float t = 0; t < seconds; t += 1.0f / 30) {
            world->Tick(1.0f / 30);
            most = std::max(most, glm::length(look.LocalPosition() - rest));
        }
        return most;
    };
    EXPECT_EQ(farthest(0.5f), 0) << "a building nobody works on stands still";

    ASSERT_TRUE(center.TryUpgrade());
    EXPECT_GT(farthest(1), 1) << "it trembles while the builder works";
    ASSERT_TRUE(center.TryRushUpgrade());
    // Two frames in, the effect is still under way; scale and colour are tested here because a
    // second later both are back.
    world->Tick(1.0f / 30);
    world->Tick(1.0f / 30);
    EXPECT_NE(look.LocalScale(), glm::vec3(1)) << "the finished building pops";
    EXPECT_LT(quad.color.b, 0.9f) << "in a warm glint";
    Tick(1);
    // The values must return exactly, not nearly, or repeated upgrades would let the building
    // drift from its place.
    EXPECT_EQ(look.LocalPosition(), rest);
    EXPECT_EQ(look.LocalScale(), glm::vec3(1));
    EXPECT_EQ(quad.color, engine::Color::White());
    EXPECT_EQ(farthest(0.5f), 0) << "the tremble stops with the work";

    center.OnBuildingClicked();
    world->Tick(1.0f / 30);
    EXPECT_NE(look.LocalScale(), glm::vec3(1)) << "a tap pops it too";
    // Lets the pop from the tap run out.
    Tick(1);

    ServerTimePasses(3);
    BuildingInstance& vault = Building("goldVault.0");
    engine::Node& vaultLook = vault.buildingInstanceRenderer()->Node();
    ASSERT_TRUE(vault.TryUpgrade());
    Tick(0.5f);
    ASSERT_TRUE(vault.TryCancelUpgrade(MessageBoxPopup::ButtonType::Yes_Ok));
    // The scale is checked in each of the 30 frames, as a short pop could be over by the end of
    // the second.
    for (int frame = 0; frame < 30; ++frame) {
        world->Tick(1.0f / 30);
        EXPECT_EQ(vaultLook.LocalScale(), glm::vec3(1)) << "a cancelled upgrade does not pop";
    }
}
