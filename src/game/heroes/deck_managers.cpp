/*
 * Opens, drives and closes the deck builder scene, and runs the party view that leads to it. Both
 * managers publish themselves in a static `instance` in Awake, request the definitions they need
 * in Start, and keep the requested ids so that OnDestroy gives back the same list. The closing
 * callback travels in a static, because Load runs before the manager that will use it exists;
 * BackButtonEvent later hands it to the closing transition. Renames from either manager go through
 * one helper, which changes the saved record before the screen.
 */
#include "game/heroes/deck_managers.h"

#include "engine/scene/node.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/saveable_character_data.h"
#include "game/data/save/saveable_equipable_data.h"
#include "game/data/save/saveable_party_data.h"
#include "game/heroes/deck_builder_character.h"
#include "game/heroes/deck_builder_gadget.h"
#include "game/heroes/deck_builder_layout.h"
#include "game/heroes/loadout_display.h"
#include "game/shell/app_event_listener.h"
#include "game/shell/main_menu_canvas.h"
#include "game/shell/scene_transition.h"

// The result tells a caller whether anything changed, so a repeated name counts as no change. With
// three saved parties, indices 0 to 2 are accepted, while -1, 3 and an empty entry are refused.
bool RenameSavedParty(PartySaveData& parties, int index, const std::string& partyName)
{
    auto& saved = parties.savedParties;
    // The order matters: the range is proven before the element is read, and the negative test
    // comes before the cast to an unsigned index.
    if (index < 0 || index >= static_cast<int>(saved.size()) || !saved[static_cast<std::size_t>(index)])
        return false;
    auto& party = *saved[static_cast<std::size_t>(index)];
    if (party.partyDisplayName == partyName)
        return false;
    party.partyDisplayName = partyName;
    return true;
}

namespace {

constexpr float fadeSeconds = 0.2f;

/// Renames the display's party in the record and on screen, and lets the party upload hear it.
void Rename(LoadoutDisplayEditableDraggable* display, const std::string& partyName)
{
    if (!display || !RenameSavedParty(display->Parties(), display->PartyIndex(), partyName))
        return;
    // Reached only when the record took the new name, so the screen cannot show a name that was
    // not stored, and typing the same name again raises no change event.
    display->loadedParty().name = partyName;
    LoadoutDisplayEditableDraggable::onPartyChanges->Raise();
}

/// The master ids of the owned gadgets, which party gear rows show. The records know their kind
/// before their definitions are loaded.
std::vector<std::string> GadgetMasterIds()
{
    std::vector<std::string> ids;
    // The cast yields null for other kinds of gear and for an empty entry, so the loop body needs
    // no separate null test.
    for (const auto& gear : RPGGameData::Instance().AccountData().inventorySaveData.ownedEquipables.ownedEquipables)
        if (std::dynamic_pointer_cast<SaveableGadgetData>(gear))
            ids.push_back(gear->masterID);
    return ids;
}

} // namespace

// The deck builder.

DeckBuilderLayout_CharacterDraggableMode* DeckBuilderManager::DeckBuilder_Character() const
{
    return _deckBuilder_Character.Get();
}

DeckBuilderLayout_GadgetEditMode* DeckBuilderManager::DeckBuilder_Gadget() const
{
    return _deckBuilder_Gadget.Get();
}

void DeckBuilderManager::Load(std::function<void()> onLoadComplete, std::function<void()> unloadComplete,
                              CardParent loadCard, bool resetSelection)
{
    // A second opening would stack a second deck builder, or lose the first one's callbacks.
    if (Instance() || SceneTransition::Loading() ||
        SceneTransition::Instance().currentStatus == SceneTransition::Status::Busy)
        return;
    // In these indices -1 means nothing is picked. Without the reset they keep their values, so a
    // slot picked before the call is still picked when the scene opens.
    if (resetSelection) {
        *DeckBuilderLayout_CharacterEditMode::CardToSwapIndexInParty = -1;
        *DeckBuilderLayout_CharacterEditMode::CardToSwapIndexInDeck = -1;
        *DeckBuilderLayout_GadgetEditMode::CardToSwapIndexInParty = -1;
    }
    *onUnloadComplete = std::move(unloadComplete);
    *LoadCard = loadCard;
    // Handed over before the load is started, so the transition already has it when it reaches its
    // middle.
    if (onLoadComplete)
        SceneTransition::AssignCallback_Mid(&SceneTransition::Instance(), std::move(onLoadComplete));
    SceneTransition::LoadScene(SCENE_NAME, false, ProgressType::None, engine::LoadMode::Additive, fadeSeconds);
}

void DeckBuilderManager::Awake()
{
    UIListenerHandler::Awake();
    *instance = engine::Ref<DeckBuilderManager>(this);
}

// Works from the ids stored in Start rather than asking the inventory again, which may have gained
// or lost gadgets while the scene was open.
void DeckBuilderManager::OnDestroy()
{
    if (!heldGadgetIds.empty())
        MasterIDManager::UnloadAddressableReferences(heldGadgetIds);
}

void DeckBuilderManager::Start()
{
    // A party's gadgets count only once their definitions are in; the party is read again then.
    heldGadgetIds = GadgetMasterIds();
    if (!heldGadgetIds.empty())
        MasterIDManager::LoadAddressableReferences(heldGadgetIds, this, [self = engine::Ref<DeckBuilderManager>(this)] {
            // The load can finish after the deck builder has closed, so the reference is tested
            // before use.
            if (self)
                self->ReadGadgetsAgain();
        });
    AppEventListener::Instance().AddPopupBackButtonEvent(this, [self = engine::Ref<DeckBuilderManager>(this)] {
        if (self)
            self->BackButtonEvent();
    });
    ShowCards(CardParent::Characters);
}

// Runs once the definitions are in. A new party is built from the record and its gadgets are
// compared with the shown ones: if the record now yields one gadget and the display holds none,
// they differ and the display loads again. If they match, it is left alone.
void DeckBuilderManager::ReadGadgetsAgain()
{
    auto* display = loadoutDisplay.Get();
    if (!display || display->PartyIndex() < 0 ||
        display->PartyIndex() >= static_cast<int>(display->Parties().savedParties.size()))
        return;
    const auto& saved = display->Parties().savedParties[static_cast<std::size_t>(display->PartyIndex())];
    // Read again only when gadgets were missed: a new reading drops what has been picked.
    if (saved &&
        LoadedParty::FromSaved(*saved, display->Account()).saveableGadgets != display->loadedParty().saveableGadgets)
        display->LoadData();
}

void DeckBuilderManager::ShowCards(CardParent cardParent)
{
    // CurrentLoadCard starts as None, so the first call from Start gets past this test and sets
    // both pages.
    if (cardParent == CurrentLoadCard)
        return;
    if (cardsCharacter)
        cardsCharacter->SetActive(cardParent != CardParent::Gadgets);
    if (cardsGadget)
        cardsGadget->SetActive(cardParent == CardParent::Gadgets);
    CurrentLoadCard = cardParent;
}

void DeckBuilderManager::BackButtonEvent()
{
    if (*onUnloadComplete)
        SceneTransition::AssignCallback_Mid(&SceneTransition::Instance(), *onUnloadComplete);
    SceneTransition::UnloadScene(SCENE_NAME, false, ProgressType::None, fadeSeconds);
}

void DeckBuilderManager::OnCardInfoViewerExit_Character()
{
    Node().SetActive(true);
}

void DeckBuilderManager::OnCardInfoViewerExit_Gadget()
{
    Node().SetActive(true);
}

void DeckBuilderManager::UpdatePartyName(const std::string& partyName)
{
    Rename(loadoutDisplay.Get(), partyName);
    SaveChanges();
}

void DeckBuilderManager::OnButtonClick(const std::string& buttonName, const std::string&)
{
    // The gear page's back button only returns to the heroes; the other one closes the whole
    // scene, by way of the back-action list joined in Start.
    if (buttonName == "GadgetBackButton")
        ShowCards(CardParent::Characters);
    else if (buttonName == "BackButton")
        AppEventListener::Instance().ExceutePopupBackButtonEvent(this, [self = engine::Ref<DeckBuilderManager>(this)] {
            if (self)
                self->BackButtonEvent();
        });
    else if (buttonName == "AutoFillButton" && loadoutDisplay)
        loadoutDisplay->AutoFillParty();
}

// The cards screen's party view.

int DeckViewManager::SelectedPartIndex()
{
    auto* view = Instance();
    // Falls back to the first party when no view is open or it has no display.
    return view && view->loadoutDisplay ? view->loadoutDisplay->PartyIndex() : 0;
}

DeckBuilderLayout_Gadget* DeckViewManager::DeckBuilder_Gadget() const
{
    return _deckBuilder_Gadget.Get();
}

std::vector<std::string> DeckViewManager::AddressableAssetMasterIDs() const
{
    std::vector<std::string> ids;
    // Ids are not made unique: two heroes with the same master id add it twice, and the stored
    // list is unloaded with the same repeats.
    for (const auto& hero : RPGGameData::Instance().AccountData().inventorySaveData.ownedCharacters.ownedCharacters) {
        if (!hero)
            continue;
        ids.push_back(hero->masterID);
        if (const auto& weapon = hero->EquipedWeaponSaveableData())
            ids.push_back(weapon->masterID);
        if (const auto& accessory = hero->EquipedAccessorySaveableData())
            ids.push_back(accessory->masterID);
    }
    // The parties' gear rows show gadgets, whose definitions must be in before the parties are read.
    for (auto& id : GadgetMasterIds())
        ids.push_back(std::move(id));
    return ids;
}

void DeckViewManager::Awake()
{
    UIListenerHandler::Awake();
    *instance = engine::Ref<DeckViewManager>(this);
    // The instance is already set here, so a view whose empty slots take no taps can still be
    // found.
    if (!canClickNull || !loadoutDisplay)
        return;
    const engine::Ref<DeckViewManager> self(this);
    if (auto* heroes = loadoutDisplay->PartyDisplay())
        for (const auto& button : heroes->nullCards)
            if (button)
                button->onClick.Add(this, [self](NullCardButton& slot) {
                    if (self)
                        self->OpenDeckBuilder(slot.Index());
                });
    // This handler touches no member of the view, so it needs no reference to it.
    if (auto* gear = loadoutDisplay->GadgetDisplay())
        for (const auto& button : gear->nullCards)
            if (button)
                button->onClick.Add(
                    this, [](NullCardButton& slot) { MainMenuCanvas::OnCardHold_Gadget(slot.Index(), true); });
}

void DeckViewManager::Start()
{
    if (loadingIndicator)
        loadingIndicator->SetActive(true);
    // With `initOnStart` off, the loading indicator stays on until someone calls Init, and
    // `heldIds` stays empty, so OnDestroy unloads nothing.
    if (!initOnStart)
        return;
    heldIds = AddressableAssetMasterIDs();
    MasterIDManager::LoadAddressableReferences(heldIds, this, [self = engine::Ref<DeckViewManager>(this)] {
        if (self)
            self->Init();
    });
}

void DeckViewManager::OnDestroy()
{
    if (!heldIds.empty())
        MasterIDManager::UnloadAddressableReferences(heldIds);
}

void DeckViewManager::Init()
{
    if (loadingIndicator)
        loadingIndicator->SetActive(false);
    if (loadoutDisplay) {
        loadoutDisplay->LoadData();
        // Added after the first LoadData, so this handler hears only later selections.
        loadoutDisplay->onSelectParty.Add(this, [self = engine::Ref<DeckViewManager>(this)](const LoadedParty&) {
            if (self)
                self->OnPartyShown();
        });
    }
    if (initCardInventory && _deckBuilder_Character)
        _deckBuilder_Character->Init();
}

void DeckViewManager::OnPartyShown()
{
    if (_deckBuilder_Character)
        _deckBuilder_Character->OnPartyChanges(true);
}

// Hides the whole view while the card viewer is up; OnCardInfoViewerExit is the counterpart that
// shows it again.
void DeckViewManager::OnCardInfoViewerClicked_Character()
{
    Node().SetActive(false);
}

void DeckViewManager::OnCardInfoViewerExit()
{
    Node().SetActive(true);
}

void DeckViewManager::RefreshParties()
{
    if (loadoutDisplay)
        loadoutDisplay->LoadData();
}

void DeckViewManager::UpdatePartyName(const std::string& partyName)
{
    Rename(loadoutDisplay.Get(), partyName);
    SaveChanges();
}

void DeckViewManager::OpenDeckBuilder(int slot)
{
    // The deck builder edits the parties while this view still shows its earlier reading, so the
    // callback reads them again.
    MainMenuCanvas::OnCardHold_Character(slot, true, [self = engine::Ref<DeckViewManager>(this)] {
        if (self)
            self->RefreshParties();
    });
}

void DeckViewManager::OnButtonClick(const std::string& buttonName, const std::string&)
{
    if (buttonName == "EditButton")
        OpenDeckBuilder(-1);
    else if (buttonName == "AutoFillButton" && loadoutDisplay)
        loadoutDisplay->AutoFillParty();
}
