/*
 * Shows a level with its enemies, the player's team and the allies to choose from, and carries a
 * start through its checks to the battle scene. Initialize loads the definitions and Fill then
 * populates the panels. A start goes from the button to AttemptStart, the inventory limit, the
 * region's environment for story levels, the energy request and finally LoadBattle. These steps
 * are joined by callbacks, which act only while the attempt is active and its generation number
 * still matches. Refusals go through EndAttempt, which allows another start.
 */
#include "game/world_map/level_select_loadout_popup.h"

#include "engine/flow/machine.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/text/format.h"
#include "engine/ui/text.h"
#include "game/backend/backend_client.h"
#include "game/backend/data_caches.h"
#include "game/backend/error_text.h"
#include "game/backend/inventory_methods.h"
#include "game/backend/party_cloud_controller.h"
#include "game/core/popups/message_box_popup.h"
#include "game/core/ui/navigation_menu.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/definitions/level_data.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/definitions/party_object.h"
#include "game/data/definitions/region_data.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/hub/shop_focus.h"
#include "game/data/save/account_data.h"
#include "game/heroes/loadout_display.h"
#include "game/shell/app_event_listener.h"
#include "game/shell/main_menu_canvas.h"
#include "game/shell/scene_transition.h"
#include "game/social/support_character_stub.h"
#include "game/store/energy_controller.h"
#include "game/world_map/level_select_enemy_panel.h"
#include "game/world_map/level_select_menu.h"
#include "game/world_map/level_select_support_ally_panel.h"

#include <spdlog/spdlog.h>

namespace {

using Brelvik::Tavorin::InventoryMethods;

engine::Ref<LevelSelectLoadoutPopup>& Current()
{
    static engine::Static<engine::Ref<LevelSelectLoadoutPopup>> current;
    return *current;
}

void SetLabel(const engine::Ref<engine::ui::Text>& label, const std::string& text)
{
    if (label)
        label->SetText(text);
}

// Does nothing when there is no level-select menu.
void SetMenuLoading(bool loading)
{
    if (LevelSelectMenu* menu = LevelSelectMenu::Instance())
        menu->SetLoadingIndicatorActive(loading);
}

void ShowOk(const std::string& title, const std::string& body)
{
    MessageBoxPopup::CreateOk(title, body, "Ok").Show();
}

} // namespace

LevelSelectLoadoutPopup* LevelSelectLoadoutPopup::Instance()
{
    return Current().Get();
}

LoadoutDisplay* LevelSelectLoadoutPopup::LevelSelectTeamPanel() const
{
    return m_LevelSelectTeamPanel.Get();
}

void LevelSelectLoadoutPopup::Awake()
{
    // The popup that woke last is the one Instance returns.
    Current() = engine::Ref<LevelSelectLoadoutPopup>(this);
    EventLoadoutShown.Add(this, [](bool) {});
}

void LevelSelectLoadoutPopup::Start()
{
    // An empty slot of the shown party opens the deck builder on that slot; the party shown here
    // follows the changes when it closes.
    if (auto* display = m_LevelSelectTeamPanel.Get()) {
        if (auto* heroes = display->PartyDisplay())
            for (const auto& button : heroes->nullCards)
                if (button)
                    button->onClick.Add(this, [team = m_LevelSelectTeamPanel](NullCardButton& slot) {
                        // The team panel is captured as a tracked reference, because it may be
                        // gone by the time the deck builder closes.
                        MainMenuCanvas::OnCardHold_Character(slot.Index(), true, [team] {
                            if (team)
                                team->LoadData();
                        });
                    });
        if (auto* gear = display->GadgetDisplay())
            for (const auto& button : gear->nullCards)
                if (button)
                    button->onClick.Add(
                        this, [](NullCardButton& slot) { MainMenuCanvas::OnCardHold_Gadget(slot.Index(), true); });
    }
    // An ally left in the hub from earlier is dropped, as this popup asks for a choice of its own.
    RPGGameData::Instance().activeSupportAlly.reset();
}

void LevelSelectLoadoutPopup::OnEnable()
{
    UIListenerHandler::OnEnable();
    EventLoadoutShown.Raise(true);
}

void LevelSelectLoadoutPopup::OnDisable()
{
    UIListenerHandler::OnDisable();
    EventLoadoutShown.Raise(false);
    // Hiding the popup gives its definitions back; Initialize has to run again to load them for
    // the next showing.
    ReleaseMasterIds();
}

void LevelSelectLoadoutPopup::OnDestroy()
{
    // The back-button handler and the wait box both live outside this node, so they are taken down
    // here. A wait box left up would have no attempt behind it.
    AppEventListener::Instance().RemovePopupBackButtonEvent(this);
    if (waitBox)
        waitBox->Hide();
}

// The flag pairs one unload with one load. Hiding the popup and then opening it on another level
// calls this twice, and the second call must not unload the same ids again.
void LevelSelectLoadoutPopup::ReleaseMasterIds()
{
    if (holdsMasterIds)
        MasterIDManager::UnloadAddressableReferences(m_MasterIds);
    holdsMasterIds = false;
}

// Only prepares and requests; the texts and panels are set by Fill when the definitions are in,
// and the menu's loading indicator covers the time between.
void LevelSelectLoadoutPopup::Initialize(const LevelData* levelData)
{
    Node().SetActive(true);
    const engine::Ref<LevelSelectLoadoutPopup> self(this);
    // Removed before it is added, so that opening the popup repeatedly leaves one back-button
    // handler.
    AppEventListener::Instance().RemovePopupBackButtonEvent(this);
    AppEventListener::Instance().AddPopupBackButtonEvent(this, [self] {
        if (self)
            self->OnBackButtonEvent();
    });
    SetMenuLoading(true);

    // Must come before the id list is overwritten, since the unload works from the ids in that
    // list.
    ReleaseMasterIds();
    m_MasterIds = levelData ? levelData->GetMasterIdList() : std::vector<std::string>{};
    const auto& account = RPGGameData::Instance().AccountData();
    const auto& parties = account.partySaveData;
    const int index = parties.CurrentPartyIndex();
    // The current party's heroes are needed beside the level's own ids. An index outside the saved
    // parties, or an empty entry, adds nothing, and the level's ids are loaded alone.
    if (index >= 0 && index < static_cast<int>(parties.savedParties.size()) && parties.savedParties[index])
        for (std::string& id : LoadedParty::FromSaved(*parties.savedParties[index], account).GetMasterIdList())
            m_MasterIds.push_back(std::move(id));
    // Set before the load is requested, so that hiding the popup while the load is still running
    // also releases the ids.
    holdsMasterIds = true;
    MasterIDManager::LoadAddressableReferences(m_MasterIds, this, [self, levelData] {
        if (self)
            self->Fill(levelData);
    });
}

// A null level gives empty titles and an energy count of 0, and the panels are still initialised.
// The start button then stops at its level check.
void LevelSelectLoadoutPopup::Fill(const LevelData* levelData)
{
    m_LevelData = levelData;
    m_SelectedSupportAlly.reset();
    SetHeaderText(levelData ? levelData->Title() : std::string());
    SetHeaderSubtitle(levelData ? levelData->Subtitle() : std::string());
    SetEnergyCount(levelData ? levelData->StaminaCost() : 0);
    if (m_LevelSelectEnemyPanel)
        m_LevelSelectEnemyPanel->Initialize(levelData);
    if (m_LevelSelectTeamPanel)
        m_LevelSelectTeamPanel->LoadData();
    // The popup forgot its ally, so the lists choose afresh: a shared choice kept from before
    // would stay highlighted while the start asks for an ally.
    if (m_LevelSelectFriendPanel)
        m_LevelSelectFriendPanel->DeselectSupportAlly();
    for (const auto& panel : {m_LevelSelectFriendPanel, m_LevelSelectAgentPanel})
        if (panel)
            panel->Init();
    // Ends the loading state that Initialize switched on.
    SetMenuLoading(false);
}

// The popup's own copy is what the start button checks, and the hub's copy is the one shared with
// other screens. Both are written before the team panel reloads, so whatever the reload reads is
// already the new choice.
void LevelSelectLoadoutPopup::OnAllyHeroSelected(const SupportAlly& ally)
{
    m_SelectedSupportAlly = ally;
    RPGGameData::Instance().activeSupportAlly = ally;
    if (m_LevelSelectTeamPanel)
        m_LevelSelectTeamPanel->LoadData();
}

void LevelSelectLoadoutPopup::SetHeaderText(const std::string& text)
{
    SetLabel(m_HeaderTitleLabel, text);
}

void LevelSelectLoadoutPopup::SetHeaderSubtitle(const std::string& text)
{
    SetLabel(m_HeaderSubtitleLabel, text);
}

void LevelSelectLoadoutPopup::SetEnergyCount(int count)
{
    SetLabel(m_EnergyCountLabel, engine::Format(ENERGY_FORMAT, count));
}

// Buttons are told apart by name, so renaming one in the layout disconnects it here; other names
// are ignored.
void LevelSelectLoadoutPopup::OnButtonClick(const std::string& buttonName, const std::string&)
{
    if (buttonName == "StartButton")
        OnStartButtonClick();
    else if (buttonName == "BackButton")
        OnCloseButtonClick();
}

// The checks run in a fixed order: attempt already running, ally, heroes, level. The first that
// fails ends the call, and nothing has been written to the hub by then.
void LevelSelectLoadoutPopup::OnStartButtonClick()
{
    if (activeAttemptStartRoutine) {
        spdlog::info("We do not allow multiple attempts to start the game.");
        return;
    }
    // Taken by value at the click, so later changes in the team panel do not reach the running
    // attempt.
    LoadedParty party = m_LevelSelectTeamPanel ? m_LevelSelectTeamPanel->loadedParty() : LoadedParty{};
    if (!m_SelectedSupportAlly) {
        ShowOk("UNABLE TO START", "Select a support ally.");
        return;
    }
    if (party.HeroCount() == 0) {
        ShowOk("UNABLE TO START", "No Angel in your team.");
        return;
    }
    if (!m_LevelData)
        return;
    // The flag and the number are set before the routine starts, because AttemptStart reads the
    // number for its callbacks. If attempt 4 is called off and attempt 5 begins, a late answer for
    // 4 finds the flag set but the number different, and is dropped.
    activeAttemptStartRoutine = true;
    ++attemptGeneration;
    attempt.Restart(this, AttemptStart(std::move(party)));
}

engine::Routine LevelSelectLoadoutPopup::AttemptStart(LoadedParty party)
{
    auto& box = MessageBoxPopup::CreateLoading("Notice", "Validating energy.");
    // Until the energy is asked for, the player may call the start off; nothing has been spent then.
    const engine::Ref<LevelSelectLoadoutPopup> owner(this);
    // Ties the Cancel button to this attempt, so a box from an earlier one cannot end a newer
    // start.
    const int calledOff = attemptGeneration;
    box.SetCancellable(true).AddCallbacks({},
                                          [owner, calledOff](MessageBoxPopup::ButtonType answer) {
                                              if (answer == MessageBoxPopup::ButtonType::Cancel && owner &&
                                                  owner->attemptGeneration == calledOff) {
                                                  // The reference is emptied first so that EndAttempt
                                                  // does not hide the box the player has just
                                                  // answered.
                                                  owner->waitBox = {};
                                                  owner->EndAttempt();
                                              }
                                          },
                                          {});
    box.Show();
    waitBox = engine::Ref<MessageBoxPopup>(&box);

    // The battle's context; it stays written when a later step refuses.
    auto& hub = RPGGameData::Instance();
    hub.didFinishedLevel = false;
    hub.activeSupportAlly = m_SelectedSupportAlly;
    // The shared pointer takes ownership of the party object built here, so the hub keeps it
    // beyond this routine.
    hub.SetActivePlayerParty(std::shared_ptr<const PartyObject>(party.ToPartyObject()));
    hub.rewardID = m_LevelData->RewardBundleID();
    hub.playKeyObject = MasterIDManager::DefaultResources().energy.Get();
    hub.playKeyCost = m_LevelData->StaminaCost();

    // Checked before any request goes out; FailAttempt closes the wait box and frees the start
    // button.
    if (!backend::BackendClient::IsClientLoggedIn()) {
        FailAttempt("You are not signed in. Please try again.");
        co_return;
    }
    // The limit fetch answers nothing when the catalog or the inventory fails; its failure
    // event is the only word of it.
    const int generation = attemptGeneration;
    const engine::Ref<LevelSelectLoadoutPopup> self(this);
    // The failure event is shared by inventory fetches in general, so the listener hangs on a
    // token of its own and not on the popup. Resetting the token when the limit arrives or the
    // attempt ends stops the listening.
    limitWatch = std::make_shared<engine::Trackable>();
    Brelvik::Social::InventoryAPI::OnFetchFailed().Add(
        limitWatch.get(), [self, generation](const backend::BackendError& error) {
            if (self && self->activeAttemptStartRoutine && self->attemptGeneration == generation)
                self->FailAttempt(backend::PlayerMessage(error, "Your inventory could not be checked."));
        });
    // Requested after the failure listener is in place, so that a failure reported during the call
    // itself is heard.
    InventoryMethods::FetchLimit(ItemSlot::Material, [self, generation](int, int capacity) {
        if (self && self->activeAttemptStartRoutine && self->attemptGeneration == generation)
            self->OnLimitFetched(capacity);
    });
    // The routine does not wait for the limit. It ends after a frame while the attempt goes on
    // through the callbacks, which is why the active flag, and not the routine, tells whether a
    // start is under way.
    co_await engine::NextFrame{};
}

void LevelSelectLoadoutPopup::OnLimitFetched(int capacity)
{
    // The limit has arrived, so inventory failures from here on no longer concern this attempt.
    limitWatch.reset();
    // With a limit of 100, owning 100 goes on and owning 101 brings up the question about
    // expanding.
    const int owned = InventoryMethods::LocalInventory().ownedMaterials.totalMaterials();
    // Full only above the limit: a stack count equal to it still starts.
    if (capacity < owned) {
        // Ended before the question is shown, so the wait box is gone and a new start is possible
        // whatever the answer.
        EndAttempt();
        MessageBoxPopup::CreateOkCancel("Inventory is Full", "Would you like to expand your inventory?", "Confirm",
                                        "Cancel")
            .AddCallbacks({},
                          [](MessageBoxPopup::ButtonType answer) {
                              if (answer != MessageBoxPopup::ButtonType::Yes_Ok)
                                  return;
                              engine::flow::Broadcast("OnTeamBtn");
                              if (NavigationMenu* bar = NavigationMenu::Instance())
                                  bar->ToggleVisible(true);
                          },
                          {})
            .Show();
        return;
    }
    // Only story levels load a region's environment first; other modes go straight to the energy
    // request.
    if (m_LevelData->LevelGameMode() != GameMode::Story) {
        StartGame(nullptr);
        return;
    }
    const RegionData* region = RPGGameData::GetRegionData(m_LevelData);
    // A story level without a region still starts, just without the environment loaded ahead.
    if (!region) {
        StartGame(nullptr);
        return;
    }
    const engine::Ref<LevelSelectLoadoutPopup> self(this);
    const int generation = attemptGeneration;
    // Loads the one environment this level uses, and the energy is not asked for until it is in.
    // An attempt called off during the load therefore costs nothing.
    region->LoadAddressableReference(m_LevelData->EnvironmentIdx(), this, [self, generation, region] {
        if (self && self->activeAttemptStartRoutine && self->attemptGeneration == generation)
            self->StartGame(region);
    });
}

void LevelSelectLoadoutPopup::StartGame(const RegionData*)
{
    const engine::Ref<LevelSelectLoadoutPopup> self(this);
    const int generation = attemptGeneration;
    // Shared by both energy callbacks: the popup must still exist, the attempt must be active and
    // no newer one may have begun.
    const auto current = [self, generation] {
        return self && self->activeAttemptStartRoutine && self->attemptGeneration == generation;
    };
    // The energy may be spent as soon as the request is out, so calling the start off ends here,
    // before the request is made.
    if (waitBox)
        waitBox->SetCancellable(false);
    // The first callback brings an answer, where false means the energy was not spent and leads to
    // the purchase offer. The second means that no answer was obtained, and ends the attempt with
    // an error.
    EnergyController::Instance().ConsumeEnergy(
        std::to_string(m_LevelData->Id),
        [self, current](bool spent) {
            if (current())
                self->OnEnergyAnswer(spent);
        },
        [self, current] {
            if (current())
                self->FailAttempt("Your energy could not be checked. Please try again.");
        });
}

void LevelSelectLoadoutPopup::OnEnergyAnswer(bool spent)
{
    if (spent) {
        LoadBattle();
        return;
    }
    // The attempt ends before the offer appears, so declining it leaves the popup ready for
    // another start.
    EndAttempt();
    const engine::Ref<LevelSelectLoadoutPopup> self(this);
    MessageBoxPopup::CreateOkCancel("NOTICE", "You don't have enough energy\nWould you like to purchase more?",
                                    "Confirm", "Cancel")
        .AddCallbacks({},
                      [self](MessageBoxPopup::ButtonType answer) {
                          if (answer != MessageBoxPopup::ButtonType::Yes_Ok)
                              return;
                          if (NavigationMenu* bar = NavigationMenu::Instance())
                              bar->ToggleVisible(true);
                          // The popup may be gone by the time the player answers. Its scene is
                          // unloaded before the shop is called up, and nothing of the popup is
                          // used after that.
                          if (self)
                              engine::World::Current().UnloadScene(self->Node().Scene());
                          engine::flow::Broadcast(ShopCurrencyEvent(ShopSection::Energy));
                      },
                      {})
        .Show();
}

// Reached only after the energy has been spent, so nothing in here refuses the start any more.
void LevelSelectLoadoutPopup::LoadBattle()
{
    auto& hub = RPGGameData::Instance();
    hub.SetLevelData(m_LevelData);
    hub.rewardType =
        m_LevelData->LevelGameMode() == GameMode::Story ? RewardType::Campaign : RewardType::FriendshipQuest;
    // For a story level, the other regions' loaded references are dropped and the played region's
    // are kept, as the battle follows directly.
    if (m_LevelData->LevelGameMode() == GameMode::Story && hub.regionDataMasterList)
        if (const RegionData* region = RPGGameData::GetRegionData(m_LevelData)) {
            const std::string keep[] = {region->MasterId()};
            hub.regionDataMasterList->UnloadAllAddressableReferencesExcept(keep);
        }
    // The lender is carried to the result screen and starts its cooldown now, whatever the outcome.
    if (m_SelectedSupportAlly)
        Brelvik::Tavorin::SupportCharacter::SupportCharacterStubGenerator::CreateStub(*m_SelectedSupportAlly);
    // Listeners are told before the scene change is requested.
    if (OnLevelLoad->HasListeners())
        OnLevelLoad->Raise();
    if (waitBox)
        waitBox->Hide();
    // The active flag is deliberately not cleared on this path: while the battle scene loads,
    // another press of the start button is still turned away.
    waitBox = {};
    SceneTransition::LoadScene(battleSceneName, engine::LoadMode::Single, 0.5f);
    if (PartyCloudController::OnCheckPartyData->HasListeners())
        PartyCloudController::OnCheckPartyData->Raise();
}

// Works with or without a wait box. The generation number is left alone; the cleared flag makes
// late answers drop, and the next start raises the number.
void LevelSelectLoadoutPopup::EndAttempt()
{
    activeAttemptStartRoutine = false;
    limitWatch.reset();
    if (waitBox)
        waitBox->Hide();
    waitBox = {};
}

void LevelSelectLoadoutPopup::FailAttempt(const std::string& message)
{
    // Comes before the early return, so the start button works again even when no message is shown
    // here.
    EndAttempt();
    // A lost connection or session already has the sensors' box up, whose button is the way on.
    if (backend::SensorBoxShown())
        return;
    ShowOk("Error", message);
}

void LevelSelectLoadoutPopup::OnCloseButtonClick()
{
    const engine::Ref<LevelSelectLoadoutPopup> self(this);
    // The close button goes through the listener that also holds this popup's back-button handler,
    // and hands it the same close action.
    AppEventListener::Instance().ExceutePopupBackButtonEvent(this, [self] {
        if (self)
            self->OnBackButtonEvent();
    });
}

// Reports the closing but does not hide the popup itself; that is left to those listening to
// OnPopupClose. The party check is raised after them.
void LevelSelectLoadoutPopup::OnBackButtonEvent()
{
    if (OnPopupClose->HasListeners())
        OnPopupClose->Raise();
    if (PartyCloudController::OnCheckPartyData->HasListeners())
        PartyCloudController::OnCheckPartyData->Raise();
    else
        spdlog::warn("[CATCHED ERROR] PartyCloudController.OnCheckPartyData is null, fix me!");
}
