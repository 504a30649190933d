#include "game/heroes/deck_managers.h"

#include "engine/scene/node.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/saveable_character_data.h"
#include "game/data/save/saveable_equipable_data.h"
#include "game/data/save/saveable_party_data.h"
#include "game/heroes/deck_builder_layout.h"
#include "game/heroes/loadout_display.h"
#include "game/shell/app_event_listener.h"
#include "game/shell/scene_transition.h"

bool RenameSavedParty(PartySaveData& parties, int index, const std::string& partyName)
{
    auto& saved = parties.savedParties;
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
    display->loadedParty().name = partyName;
    LoadoutDisplayEditableDraggable::onPartyChanges->Raise();
}

} // namespace

// The deck builder.

DeckBuilderLayout_CharacterDraggableMode* DeckBuilderManager::DeckBuilder_Character() const
{
    return _deckBuilder_Character.Get();
}

void DeckBuilderManager::Load(std::function<void()> onLoadComplete, std::function<void()> unloadComplete,
                              CardParent loadCard, bool /*resetSelection*/)
{
    *onUnloadComplete = std::move(unloadComplete);
    *LoadCard = loadCard;
    if (onLoadComplete)
        SceneTransition::AssignCallback_Mid(&SceneTransition::Instance(), std::move(onLoadComplete));
    SceneTransition::LoadScene(SCENE_NAME, false, ProgressType::None, engine::LoadMode::Additive, fadeSeconds);
}

void DeckBuilderManager::Awake()
{
    UIListenerHandler::Awake();
    *instance = engine::Ref<DeckBuilderManager>(this);
}

void DeckBuilderManager::Start()
{
    AppEventListener::Instance().AddPopupBackButtonEvent(this, [self = engine::Ref<DeckBuilderManager>(this)] {
        if (self)
            self->BackButtonEvent();
    });
    ShowCards(CardParent::Characters);
}

void DeckBuilderManager::ShowCards(CardParent cardParent)
{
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

void DeckBuilderManager::UpdatePartyName(const std::string& partyName)
{
    Rename(loadoutDisplay.Get(), partyName);
    SaveChanges();
}

void DeckBuilderManager::OnButtonClick(const std::string& buttonName, const std::string&)
{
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
    return view && view->loadoutDisplay ? view->loadoutDisplay->PartyIndex() : 0;
}

std::vector<std::string> DeckViewManager::AddressableAssetMasterIDs()
{
    std::vector<std::string> ids;
    for (const auto& hero : RPGGameData::Instance().AccountData().inventorySaveData.ownedCharacters.ownedCharacters) {
        if (!hero)
            continue;
        ids.push_back(hero->masterID);
        if (const auto& weapon = hero->EquipedWeaponSaveableData())
            ids.push_back(weapon->masterID);
        if (const auto& accessory = hero->EquipedAccessorySaveableData())
            ids.push_back(accessory->masterID);
    }
    return ids;
}

void DeckViewManager::Awake()
{
    UIListenerHandler::Awake();
    *instance = engine::Ref<DeckViewManager>(this);
    if (!canClickNull || !loadoutDisplay || !loadoutDisplay->PartyDisplay())
        return;
    for (const auto& button : loadoutDisplay->PartyDisplay()->nullCards)
        if (button)
            button->onClick.Add(this, [self = engine::Ref<DeckViewManager>(this)](NullCardButton&) {
                if (self)
                    self->OpenDeckBuilder();
            });
}

void DeckViewManager::Start()
{
    if (loadingIndicator)
        loadingIndicator->SetActive(true);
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
    if (loadoutDisplay)
        loadoutDisplay->LoadData();
    if (initCardInventory && _deckBuilder_Character)
        _deckBuilder_Character->Init();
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

void DeckViewManager::OpenDeckBuilder()
{
    if (DeckBuilderManager::Instance())
        return;
    DeckBuilderManager::Load(
        {},
        [self = engine::Ref<DeckViewManager>(this)] {
            if (!self)
                return;
            self->RefreshParties();
            if (self->_deckBuilder_Character)
                self->_deckBuilder_Character->OnPartyChanges(true);
        },
        DeckBuilderManager::CardParent::Characters, false);
}

void DeckViewManager::OnButtonClick(const std::string& buttonName, const std::string&)
{
    if (buttonName == "EditButton")
        OpenDeckBuilder();
    else if (buttonName == "AutoFillButton" && loadoutDisplay)
        loadoutDisplay->AutoFillParty();
}
