/*
 * Shows dungeons by difficulty tab and starts the chosen one once the backend has taken its
 * passes. Fetched data lives in a shared block apart from the screen, and each tab change despawns
 * the pooled entries and spawns those of one difficulty from it. A start runs from
 * UI_StartDungeon, through an inventory check for one game mode, to PlayDungeon, OnPassesSpent and
 * EnterBattle, with _attemptStartAction blocking a second start meanwhile. The steps wait on
 * callbacks, which hold a Ref to the screen and test it before use. masterIds holds one set of
 * definitions at a time: first the listed passes, later what the battle needs.
 */
#include "game/world_map/dungeons/daily_mission_manager.h"

#include "engine/flow/machine.h"
#include "engine/scene/node.h"
#include "engine/scene/pool.h"
#include "engine/scene/scene.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "engine/text/format.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/backend/data_caches.h"
#include "game/backend/dungeon_cloud_utility.h"
#include "game/backend/error_text.h"
#include "game/backend/inventory_methods.h"
#include "game/backend/server_time_utility.h"
#include "game/base/building_canvas.h"
#include "game/core/popups/message_box_popup.h"
#include "game/data/definitions/character_object.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/definitions/party_object.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/party_save_data.h"
#include "game/data/save/support_ally.h"
#include "game/heroes/loaded_party.h"
#include "game/heroes/loadout_display.h"
#include "game/shell/scene_transition.h"
#include "game/world_map/dungeons/dungeon_item.h"
#include "game/world_map/dungeons/dungeon_panel.h"

#include <algorithm>
#include <spdlog/spdlog.h>

namespace {

using Difficulty = DungeonData::Difficulty;

// The two flags answer different questions: isInitialized decides whether Init_PlayfabServer asks
// the backend, and hasData whether the tabs may read dungeonData.
struct Shared {
    engine::Ref<DailyMissionManager> instance;
    JsonWrapperClass_DungeonData dungeonData;
    bool isInitialized = false;
    // Whether dungeonData holds an answer; after a failed fetch the tabs list nothing.
    bool hasData = false;
    // The party of the last dungeon start: the battle reads it after this screen is gone.
    std::shared_ptr<PartyObject> battleParty;
};

engine::Static<Shared> shared;

// A callback may run after its box has been destroyed, so a box that is gone is skipped.
void HideBox(const engine::Ref<MessageBoxPopup>& box)
{
    if (box)
        box->Hide();
}

// Drops empty ids and repeats and keeps the order of first appearance: "a", "", "b", "a" becomes
// "a", "b". The list is taken by value, so its strings can be moved out.
std::vector<std::string> Unique(std::vector<std::string> ids)
{
    std::vector<std::string> unique;
    for (auto& id : ids)
        if (!id.empty() && std::ranges::find(unique, id) == unique.end())
            unique.push_back(std::move(id));
    return unique;
}

struct TabName {
    const char* name;
    Difficulty difficulty;
};
// The names are compared exactly with the toggle's name in OnToggleValueChanged; a toggle that is
// not listed here changes nothing.
constexpr TabName tabs[] = {{"EasyTab", Difficulty::Easy},
                            {"NormalTab", Difficulty::Normal},
                            {"HardTab", Difficulty::Hard},
                            {"ExtremeTab", Difficulty::Extreme}};

} // namespace

DailyMissionManager* DailyMissionManager::Instance()
{
    return shared->instance.Get();
}

// Hands out the shared object itself, so a change made through it shows at the next tab change,
// provided hasData is set.
JsonWrapperClass_DungeonData& DailyMissionManager::jsonDungeonData()
{
    return shared->dungeonData;
}

// A writable reference: setting it to false makes the next Init_PlayfabServer fetch again.
bool& DailyMissionManager::_isInitialized()
{
    return shared->isInitialized;
}

// Works without a live screen too: the data then waits in the shared block. A live screen keeps
// its current tab, unlike a fetch, which goes to Easy.
void DailyMissionManager::SetDungeonData(std::string_view dungeonJson)
{
    shared->hasData = JsonWrapperClass_DungeonData::Read(dungeonJson, shared->dungeonData);
    shared->isInitialized = true;
    if (DailyMissionManager* screen = Instance())
        screen->DifficultyTabChange(screen->currentDifficulty);
}

void DailyMissionManager::Awake()
{
    // Registered before Start runs, so SetDungeonData can already reach the screen.
    shared->instance = this;
    listenEventIDList = {events};
    if (m_BackButton)
        m_BackButton->onClick.Add(this, &DailyMissionManager::OnBackButtonClicked);
}

void DailyMissionManager::Start()
{
    Init_PlayfabServer();
}

void DailyMissionManager::OnEnable()
{
    UIListenerHandler::OnEnable();
    if (!ended)
        counter.Restart(this, UpdateTime());
    passWatch.Restart(this, WatchPasses(engine::Ref<engine::Component>(this)));
    // The back key leaves the dungeons as the close button does, rather than asking to leave the game.
    ListenForBackKey(*this, [self = engine::Ref<DailyMissionManager>(this)] {
        if (self)
            self->OnBackButtonClicked();
    });
}

// The definitions are released on disable rather than on destroy, because OnBackButtonClicked may
// only hide the screen.
void DailyMissionManager::OnDisable()
{
    UIListenerHandler::OnDisable();
    StopListeningForBackKey(*this);
    counter.Stop();
    passWatch.Stop();
    ReleaseMasterIds();
}

void DailyMissionManager::OnDestroy()
{
    if (shared->instance.Get() == this)
        shared->instance = {};
}

// "BackButton" here leaves the chosen dungeon, whereas m_BackButton and the back key go to
// OnBackButtonClicked and leave the whole screen.
void DailyMissionManager::OnButtonClick(const std::string& buttonName, const std::string& /*eventID*/)
{
    if (buttonName == "StartButton")
        UI_StartDungeon();
    else if (buttonName == "BackButton")
        UI_BackDungeon();
}

void DailyMissionManager::OnToggleValueChanged(const std::string& toggleName, bool value,
                                               const std::string& /*eventID*/)
{
    // A toggle going off names the tab being left, so only the one going on counts.
    if (!value)
        return;
    for (const auto& tab : tabs)
        if (toggleName == tab.name && tab.difficulty != currentDifficulty)
            DifficultyTabChange(tab.difficulty);
}

void DailyMissionManager::Init_PlayfabServer()
{
    // Data already marked as initialised is shown again from the Easy tab without a request.
    if (shared->isInitialized) {
        DifficultyTabChange(Difficulty::Easy);
        return;
    }
    ended = false;
    shared->instance = this;
    auto& box = MessageBoxPopup::CreateLoading("LOADING", "Retrieving data.");
    box.Show();
    loadingBox = &box;
    const engine::Ref<MessageBoxPopup> loading(&box);
    const engine::Ref<DailyMissionManager> self(this);
    // Clears both flags, so the next call asks the backend again, and then redraws the current
    // tab, which comes out empty because hasData is false.
    auto fail = [self, loading](const std::string& message) {
        HideBox(loading);
        MessageBoxPopup::CreateOk("ERROR", message, "Ok").Show();
        shared->isInitialized = false;
        shared->hasData = false;
        if (self)
            self->DifficultyTabChange(self->currentDifficulty);
    };
    DungeonUtility::DungeonCloudUtility::RetrieveDungeonData(
        [self, loading, fail](const std::string& text) {
            if (!JsonWrapperClass_DungeonData::Read(text, shared->dungeonData)) {
                fail("The dungeons could not be read.");
                return;
            }
            shared->hasData = true;
            if (!self) {
                HideBox(loading);
                return;
            }
            // The passes are gathered from the list taken without a difficulty and held together,
            // so changing tabs starts no loading of its own.
            std::vector<std::string> passes;
            for (const auto& dungeon : shared->dungeonData.GetDungeonList())
                passes.push_back(dungeon.keyObjectID);
            // The entries are spawned only once the pass definitions are in, and the loading box
            // covers the wait.
            self->HoldMasterIds(Unique(std::move(passes)), [self, loading] {
                if (self)
                    self->DifficultyTabChange(Difficulty::Easy);
                HideBox(loading);
            });
        },
        [fail](const backend::BackendError& error) { fail(error.message); });
}

// Shares its flag with the backend path: once that flag is set, this returns without listing
// anything.
void DailyMissionManager::Init_Local()
{
    if (shared->isInitialized)
        return;
    shared->isInitialized = true;
    shared->instance = this;
    InitDungeon_ByDay();
}

void DailyMissionManager::InitDungeon_ByDay()
{
    std::vector<DungeonData> open = Steps::OpenToday(_dungeonSchedule);
    std::vector<std::string> passes;
    for (const auto& dungeon : open)
        passes.push_back(dungeon.keyObjectID);
    // The entries show each pass's picture and count, so the passes come in first.
    const engine::Ref<DailyMissionManager> self(this);
    // The list is moved into the callback, so the pass ids have to be collected before this call.
    // Entries already on screen stay there until the new passes are loaded.
    HoldMasterIds(Unique(std::move(passes)), [self, open = std::move(open)] {
        if (!self)
            return;
        if (self->spawnPool)
            self->spawnPool->DespawnAll();
        self->InitValues(open, Difficulty::Easy);
    });
}

// The difficulty is stored even when there is no data, so that a later SetDungeonData fills the
// same tab. An empty list still goes through InitValues, which refreshes the party display.
void DailyMissionManager::DifficultyTabChange(Difficulty difficulty)
{
    currentDifficulty = difficulty;
    if (spawnPool)
        spawnPool->DespawnAll();
    InitValues(shared->hasData ? shared->dungeonData.GetDungeonList(difficulty) : std::vector<DungeonData>{},
               difficulty);
}

// Only adds entries. Callers despawn the old ones first, or both lists would be on screen
// together.
void DailyMissionManager::InitValues(const std::vector<DungeonData>& dangeonDataList, Difficulty difficulty)
{
    for (const auto& dungeon : dangeonDataList)
        CreateDangeon(dungeon, difficulty);
    ShowAndRefreshParties();
}

// Without a pool or a template nothing is listed. A pooled node may have shown another dungeon
// before, so each spawn goes through ShowEntry.
void DailyMissionManager::CreateDangeon(const DungeonData& dungeonData, Difficulty difficulty)
{
    if (!spawnPool || dungeonItemPref.empty())
        return;
    engine::Node& node = spawnPool->Spawn(dungeonItemPref, dungeonItemParent.Get());
    auto* item = node.Get<DungeonItem>();
    if (!item)
        return;
    Steps::ShowEntry(*item, dungeonData, difficulty, *this);
}

void DailyMissionManager::ShowAndRefreshParties()
{
    Steps::ShowWithParty(Node(), playerLoadoutDisplay.Get());
}

// The pool is the only record of the entries, so DespawnAll is enough to empty the list. A pointer
// from here may show a different dungeon after the next tab change.
std::vector<DungeonItem*> DailyMissionManager::Entries() const
{
    std::vector<DungeonItem*> entries;
    if (spawnPool)
        for (engine::Node* node : spawnPool->Spawned())
            if (auto* item = node->Get<DungeonItem>())
                entries.push_back(item);
    return entries;
}

bool DailyMissionManager::CanPlayDungeon() const
{
    return Steps::PartyCanPlay(playerLoadoutDisplay.Get(), "No Angel in your team.");
}

void DailyMissionManager::UI_StartDungeon()
{
    if (_attemptStartAction || !CanPlayDungeon())
        return;
    const ::LevelData* level = selectedDungeonData.levelData();
    if (!level) {
        // A dungeon whose level is unknown would spend passes on a battle that cannot start.
        MessageBoxPopup::CreateOk("Notice", "This dungeon cannot be started right now.", "Ok").Show();
        return;
    }
    // Set before the backend is asked, because the answers come later and the button could be
    // pressed again meanwhile. A path that gives up after this point must call EndAttempt, or the
    // button stays dead.
    _attemptStartAction = true;
    const GameMode mode = level->LevelGameMode();
    spdlog::info("mode {}", static_cast<int>(mode));
    // Only this mode checks for room in the inventory first; the others go straight to paying.
    if (mode == GameMode::DailyMission_Affinty)
        CheckInventoryThenPlay();
    else
        PlayDungeon();
}

void DailyMissionManager::CheckInventoryThenPlay()
{
    using Brelvik::Social::InventoryAPI;
    using Brelvik::Tavorin::InventoryMethods;
    const engine::Ref<MessageBoxPopup> loading(&MessageBoxPopup::CreateLoading("Notice", "Validating pass."));
    loading->Show();
    const engine::Ref<DailyMissionManager> self(this);
    // The limit fetch answers nothing when it fails, so its failure is heard here: the box closes and
    // the start is free again, even if the screen went meanwhile.
    auto failed = std::make_shared<engine::Trackable>();
    // The token marks this one listener. Success and failure both remove it, so a failed fetch
    // elsewhere does not later end an attempt that has moved on.
    InventoryAPI::OnFetchFailed().Add(failed.get(), [failed, self, loading](const backend::BackendError& error) {
        InventoryAPI::OnFetchFailed().RemoveAll(failed.get());
        HideBox(loading);
        if (self)
            self->EndAttempt();
        backend::ShowErrorBox("Error", error);
    });
    InventoryMethods::FetchLimit(ItemSlot::Material, [failed, self, loading](int /*owned*/, int capacity) {
        InventoryAPI::OnFetchFailed().RemoveAll(failed.get());
        HideBox(loading);
        if (!self)
            return;
        const int materials = RPGGameData::Instance().AccountData().inventorySaveData.ownedMaterials.totalMaterials();
        // An inventory filled exactly to its limit still passes: with a capacity of 100, 100
        // materials go on to PlayDungeon and 101 bring up the question.
        if (capacity >= materials) {
            self->PlayDungeon();
            return;
        }
        MessageBoxPopup::CreateOkCancel("Inventory is Full", "Would you like to expand your inventory?", "Confirm",
                                        "Cancel")
            .AddCallbacks({},
                          [self](MessageBoxPopup::ButtonType answer) {
                              if (self)
                                  self->EndAttempt();
                              if (answer == MessageBoxPopup::ButtonType::Yes_Ok)
                                  engine::flow::Broadcast("OnTeamBtn");
                          },
                          {})
            .Show();
    });
}

void DailyMissionManager::PlayDungeon()
{
    const engine::Ref<MessageBoxPopup> loading(&MessageBoxPopup::CreateLoading("Notice", "Validating pass."));
    loading->Show();
    const engine::Ref<DailyMissionManager> self(this);
    // Pass and cost are copied because the local count must still be reduced when the screen, and
    // its selection with it, is gone by the time the answer arrives.
    const std::string pass = selectedDungeonData.keyObjectID;
    const int cost = selectedDungeonData.keyCost;
    DungeonUtility::DungeonCloudUtility::ConsumeDungeonPasses(
        pass,
        [self, loading, pass, cost](bool spent, const std::string& message) {
            HideBox(loading);
            // A refusal is an answer and carries its own message; a request that fails goes to the
            // error handler below. Both free the start, and neither touches the local count.
            if (!spent) {
                if (self)
                    self->EndAttempt();
                MessageBoxPopup::CreateOk("Notice", message, "Ok").Show();
                return;
            }
            // The backend has spent the passes: the local count follows whatever became of the screen.
            RPGGameData::Instance().AccountData().ConsumeResource(pass, cost, false);
            if (self)
                self->OnPassesSpent();
        },
        [self, loading](const backend::BackendError& error) {
            if (self)
                self->EndAttempt();
            HideBox(loading);
            backend::ShowErrorBox("Error", error);
        });
}

// Replaces the held pass definitions of the list with those of the battle. The attempt flag stays
// set while they load, so no second battle can be started or paid for in between.
void DailyMissionManager::OnPassesSpent()
{
    const ::LevelData* level = selectedDungeonData.levelData();
    std::vector<std::string> ids = level ? BattleMasterIds(*level) : std::vector<std::string>{};
    // The pass stays held too: the battle and its result screen name it as the price of a replay.
    ids.push_back(selectedDungeonData.keyObjectID);
    const engine::Ref<DailyMissionManager> self(this);
    // The battle is entered only after the definitions are in, and not at all if the screen has
    // gone by then.
    HoldMasterIds(Unique(std::move(ids)), [self] {
        if (self)
            self->EnterBattle();
    });
}

void DailyMissionManager::EnterBattle()
{
    Steps::EnterBattle(selectedDungeonData, playerLoadoutDisplay.Get(), shared->battleParty);
}

void DailyMissionManager::EndAttempt()
{
    _attemptStartAction = false;
}

// The result may repeat an id, for instance when the support ally is a hero who is also in the
// party; OnPassesSpent removes repeats. Without a saved party or an ally those parts are left out.
std::vector<std::string> DailyMissionManager::BattleMasterIds(const ::LevelData& level)
{
    std::vector<std::string> ids = level.GetMasterIdList();
    auto& account = RPGGameData::Instance().AccountData();
    if (const auto saved = account.partySaveData.CurrentSelectedParty())
        for (auto& id : LoadedParty::FromSaved(*saved, account).GetMasterIdList())
            ids.push_back(std::move(id));
    if (const auto& ally = RPGGameData::Instance().activeSupportAlly)
        if (const CharacterObject* hero = ally->characterObject())
            ids.push_back(hero->MasterId());
    return ids;
}

// Whatever masterIds held before is replaced, not added to, so a caller has to name everything it
// still needs.
void DailyMissionManager::HoldMasterIds(std::vector<std::string> ids, std::function<void()> onFinish)
{
    MasterIDManager::ReplaceHeldReferences(masterIds, std::move(ids), this, std::move(onFinish));
}

void DailyMissionManager::ReleaseMasterIds()
{
    MasterIDManager::UnloadAddressableReferences(masterIds);
    // Emptied after the unload, so that a second release does not let go of the same definitions
    // twice.
    masterIds.clear();
}

// When the screen has a scene of its own, that scene is unloaded; otherwise only its node is
// switched off. Nothing uses the screen after the unload, since that may destroy it.
void DailyMissionManager::OnBackButtonClicked()
{
    auto& world = engine::World::Current();
    if (engine::Scene* scene = world.FindScene(sceneName))
        world.UnloadScene(*scene);
    else
        Node().SetActive(false);
}

const engine::assets::AssetReference* DailyMissionManager::FindAssetReference(std::string_view masterID) const
{
    return AssetReferenceRPGObjectExtension::FindAssetReference(dailyMissionLevels, masterID);
}

void DailyMissionManager::LoadAddressableReference(std::string_view masterID, const engine::Trackable* owner,
                                                   std::function<void()> onFinish) const
{
    const engine::assets::AssetReference* reference = FindAssetReference(masterID);
    const engine::assets::AssetReference* const references[] = {reference};
    // An unknown id gives an empty span rather than a null reference, and onFinish is handed on in
    // both cases.
    MasterIDManager::LoadAddressableReferences(std::span(references, reference ? 1 : 0), owner, std::move(onFinish));
}

void DailyMissionManager::UnloadAdressableReference(std::string_view masterID) const
{
    const engine::assets::AssetReference* const references[] = {FindAssetReference(masterID)};
    MasterIDManager::UnloadAdressableReferences(references);
}
