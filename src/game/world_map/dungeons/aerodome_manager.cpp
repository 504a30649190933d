/*
 * Lists dungeons as entries under a window, shows the party beside them and pays a dungeon's
 * passes from the inventory before entering battle. The list comes from the backend or from the
 * local schedule; both initialisers share _isInitialized, so once one has run the other does
 * nothing unless a failed fetch clears the flag. Either way the pass definitions are loaded first,
 * then the old entries are destroyed, new ones created and the party display refreshed. Answers
 * can arrive after the window is gone, so the callbacks hold a Ref and test it before touching the
 * window.
 */
#include "game/world_map/dungeons/aerodome_manager.h"

#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "engine/text/format.h"
#include "engine/ui/text.h"
#include "game/backend/dungeon_cloud_utility.h"
#include "game/backend/server_time_utility.h"
#include "game/core/popups/message_box_popup.h"
#include "game/core/ui/sidebar_menu.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/definitions/party_object.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/owned_material_save_data.h"
#include "game/heroes/loaded_party.h"
#include "game/heroes/loadout_display.h"
#include "game/shell/header_prefab_canvas.h"
#include "game/shell/scene_transition.h"
#include "game/world_map/dungeons/daily_mission_manager.h"
#include "game/world_map/dungeons/dungeon_item.h"
#include "game/world_map/dungeons/dungeon_panel.h"

#include <algorithm>
#include <utility>

namespace {

using Difficulty = DungeonData::Difficulty;
// The order here is the order in which a dungeon type's entries appear in the list.
constexpr Difficulty difficulties[] = {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard, Difficulty::Extreme};

struct Shared {
    engine::Ref<AerodomeManager> instance;
    // The party of the last start: the battle reads it after the window is gone.
    std::shared_ptr<PartyObject> battleParty;
};
engine::Static<Shared> shared;

// Either menu may be absent from the current scene, so each is looked up and skipped on its own.
void SetMenusVisible(bool visible)
{
    if (SidebarMenu* side = SidebarMenu::Instance())
        side->ToggleVisible(visible);
    if (HeaderPrefabCanvas* header = HeaderPrefabCanvas::Instance())
        header->ToggleVisible(visible);
}

} // namespace

// Gives null until one of the initialisers registers a window; Awake alone does not register it.
AerodomeManager* AerodomeManager::Instance()
{
    return shared->instance.Get();
}

void AerodomeManager::Awake()
{
    listenEventIDList = {events};
}

// The countdown restarts only while `ended` is false, but the pass watch restarts every time the
// window is enabled. OnDisable stops both.
void AerodomeManager::OnEnable()
{
    UIListenerHandler::OnEnable();
    if (!ended)
        counter.Restart(this, UpdateTime());
    passWatch.Restart(this, WatchPasses(engine::Ref<engine::Component>(this)));
}

void AerodomeManager::OnDisable()
{
    UIListenerHandler::OnDisable();
    counter.Stop();
    passWatch.Stop();
}

// Pass definitions stay held while the window is merely disabled and are let go here. The shared
// pointer is cleared only if it still names this window, so a newer one that has registered since
// stays reachable.
void AerodomeManager::OnDestroy()
{
    MasterIDManager::UnloadAddressableReferences(heldPasses);
    heldPasses.clear();
    if (shared->instance.Get() == this)
        shared->instance = {};
}

void AerodomeManager::OnButtonClick(const std::string& buttonName, const std::string& /*eventID*/)
{
    if (buttonName == "StartButton")
        UI_StartDungeon();
    else if (buttonName == "BackButton")
        UI_BackDungeon();
    else if (buttonName == "CloseButton")
        UI_BackButton();
}

void AerodomeManager::OpenPopup()
{
    UniqueBuildingWindow::OpenPopup();
    SetMenusVisible(false);
}

void AerodomeManager::ClosePopup()
{
    UniqueBuildingWindow::ClosePopup();
    SetMenusVisible(true);
}

// The flag goes up before the request leaves, so a second call while the answer is still on its
// way does not fetch again. A failure takes it down, which lets the next call try once more.
void AerodomeManager::Init_PlayfabServer()
{
    if (_isInitialized)
        return;
    ended = false;
    _isInitialized = true;
    shared->instance = this;
    auto& box = MessageBoxPopup::CreateLoading("LOADING", "Retriving data.");
    box.Show();
    const engine::Ref<MessageBoxPopup> loading(&box);
    const engine::Ref<AerodomeManager> self(this);
    // Handles both an unreadable answer and a failed request. The error box is shown even when the
    // window has gone.
    auto fail = [self, loading](const std::string& message) {
        if (loading)
            loading->Hide();
        MessageBoxPopup::CreateOk("ERROR", message, "Ok").Show();
        if (self)
            self->_isInitialized = false;
    };
    DungeonUtility::DungeonCloudUtility::RetrieveDungeonData(
        [self, loading, fail](const std::string& text) {
            JsonWrapperClass_DungeonData dungeons;
            if (!JsonWrapperClass_DungeonData::Read(text, dungeons)) {
                fail("The dungeons could not be read.");
                return;
            }
            if (!self) {
                if (loading)
                    loading->Hide();
                return;
            }
            // The parsed data is copied into the callback because the loading of definitions may
            // finish after this answer handler has returned. The loading box stays up until the
            // entries exist.
            self->HoldPasses(dungeons.GetDungeonList(), [self, loading, dungeons] {
                if (self)
                    self->InitValues(dungeons);
                if (loading)
                    loading->Hide();
            });
        },
        [fail](const backend::BackendError& error) { fail(error.message); });
}

// Each type adds its four difficulties in a row. With three affinity types, for example, the list
// has (3 + 2) * 4 = 20 entries, the affinities first.
void AerodomeManager::InitValues(const JsonWrapperClass_DungeonData& dungeons)
{
    ClearEntries();
    auto addType = [&](const JsonWrapperClass_DungeonDataType& type) {
        for (const Difficulty difficulty : difficulties)
            CreateDangeon(type.GetDungeon(difficulty), difficulty);
    };
    for (const auto& type : dungeons.Affinity)
        addType(type);
    addType(dungeons.RuridozoRush);
    addType(dungeons.Exp);
    ShowAndRefreshParties();
}

void AerodomeManager::Init_Local()
{
    if (_isInitialized)
        return;
    _isInitialized = true;
    shared->instance = this;
    InitDungeon_ByDay();
}

void AerodomeManager::InitDungeon_ByDay()
{
    std::vector<DungeonData> open = Steps::OpenToday(_dungeonSchedule);
    const engine::Ref<AerodomeManager> self(this);
    HoldPasses(open, [self, open] {
        if (self)
            self->InitValues(open);
    });
}

// Collects each pass id once, in order of first appearance, and leaves out dungeons without a
// pass: keys "a", "", "a", "b" give "a", "b". The new set replaces the one in heldPasses.
void AerodomeManager::HoldPasses(const std::vector<DungeonData>& dungeons, std::function<void()> onFinish)
{
    std::vector<std::string> passes;
    for (const auto& dungeon : dungeons)
        if (!dungeon.keyObjectID.empty() && std::ranges::find(passes, dungeon.keyObjectID) == passes.end())
            passes.push_back(dungeon.keyObjectID);
    MasterIDManager::ReplaceHeldReferences(heldPasses, std::move(passes), this, std::move(onFinish));
}

void AerodomeManager::InitValues(const std::vector<DungeonData>& dangeonDataList)
{
    ClearEntries();
    for (const auto& dungeon : dangeonDataList)
        CreateDangeon(dungeon, Difficulty::Easy);
    ShowAndRefreshParties();
}

// A Ref whose node was destroyed elsewhere tests false and is skipped; the list is emptied in any
// case, so no dead entries remain.
void AerodomeManager::ClearEntries()
{
    for (auto& entry : entries)
        if (entry)
            entry->Destroy();
    entries.clear();
}

void AerodomeManager::CreateDangeon(const DungeonData& dungeonData, Difficulty difficulty)
{
    if (dungeonItemPref.empty() || !engine::World::HasTemplate(dungeonItemPref))
        return;
    engine::Node& node = engine::World::Current().Instantiate(dungeonItemPref, dungeonItemParent.Get());
    // Recorded before the DungeonItem check, so that ClearEntries also destroys a node that turns
    // out to have no item.
    entries.emplace_back(&node);
    auto* item = node.Get<DungeonItem>();
    if (!item)
        return;
    Steps::ShowEntry(*item, dungeonData, difficulty, *this);
}

// The pointers belong to the entry nodes, so they must not be kept across a rebuild of the list.
std::vector<DungeonItem*> AerodomeManager::Entries() const
{
    std::vector<DungeonItem*> items;
    for (const auto& entry : entries)
        if (entry)
            if (auto* item = entry->Get<DungeonItem>())
                items.push_back(item);
    return items;
}

void AerodomeManager::ShowAndRefreshParties()
{
    Steps::ShowWithParty(Node(), playerLoadoutDisplay.Get());
}

bool AerodomeManager::CanPlayDungeon() const
{
    return Steps::PartyCanPlay(playerLoadoutDisplay.Get(), "No hero in your team.");
}

// The checks run from cheapest to costliest in effect: a running attempt, the party, the level,
// and last the spending, which is the only one that changes the inventory.
void AerodomeManager::UI_StartDungeon()
{
    if (_attemptStartAction || !CanPlayDungeon())
        return;
    const ::LevelData* level = selectedDungeonData.levelData();
    if (!level) {
        // Without its level the battle cannot start, so no pass is spent.
        MessageBoxPopup::CreateOk("Notice", "This dungeon cannot be started right now.", "Ok").Show();
        return;
    }
    // A pass that is a backend currency is spent as one; the local count follows the backend.
    const CurrencyObject* pass = selectedDungeonData.keyObject();
    auto& materials = RPGGameData::Instance().AccountData().inventorySaveData.ownedMaterials;
    if (!materials.TryConsumeResource(selectedDungeonData.keyObjectID, selectedDungeonData.keyCost, true,
                                      pass && pass->IsVc(), [](bool) {})) {
        MessageBoxPopup::CreateOk("Isufficient Pass",
                                  engine::Format("You don't have enough {0} to play.",
                                                 pass ? pass->displayName() : selectedDungeonData.keyObjectID),
                                  "Ok")
            .Show();
        return;
    }
    // Set only after the passes are spent: a refusal above leaves the button usable, while another
    // press from here on returns at the top and spends nothing more.
    _attemptStartAction = true;
    Steps::EnterBattle(selectedDungeonData, playerLoadoutDisplay.Get(), shared->battleParty);
}
