/*
 * Plays the level-select loadout popup from opening to battle start against an in-process service.
 * A start goes from a raised button event through an inventory check and an energy charge to a
 * requested battle scene, and the tests judge it by the boxes shown, the hub's fields and the
 * balance on the backend. Requests pass through a transport that can fail them by name, and
 * answers reach the game as the frames are pumped, so a test has to run frames between acting and
 * expecting. The chosen ally lives in static state of the ally panel and the party in a singleton,
 * so both are reached without going through the popup.
 */
#include "../backend/backend_fixture.h"
#include "engine/assets/definition_loader.h"
#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/backend/cloud_inventory_utility.h"
#include "game/backend/data_caches.h"
#include "game/backend/playfab_session_core.h"
#include "game/core/popups/message_box_popup.h"
#include "game/core/ui/ui_listener_handler.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/level_data.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/saveable_character_data.h"
#include "game/heroes/card_instance.h"
#include "game/heroes/loadout_display.h"
#include "game/shell/scene_transition.h"
#include "game/store/energy_controller.h"
#include "game/world_map/level_select_loadout_popup.h"
#include "game/world_map/level_select_menu.h"
#include "game/world_map/level_select_support_ally_panel.h"
#include "scenes/heroes/card_templates.h"
#include "scenes/popups/popup_templates.h"
#include "scenes/world_map/loadout_popup_template.h"
#include "test_content_dir.h"

#include <set>

namespace {

using HalvernCore::Social::PlayfabSessionCore;
namespace protocol = tavorin::protocol;

/// The loadout popup as the map builds it, over the real service; calls can be made to fail by
/// name ("ConsumeEnergy" names the function), or all of them at once.
struct LoadoutPopup : BackendFixture {
    std::vector<std::string> loadedScenes;
    // Shared with the transport lambda, which keeps its own reference: names a test adds or clears
    // take effect on the next request, and the set stays alive as long as the transport does.
    std::shared_ptr<std::set<std::string>> failing = std::make_shared<std::set<std::string>>();
    // Not owned. The scene builder sets it again on each load of "LoadoutBase", so a copy taken
    // before a reload must not be used after it.
    LevelSelectLoadoutPopup* popup = nullptr;

    // The order matters: templates and the scene are registered before the load, and the transport
    // is in place before the login sends its first request.
    void SetUp() override
    {
        BackendFixture::SetUp();
        // Paired with the zero-fault expectation in TearDown, so faults counted by an earlier test
        // are not charged to this one.
        engine::ResetFaultCount();
        scenes::RegisterPopupTemplates();
        scenes::RegisterCardTemplates();
        engine::RegisterScene("LoadoutBase", [this](engine::Scene& scene) {
            popup = &scenes::BuildLoadoutPopup(scene);
            scene.AddRoot("Menu").Add<LevelSelectMenu>().m_LevelSelectLoadoutPopup = popup;
        });
        engine::ui::UISystem::Of(*world);
        world->LoadScene("LoadoutBase");
        world->Tick(1.0f / 60);

        // A local copy lets the clock lambda hold the handle itself instead of the fixture, while
        // still reading the time the fixture sets.
        auto clock = now;
        auto service = std::make_shared<tavorin::service::Service>(
            tavorin::service::Service::Options{dir, TAVORIN_CONTENT_DIR, [clock] { return clock->load(); }, signInKey});
        backend::BackendClient::SetTransport(std::make_shared<protocol::InProcessTransport>(
            [service, failing = failing](const protocol::Request& request) -> protocol::Answer {
                const auto* args = request.arguments.if_object();
                const auto* function = args ? args->if_contains("FunctionName") : nullptr;
                // A string "FunctionName" in the arguments wins over the request's own name. A
                // function call is therefore failed as, say, "ConsumeEnergy", while a request
                // without that argument goes by request.name.
                const std::string name =
                    function && function->is_string() ? std::string(function->get_string()) : request.name;
                // A failed request is answered before the service sees it, so nothing changes on
                // the backend. The failure tests rely on this when they expect an unchanged
                // balance.
                if (failing->contains("*") || failing->contains(name))
                    return protocol::Error::Make(protocol::ErrorCode::ConnectionError, "The connection was lost.");
                return service->Call(request);
            }));
        PlayfabSessionCore::LoginCustom("loadout-player", true);
        ASSERT_TRUE(Pump([] { return PlayfabSessionCore::PlayerProfile().has_value(); }));
        HalvernCore::CloudInventoryUtility::CloudInventoryUtility::GrantInitialItems([](const auto&) {});
        ASSERT_TRUE(Pump());
        RPGGameData::Instance().maxEnergyLimit = 100;
        // The hook only notes the scene's name and drops the continuation, so the map and popup
        // are still there to be examined after a start.
        SceneTransition::SetLoadSceneHook(
            [this](const std::string& scene, SceneTransition::Continuation) { loadedScenes.push_back(scene); });
        GiveParty(1);
    }
    void TearDown() override
    {
        // The hook captures this fixture, so it is removed before the fixture goes away.
        SceneTransition::SetLoadSceneHook({});
        EXPECT_EQ(engine::FaultCount(), 0);
        BackendFixture::TearDown();
    }

    /// A saved party of `heroes` owned heroes (none for 0).
    void GiveParty(int heroes)
    {
        auto& account = RPGGameData::Instance().AccountData();
        auto& owned = account.inventorySaveData.ownedCharacters.ownedCharacters;
        owned.clear();
        auto party = std::make_shared<SaveablePartyData>();
        // Five empty slots, with hero i placed in slot i, so `heroes` may be at most 5. Each slot
        // holds the id of an owned character, which is how the party and the owned list are tied
        // together.
        party->saveableCharacters.idList = {"", "", "", "", ""};
        party->saveableGadgets.idList = {"", "", "", "", ""};
        for (int i = 0; i < heroes; ++i) {
            const std::string id = "loadout-hero-" + std::to_string(i);
            owned.push_back(std::make_shared<SaveableCharacterData>("Character_Angel_Mechanic", 500, 0, 0, id));
            party->saveableCharacters.idList[static_cast<std::size_t>(i)] = id;
        }
        account.partySaveData.savedParties = {party};
    }
    const LevelData* Level(const char* id = "Level_101") { return GameDefinitions::Set().Find<LevelData>(id); }

    // Each step delivers waiting answers before the tick, so the game sees them in the same frame.
    // The short sleep gives the backend's thread real time to work; simulated time runs far ahead
    // of it, with half a second taking about 15 steps. Run(1.0f / 30) is exactly one step.
    void Run(float seconds = 0.5f)
    {
        for (float t = 0; t < seconds; t += 1.0f / 30) {
            backend::BackendClient::Deliver();
            world->Tick(1.0f / 30);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    /// Opens the popup for a level and waits for its allies.
    void Open(const LevelData* level)
    {
        LevelSelectMenu::Instance()->ShowLevelSelectLoadoutPopup(level);
        // Gives up without failing after 300 frames, about 10 simulated seconds. Tests that need
        // an ally therefore assert SelectedSupportAlly() afterwards.
        for (int i = 0; i < 300 && !(LevelSelectSupportAllyPanel::FinishedLoading() && popup->Level()); ++i)
            Run(1.0f / 30);
        Run();
    }
    // Raises the tap, then steps until the attempt ends or 3000 frames have passed, and runs on a
    // little for what follows it. A start refused at once never enters the loop. Tests that look
    // at the middle of an attempt raise the event themselves.
    void Start()
    {
        UIListenerHandler::executeButtonClickEvt->Raise("StartButton", "loadoutpopup");
        for (int i = 0; i < 3000 && popup->IsAttempting(); ++i)
            Run(1.0f / 30);
        Run();
    }
    // Returns each visible box as "title: body". Comparing the whole list also catches a wait box
    // left open beside the expected one.
    std::vector<std::string> ShownBoxes()
    {
        std::vector<std::string> shown;
        for (auto* box : world->FindObjectsOfType<MessageBoxPopup>(true))
            if (box->IsShown())
                shown.push_back(box->titleLabel->GetText() + ": " + box->bodyLabel->GetText());
        return shown;
    }
    void CloseBoxes()
    {
        for (auto* box : world->FindObjectsOfType<MessageBoxPopup>(true))
            if (box->IsShown())
                box->Hide();
        Run(0.1f);
    }
    /// The energy balance on the backend.
    int Energy()
    {
        // Fetches anew before reading, so the number is the server's and not a cached one. Without
        // an answer the expectation fails and -1 is returned.
        std::optional<int> energy;
        Brelvik::Social::InventoryAPI::FetchInventory(
            [&energy] { energy = Brelvik::Social::InventoryAPI::GetVirtualCurrency("EN"); });
        EXPECT_TRUE(Pump([&] { return energy.has_value(); }));
        return energy.value_or(-1);
    }
};

TEST_F(LoadoutPopup, AStartSpendsEnergyAndHandsTheBattleItsContext)
{
    Open(Level());
    ASSERT_TRUE(popup->SelectedSupportAlly()) << "the strongest ally is chosen by itself";
    const int before = Energy();
    Start();
    EXPECT_EQ(loadedScenes, (std::vector<std::string>{"RPGCombatScene_Zel"}));
    EXPECT_TRUE(ShownBoxes().empty()) << "the wait box went with the start";
    auto& hub = RPGGameData::Instance();
    EXPECT_EQ(hub.LevelData(), Level());
    EXPECT_EQ(hub.rewardID, Level()->RewardBundleID());
    EXPECT_EQ(hub.rewardType, RewardType::Campaign);
    ASSERT_TRUE(hub.ActivePlayerParty());
    // The party has five slots but one hero, so empty slots must not be counted.
    EXPECT_EQ(hub.ActivePlayerParty()->ActiveHeroCount(), 1);
    ASSERT_TRUE(hub.activeSupportAlly);
    EXPECT_EQ(hub.activeSupportAlly->playerID(), popup->SelectedSupportAlly()->playerID());
    EXPECT_EQ(Energy(), before - Level()->StaminaCost());
}

TEST_F(LoadoutPopup, TheAllyIsAskedForBeforeTheParty)
{
    GiveParty(0);
    // Before the allies have come, the ally is missing whatever the party.
    LevelSelectMenu::Instance()->ShowLevelSelectLoadoutPopup(Level());
    // Raised directly and checked before any frame runs, so no ally can arrive in between. Party
    // and ally are both missing here, and the message shows which is checked first.
    UIListenerHandler::executeButtonClickEvt->Raise("StartButton", "loadoutpopup");
    EXPECT_EQ(ShownBoxes(), (std::vector<std::string>{"UNABLE TO START: Select a support ally."}));
    CloseBoxes();

    // Now the allies are given time to load, which leaves the empty party as the only obstacle.
    Open(Level());
    ASSERT_TRUE(popup->SelectedSupportAlly());
    Start();
    EXPECT_EQ(ShownBoxes(), (std::vector<std::string>{"UNABLE TO START: No Angel in your team."}));
    EXPECT_TRUE(loadedScenes.empty());
}

TEST_F(LoadoutPopup, TheWaitForEnergyCanBeCalledOffBeforeAnythingIsSpent)
{
    Open(Level());
    ASSERT_TRUE(popup->SelectedSupportAlly());
    const int before = Energy();
    // Start() would carry the attempt through to its end; raising only the event leaves it
    // waiting, with the box still open.
    UIListenerHandler::executeButtonClickEvt->Raise("StartButton", "loadoutpopup");
    MessageBoxPopup* wait = nullptr;
    for (auto* box : world->FindObjectsOfType<MessageBoxPopup>(true))
        if (box->IsShown() && box->bodyLabel->GetText() == "Validating energy.")
            wait = box;
    ASSERT_NE(wait, nullptr);
    ASSERT_TRUE(wait->_closeButton->Node().ActiveInHierarchy());
    EXPECT_TRUE(wait->_closeButton->Click());
    EXPECT_FALSE(popup->IsAttempting());
    // The inventory check answers later and is not heard: nothing starts and nothing is spent.
    Run(1.0f);
    EXPECT_TRUE(ShownBoxes().empty());
    EXPECT_TRUE(loadedScenes.empty());
    EXPECT_EQ(Energy(), before);
    // A cancelled attempt must not block the next one, so the same popup is started again.
    Start();
    for (int i = 0; i < 3000 && loadedScenes.empty(); ++i)
        Run(1.0f / 30);
    EXPECT_EQ(loadedScenes, (std::vector<std::string>{"RPGCombatScene_Zel"}));
}

TEST_F(LoadoutPopup, EveryFailedStartTakesTheWaitBoxAwayAndLetsThePlayerTryAgain)
{
    struct Case {
        const char* failing;
        const char* shown;
    };
    const Case cases[] = {
        {"ConsumeEnergy", "Error: Your energy could not be checked. Please try again."},
        {"GetInventory", "Error: The server could not be reached. Please check your connection and try again."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failing);
        Open(Level());
        ASSERT_TRUE(popup->SelectedSupportAlly());
        const int before = Energy();
        // Added only after the popup has opened and the balance was read, since both need a
        // working backend.
        failing->insert(c.failing);
        Start();
        EXPECT_FALSE(popup->IsAttempting());
        EXPECT_EQ(ShownBoxes(), (std::vector<std::string>{c.shown}));
        CloseBoxes();
        // Cleared before the balance is read, because Energy() goes through the same transport.
        failing->clear();
        EXPECT_EQ(Energy(), before);
        // The attempt was freed: the next start goes through. The backend answers on its own thread, so a
        // busy machine may take a while.
        Start();
        for (int i = 0; i < 3000 && loadedScenes.empty(); ++i)
            Run(1.0f / 30);
        EXPECT_EQ(loadedScenes, (std::vector<std::string>{"RPGCombatScene_Zel"}));
        // Emptied so that the next case can again expect exactly one scene.
        loadedScenes.clear();
        // A started battle would have taken the map away; the next case gets a new one.
        world->LoadScene("LoadoutBase");
        Run(0.1f);
    }
}

TEST_F(LoadoutPopup, TooLittleEnergyOffersTheShopAndASecondTapOnlyLogs)
{
    Open(Level());
    // Spend it all on the server.
    bool spent = true;
    // Charges the level's cost until the server refuses, which leaves less than one start's worth.
    // Each answer is awaited before the next round because the callback writes to locals of this
    // loop.
    for (int i = 0; i < 100 && spent; ++i) {
        bool answered = false;
        EnergyController::Instance().ConsumeEnergy(std::to_string(Level()->Id), [&](bool ok) {
            spent = ok;
            answered = true;
        });
        ASSERT_TRUE(Pump([&] { return answered; }));
    }
    UIListenerHandler::executeButtonClickEvt->Raise("StartButton", "loadoutpopup");
    EXPECT_TRUE(popup->IsAttempting());
    // No answer has been delivered since the first tap, so the attempt is still running. Start()
    // below adds a third tap, and still a single box may result.
    UIListenerHandler::executeButtonClickEvt->Raise("StartButton", "loadoutpopup");
    Start();
    EXPECT_FALSE(popup->IsAttempting());
    EXPECT_EQ(ShownBoxes(),
              (std::vector<std::string>{"NOTICE: You don't have enough energy\nWould you like to purchase more?"}));
    EXPECT_TRUE(loadedScenes.empty());
}

TEST_F(LoadoutPopup, BackClosesThePopupThroughTheMenu)
{
    Open(Level());
    ASSERT_TRUE(popup->Node().ActiveSelf());
    UIListenerHandler::executeButtonClickEvt->Raise("BackButton", "loadoutpopup");
    Run(0.1f);
    EXPECT_FALSE(popup->Node().ActiveSelf());
    EXPECT_FALSE(LevelSelectSupportAllyPanel::SelectedSupportAlly()) << "the shared choice goes with the popup";

    // A menu that is gone is no longer called when a later popup closes.
    LevelSelectMenu::Instance()->Node().Destroy();
    Run(0.1f);
    popup->Node().SetActive(true);
    // Closing goes through the menu, which is what hides the popup. With the menu destroyed nobody
    // hides it, so it stays active, and TearDown confirms that no fault was raised.
    popup->OnCloseButtonClick();
    Run(0.1f);
    EXPECT_TRUE(popup->Node().ActiveSelf());
}

TEST_F(LoadoutPopup, TheSharedChoiceForgetsACardThatWasDestroyed)
{
    Open(Level());
    LevelSelectSupportAllyPanel* agents = popup->m_LevelSelectAgentPanel.Get();
    ASSERT_FALSE(agents->supportAllyCards.empty());
    ASSERT_TRUE(LevelSelectSupportAllyPanel::SelectedSupportCard());
    agents->ClearSupportAllyCards();
    // Checked before any frame runs: the choice must be gone at once, not only when the card's
    // node is cleaned up.
    EXPECT_EQ(LevelSelectSupportAllyPanel::SelectedSupportCard(), nullptr);
    Run(0.1f);
    // A refill selects afresh without touching the destroyed card.
    agents->Init();
    for (int i = 0; i < 300 && !LevelSelectSupportAllyPanel::FinishedLoading(); ++i)
        Run(1.0f / 30);
    ASSERT_TRUE(LevelSelectSupportAllyPanel::SelectedSupportCard());
    EXPECT_TRUE(LevelSelectSupportAllyPanel::SelectedSupportCard()->isSelected());
}

TEST_F(LoadoutPopup, AFillThatFailsOrIsLeftStillEndsItsLoading)
{
    failing->insert("*");
    Open(Level());
    // Open has given up by now, after about 10.5 simulated seconds, so this counts on
    // fillTimeoutSeconds being longer than that.
    EXPECT_TRUE(LevelSelectSupportAllyPanel::LoadingCount() > 0) << "no answer yet";
    // Leaving the popup ends both fills.
    popup->OnCloseButtonClick();
    Run(0.1f);
    EXPECT_EQ(LevelSelectSupportAllyPanel::LoadingCount(), 0);

    // Left open, the fills end on their own.
    LevelSelectMenu::Instance()->ShowLevelSelectLoadoutPopup(Level());
    Run(1);
    EXPECT_GT(LevelSelectSupportAllyPanel::LoadingCount(), 0);
    // One second more than the timeout, on top of the second already run, so both fills have
    // passed their limit although no request succeeded.
    Run(LevelSelectSupportAllyPanel::fillTimeoutSeconds + 1);
    EXPECT_EQ(LevelSelectSupportAllyPanel::LoadingCount(), 0);
    failing->clear();
}

} // namespace
