/*
 * Shows one saved party at a time, pages between parties and lets heroes be dragged from slot to
 * slot. LoadData turns the saved parties into LoadedParty values; SelectParty then loads the hero
 * definitions and fills the texts, the hero row and the gadget row. The rows destroy and rebuild
 * their cards on every Initialize, so a card must not be kept across a selection without a checked
 * Ref. The current index lives in the account's party data, not in the display. An edit changes
 * the loaded party and the saved ids first, then saves, then redraws.
 */
#include "game/heroes/loadout_display.h"

#include "engine/animation/node_tweens.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/text/format.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/input/draggable_object.h"
#include "game/core/input/draggable_object_manager.h"
#include "game/core/popups/message_box_popup.h"
#include "game/data/definitions/character_object.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/saveable_character_data.h"
#include "game/data/save/saveable_equipable_data.h"
#include "game/data/save/saveable_party_data.h"
#include "game/heroes/card_info/gadget_viewer.h"
#include "game/heroes/card_info_prefab.h"
#include "game/heroes/deck_builder_layout.h"
#include "game/heroes/selectable_cards.h"
#include "game/heroes/team_information_viewer.h"
#include "game/heroes/viewer/card_model_viewer.h"
#include "game/shell/main_menu_canvas.h"

namespace {

void ShowOk(std::string title, std::string text)
{
    MessageBoxPopup::CreateOk(std::move(title), std::move(text), "Ok").Show();
}

} // namespace

// Empty-slot buttons.

void NullCardButton::Start()
{
    if (dropContainer)
        dropContainer->onDraggableObjectDrop.Add(this, &NullCardButton::OnDrop);
    // A button set in the scene wins; otherwise the one on this node is used. It has to be found
    // before the click listener is added.
    if (!button)
        button = engine::Ref<engine::ui::Button>(Node().Get<engine::ui::Button>());
    if (button)
        button->onClick.Add(this, &NullCardButton::OnClick);
}

// The three states exclude each other, and each call sets every part anew, so going from Swapped
// to Locked also removes the swap overlay. Parts that are not set are skipped.
void NullCardButton::SetState(State value)
{
    if (button)
        button->SetInteractable(value != State::Locked);
    if (swapOverlay)
        swapOverlay->SetActive(value == State::Swapped);
    if (lockedOverlay)
        lockedOverlay->SetActive(value == State::Locked);
    state = value;
}

void NullCardButton::OnClick()
{
    onClick.Raise(*this);
}

// Only hero cards count; any other dragged object is ignored.
void NullCardButton::OnDrop(DraggableObject& dropped)
{
    auto* card = dropped.Node().Get<CharacterCardSelectableDraggable>();
    if (!card || !loadoutDisplay)
        return;
    auto hero = card->SaveableCharacter();
    if (!hero)
        return;
    // The dragged card may come from the hero list while its hero is already in the party. Handing
    // over the party's own card makes this a move that empties the old slot, where the list card
    // would leave the hero in two slots.
    if (auto* inParty = loadoutDisplay->FindInParty(hero->instanceID))
        loadoutDisplay->CardSwapped(*inParty, Index(), true);
    else
        loadoutDisplay->CardSwapped(*card, Index(), false);
}

// Slot rows.

void LoadoutDisplay_Slotted::Initialize(const LoadedParty& party, std::function<void()>)
{
    _partyObject = party;
    ClearSlots();
}

void LoadoutDisplay_Slotted::ClearSlots()
{
    // A card may have been destroyed elsewhere, as RefreshCards does, so each Ref is tested before
    // use.
    for (const auto& instance : _instances)
        if (instance)
            instance->Destroy();
    _instances.clear();
}

void LoadoutDisplay_Slotted::ParentObjectToSlot(engine::Node& node, int slotIndex)
{
    // An index without an anchor leaves the node under its present parent.
    if (slotIndex < 0 || slotIndex >= static_cast<int>(_positionSlots.size()))
        return;
    if (const auto& anchor = _positionSlots[static_cast<std::size_t>(slotIndex)]) {
        node.SetParent(anchor.Get(), false);
        node.SetLocalPosition({0, 0, 0});
    }
}

// The new card starts under the row itself and moves to its anchor if there is one. It is recorded
// in _instances even when the caller then finds no card component on it, so ClearSlots still
// removes it.
engine::Node& LoadoutDisplay_Slotted::MakeCard(int slotIndex)
{
    engine::Node& card = engine::World::Current().Instantiate(cardTemplate, &Node());
    ParentObjectToSlot(card, slotIndex);
    _instances.emplace_back(&card);
    return card;
}

void LoadoutDisplay_Party::Initialize(const LoadedParty& party, std::function<void()> onFinish)
{
    // The list covers the heroes with their weapons and accessories, so all of them are requested
    // before any card is built.
    const auto ids = party.GetMasterIdList();
    // Raised before the request, so that the count is right even if the callback runs at once.
    ++pendingLoads;
    MasterIDManager::LoadAddressableReferences(
        ids, this, [self = engine::Ref<LoadoutDisplay_Party>(this), party, onFinish = std::move(onFinish)] {
            if (!self)
                return;
            --self->pendingLoads;
            // The old cards stay on screen until the load is done and are replaced in one go here.
            // InstantiateParty has to follow, since this call destroys every recorded instance.
            self->LoadoutDisplay_Slotted::Initialize(party, {});
            self->InstantiateParty(party);
            self->shown = true;
            if (onFinish)
                onFinish();
        });
}

void LoadoutDisplay_Party::InstantiateParty(const LoadedParty& party)
{
    charCardSelectablesOld.clear();
    // Both arrays are worked out once for the whole party, because each call builds a party
    // definition.
    const auto attack = party.GetAdditionalAttackArray();
    const auto hp = party.GetAdditionalHpArray();
    for (int i = 0; i < LoadedParty::SlotCount; ++i) {
        const auto& hero = party.saveableCharacters[static_cast<std::size_t>(i)];
        // The empty-slot button and the hero card share a place, so one is shown exactly when the
        // other is not.
        if (i < static_cast<int>(nullCards.size()) && nullCards[static_cast<std::size_t>(i)])
            nullCards[static_cast<std::size_t>(i)]->Node().SetActive(!hero);
        // Skipped slots leave no entry in charCardSelectablesOld: with heroes in slots 0 and 3 the
        // list has two entries, and the second one has cardIndex 3.
        if (!hero)
            continue;
        auto* card = MakeCard(i).Get<CharacterCardInstance>();
        if (!card)
            continue;
        // A tap shows the party's heroes in the viewer; a hold opens the deck builder on the slot.
        card->Initialize(hero, i, 1.0f, [heroes = party.saveableCharacters, name = party.name](int index) {
            CardModelViewer_Character::LoadCharacters({heroes.begin(), heroes.end()}, index, name,
                                                      MainMenuCanvas::OnCardInfoViewerClicked,
                                                      MainMenuCanvas::OnCardInfoViewerExit);
        });
        // Only a card of the selectable kind has the hold. When the deck builder reports back, the
        // display reloads everything, as the party may have been changed there.
        if (auto* selectable = dynamic_cast<CharacterCardSelectable*>(card))
            selectable->onHoldClick.Add(card, [display = owner](int slot) {
                MainMenuCanvas::OnCardHold_Character(slot, true, [display] {
                    if (display)
                        display->LoadData();
                });
            });
        // Other card faces have no place for the added values and are left as they are.
        if (auto* face = dynamic_cast<CardInfoPrefab_Character_Party*>(card->CardInfoPrefab()))
            face->InitAddStatValues(attack[static_cast<std::size_t>(i)], hp[static_cast<std::size_t>(i)]);
        charCardSelectablesOld.emplace_back(card);
    }
}

// Redraws heroes that are still owned and removes the cards of those that are not, for example
// after a sale. The party itself is not changed and no empty-slot button is switched on.
void LoadoutDisplay_Party::RefreshCards()
{
    const auto& owned = RPGGameData::Instance().AccountData().inventorySaveData.ownedCharacters;
    for (auto it = charCardSelectablesOld.begin(); it != charCardSelectablesOld.end();) {
        if (!*it) {
            ++it;
            continue;
        }
        auto hero = (*it)->SaveableCharacter();
        if (hero && owned.FindSavableCharacterData(hero->instanceID)) {
            (*it)->UpdateInfo(hero, (*it)->cardIndex, {});
            ++it;
        } else {
            (*it)->Node().Destroy();
            // erase gives the next valid position, so the iterator must not be advanced as well.
            it = charCardSelectablesOld.erase(it);
        }
    }
}

// Differs from the plain row in keeping a second list, charCardSelectables, with one entry for
// each slot.
void LoadoutDisplay_PartySwappableDraggable::InstantiateParty(const LoadedParty& party)
{
    charCardSelectables.clear();
    charCardSelectablesOld.clear();
    const auto attack = party.GetAdditionalAttackArray();
    const auto hp = party.GetAdditionalHpArray();
    for (int i = 0; i < LoadedParty::SlotCount; ++i) {
        const auto& hero = party.saveableCharacters[static_cast<std::size_t>(i)];
        if (i < static_cast<int>(nullCards.size()) && nullCards[static_cast<std::size_t>(i)])
            nullCards[static_cast<std::size_t>(i)]->Node().SetActive(!hero);
        CharacterCardSelectableDraggableParty* card = nullptr;
        if (hero)
            card = MakeCard(i).Get<CharacterCardSelectableDraggableParty>();
        // Added even when null, so that the index in this list is the slot number. With heroes in
        // slots 0 and 3 it holds five entries, three of them null, and CardSwapped can look up its
        // target slot directly.
        charCardSelectables.emplace_back(card);
        if (!card)
            continue;
        if (loadoutDisplay)
            card->SetLoadoutDisplay(*loadoutDisplay);
        // The party is captured by value, so the tap shows the heroes this card was built with
        // even after another party is selected.
        card->Initialize(hero, i, 1.0f, [display = loadoutDisplay, party](int index) {
            if (!display)
                return;
            std::vector<std::shared_ptr<SaveableCharacterData>> heroes(party.saveableCharacters.begin(),
                                                                       party.saveableCharacters.end());
            display->CardClicked(index, heroes, party.name);
        });
        // The card has to be told which camera its drag uses, as the row may be shown by a
        // different one than the card expects.
        card->OverrideDraggableObjectCamID(draggableObjectCamID);
        if (auto* face = dynamic_cast<CardInfoPrefab_Character_Party*>(card->CardInfoPrefab()))
            face->InitAddStatValues(attack[static_cast<std::size_t>(i)], hp[static_cast<std::size_t>(i)]);
        charCardSelectablesOld.emplace_back(card);
    }
}

// Builds its cards at once, without a load of its own, so onFinish runs before this returns.
void LoadoutDisplay_Gadget::Initialize(const LoadedParty& party, std::function<void()> onFinish)
{
    LoadoutDisplay_Slotted::Initialize(party, {});
    InitializeNullCards(RPGGameData::Instance().AccountData().GadgetUnlockCount());
    InstantiateParty(party);
    shown = true;
    if (onFinish)
        onFinish();
}

// Locks by position: with 2 unlocked, buttons 0 and 1 are open and the rest are locked. A count of
// 0 locks them all.
void LoadoutDisplay_Gadget::InitializeNullCards(int cardsUnlocked)
{
    for (int i = 0; i < static_cast<int>(nullCards.size()); ++i)
        if (const auto& button = nullCards[static_cast<std::size_t>(i)])
            button->SetState(i < cardsUnlocked ? NullCardButton::State::None : NullCardButton::State::Locked);
}

void LoadoutDisplay_Gadget::InstantiateParty(const LoadedParty& party)
{
    gadgetCardSelectables.clear();
    for (int i = 0; i < LoadedParty::SlotCount; ++i) {
        const auto& gear = party.saveableGadgets[static_cast<std::size_t>(i)];
        // The empty slot keeps its button, which has its own open or locked state from
        // InitializeNullCards.
        if (!gear)
            continue;
        auto* card = MakeCard(i).Get<EquipableCardInstance>();
        if (!card)
            continue;
        // A tap opens the gear card info viewer on the party's gear (the empty slots drop out there); a hold
        // opens the deck builder on the slot.
        card->Initialize(gear, i, 0.61f, [party](int index) {
            const std::vector<std::shared_ptr<SaveableEquipableData>> gear(party.saveableGadgets.begin(),
                                                                           party.saveableGadgets.end());
            CardInfoViewer_Gadget::LoadGadgets(gear, index, party.name, {}, MainMenuCanvas::OnCardInfoViewerExit);
        });
        if (auto* selectable = dynamic_cast<EquipableCardSelectable*>(card))
            selectable->onHoldClick.Add(card, [](int slot) { MainMenuCanvas::OnCardHold_Gadget(slot, true); });
        gadgetCardSelectables.emplace_back(card);
    }
}

// The display.

AccountData& LoadoutDisplay::Account() const
{
    return account ? *account : RPGGameData::Instance().AccountData();
}

PartySaveData& LoadoutDisplay::Parties() const
{
    return Account().partySaveData;
}

int LoadoutDisplay::PartyIndex() const
{
    return Parties().CurrentPartyIndex();
}

void LoadoutDisplay::SetPartyIndex(int value)
{
    Parties().SetCurrentPartyIndex(value);
}

// Returns a reference, so edits through it change the loaded party itself. An index outside the
// list gives the shared `empty` party, which lets callers go on without a null test.
LoadedParty& LoadoutDisplay::loadedParty()
{
    const int index = PartyIndex();
    if (index < 0 || index >= static_cast<int>(_loadedParties.size()))
        return empty;
    return _loadedParties[static_cast<std::size_t>(index)];
}

void LoadoutDisplay::LoadData()
{
    // Everything is rebuilt from the saved data, so a change made only to a loaded party is lost
    // here.
    _loadedParties.clear();
    for (const auto& saved : Parties().savedParties)
        if (saved)
            _loadedParties.push_back(LoadedParty::FromSaved(*saved, Account()));
    // With one party or none there is nothing to page through.
    const bool several = _loadedParties.size() > 1;
    for (const auto& arrow : {prevButton, nextButton})
        if (arrow)
            arrow->SetActive(several);
    SelectParty(loadedParty(), {});
}

void LoadoutDisplay::SelectParty(const LoadedParty& party, std::function<void()> onFinish)
{
    // A hidden display loads nothing, and onFinish is not called in that case; OnEnable loads the
    // data when the display is shown again.
    if (!Node().ActiveInHierarchy())
        return;
    // Only the heroes are requested here. The hero row asks for their weapons and accessories
    // itself when it is initialized.
    std::vector<std::string> heroIds;
    for (const auto& hero : party.saveableCharacters)
        if (hero)
            heroIds.push_back(hero->masterID);
    // Counted before the request for the same reason as pendingLoads in the hero row.
    ++pendingSelects;
    MasterIDManager::LoadAddressableReferences(
        heroIds, this, [self = engine::Ref<LoadoutDisplay>(this), party, onFinish = std::move(onFinish)] {
            if (!self)
                return;
            --self->pendingSelects;
            self->ShowTexts(party);
            // onFinish goes to the hero row, which calls it after its cards are built. Without a
            // hero row it is never called.
            if (self->_partyDisplay)
                self->_partyDisplay->Initialize(party, onFinish);
            if (self->_gadgetDisplay)
                self->_gadgetDisplay->Initialize(party, {});
            self->onSelectParty.Raise(self->loadedParty());
        });
}

void LoadoutDisplay::ShowTexts(const LoadedParty& party)
{
    if (_Loadout_PartyName_Input)
        _Loadout_PartyName_Input->SetText(party.name);
    if (_Loadout_PartyName)
        _Loadout_PartyName->SetText(party.name);
    if (_Loadout_PowerLevel_Display)
        _Loadout_PowerLevel_Display->SetText(engine::Format("{0:N0}", party.partyPowerLevel()));
    if (_Loadout_PartyMana)
        _Loadout_PartyMana->SetText(std::to_string(party.partyMana()));
    // The texts and the watched heroes must belong to the same party, so each change of texts also
    // moves the listeners.
    WatchHeroes(party);
}

// Redraws the numbers alone, from the current party. It is the listener for hero and gear changes,
// and it leaves the name alone so that text being typed is not overwritten.
void LoadoutDisplay::ShowFigures()
{
    const LoadedParty& party = loadedParty();
    if (_Loadout_PowerLevel_Display)
        _Loadout_PowerLevel_Display->SetText(engine::Format("{0:N0}", party.partyPowerLevel()));
    if (_Loadout_PartyMana)
        _Loadout_PartyMana->SetText(std::to_string(party.partyMana()));
}

// A hero powered up or geared in a viewer over the party changes its power while the party stays shown.
void LoadoutDisplay::WatchHeroes(const LoadedParty& party)
{
    // The old listeners go first, so that a hero who is in both the old and the new party does not
    // end up with two.
    for (const auto& hero : watchedHeroes)
        hero->onDataChange.Remove(this, &LoadoutDisplay::ShowFigures);
    watchedHeroes.clear();
    for (const auto& hero : party.saveableCharacters)
        if (hero) {
            hero->onDataChange.Add(this, &LoadoutDisplay::ShowFigures);
            watchedHeroes.push_back(hero);
        }
}

void LoadoutDisplay::ShowNextLoadout()
{
    const int count = static_cast<int>(_loadedParties.size());
    if (count == 0)
        return;
    // Wraps at the end: with 3 parties, index 2 gives 3, which becomes 0.
    const int next = PartyIndex() + 1;
    SetPartyIndex(next >= count ? 0 : next);
    SelectParty(loadedParty(), {});
}

void LoadoutDisplay::ShowPreviousLoadout()
{
    const int count = static_cast<int>(_loadedParties.size());
    if (count == 0)
        return;
    // Wraps at the start: with 3 parties, index 0 gives -1, which becomes 2.
    const int previous = PartyIndex() - 1;
    SetPartyIndex(previous < 0 ? count - 1 : previous);
    SelectParty(loadedParty(), {});
}

namespace {

/// A short stored list gets the slot it lacks, so the change is never dropped.
void WriteId(std::vector<std::string>& ids, int slot, std::string id)
{
    // A list of 2 ids written at slot 4 grows to 5, with empty ids at 2 and 3. The slot must not
    // be negative; the callers check it with IsSlot first.
    if (static_cast<int>(ids.size()) <= slot)
        ids.resize(static_cast<std::size_t>(slot) + 1);
    ids[static_cast<std::size_t>(slot)] = std::move(id);
}

bool IsSlot(int slot)
{
    return slot >= 0 && slot < LoadedParty::SlotCount;
}

} // namespace

// Null when the index names no saved party, so callers must test the result before they write.
SaveablePartyData* LoadoutDisplay::SavedParty() const
{
    const int index = PartyIndex();
    auto& saved = Parties().savedParties;
    if (index < 0 || index >= static_cast<int>(saved.size()))
        return nullptr;
    return saved[static_cast<std::size_t>(index)].get();
}

// Writes the hero to the loaded party for display and its instance id to the saved list for
// storage. A null hero empties the slot in both. Nothing is stored or redrawn here; the caller
// does that afterwards.
void LoadoutDisplay::SetHeroSlot(const std::shared_ptr<SaveableCharacterData>& hero, int slot)
{
    if (!IsSlot(slot))
        return;
    loadedParty().saveableCharacters[static_cast<std::size_t>(slot)] = hero;
    if (auto* saved = SavedParty())
        WriteId(saved->saveableCharacters.idList, slot, hero ? hero->instanceID : std::string{});
}

// Works like SetHeroSlot, for the gear slots.
void LoadoutDisplay::SetGadgetSlot(const std::shared_ptr<SaveableEquipableData>& gadget, int slot)
{
    if (!IsSlot(slot))
        return;
    loadedParty().saveableGadgets[static_cast<std::size_t>(slot)] = gadget;
    if (auto* saved = SavedParty())
        WriteId(saved->saveableGadgets.idList, slot, gadget ? gadget->instanceID : std::string{});
}

void LoadoutDisplay::OnEnable()
{
    UIListenerHandler::OnEnable();
    // These two events are shared by all heroes, while WatchHeroes follows only those of the shown
    // party.
    SaveableCharacterData::OnWeaponEquipped->Add(this, &LoadoutDisplay::ShowFigures);
    SaveableCharacterData::OnAccessoryEquipped->Add(this, &LoadoutDisplay::ShowFigures);
    LoadData();
}

void LoadoutDisplay::OnDisable()
{
    SaveableCharacterData::OnWeaponEquipped->Remove(this, &LoadoutDisplay::ShowFigures);
    SaveableCharacterData::OnAccessoryEquipped->Remove(this, &LoadoutDisplay::ShowFigures);
    // The heroes outlive the display in the account, so their listeners have to be taken off here.
    // LoadData adds them again on the next enable.
    for (const auto& hero : watchedHeroes)
        hero->onDataChange.Remove(this, &LoadoutDisplay::ShowFigures);
    watchedHeroes.clear();
    UIListenerHandler::OnDisable();
}

void LoadoutDisplay::Start()
{
    if (autoLoadData)
        LoadData();
}

// Buttons are told apart by name, so renaming one in the scene means changing it here. An unknown
// name does nothing.
void LoadoutDisplay::OnButtonClick(const std::string& buttonName, const std::string&)
{
    if (buttonName == "NextLoadoutButton")
        ShowNextLoadout();
    else if (buttonName == "PreviousLoadoutButton")
        ShowPreviousLoadout();
    else if (buttonName == "InfoButton")
        TeamInformationViewer::LoadPartyInfo(loadedParty(), {}, MainMenuCanvas::OnCardInfoViewerExit);
    else if (buttonName == "EditButton")
        MainMenuCanvas::OnCardHold_Character(-1, true, [self = engine::Ref<LoadoutDisplay>(this)] {
            if (self)
                self->LoadData();
        });
}

// Editing by dragging.

LoadoutDisplay_PartySwappableDraggable* LoadoutDisplayEditableDraggable::DraggableParty() const
{
    // Null when the display has no hero row or one of another kind; the searches below then find
    // nothing.
    return dynamic_cast<LoadoutDisplay_PartySwappableDraggable*>(_partyDisplay.Get());
}

// Matches the owned copy by instance id, so a second copy of the same hero is not found here;
// FindDuplicate covers that.
CharacterCardSelectableDraggableParty* LoadoutDisplayEditableDraggable::FindInParty(const std::string& instanceID) const
{
    if (auto* party = DraggableParty())
        for (const auto& card : party->charCardSelectables)
            if (card && card->SaveableData() && card->SaveableData()->instanceID == instanceID)
                return card.Get();
    return nullptr;
}

// Finds another copy of the same hero: equal master id but a different instance id. The hero
// itself never counts, so moving it within the party is allowed. `except` leaves out a card that
// is about to be replaced.
CharacterCardSelectableDraggableParty*
LoadoutDisplayEditableDraggable::FindDuplicate(const SaveableCharacterData& hero,
                                               const CharacterCardInstance* except) const
{
    if (auto* party = DraggableParty())
        for (const auto& card : party->charCardSelectables) {
            if (!card || card.Get() == except || !card->SaveableData())
                continue;
            const auto& shown = *card->SaveableData();
            if (shown.masterID == hero.masterID && shown.instanceID != hero.instanceID)
                return card.Get();
        }
    return nullptr;
}

void LoadoutDisplayEditableDraggable::UpdateCardInParty(const std::shared_ptr<SaveableCharacterData>& hero,
                                                        int cardIndex)
{
    SetHeroSlot(hero, cardIndex);
}

// Moves a hero into an empty slot. All refusals come before the first write, so a refused drop
// leaves the party as it was.
void LoadoutDisplayEditableDraggable::CardSwapped(CharacterCardSelectableDraggable& from, int slotTo, bool fromInParty)
{
    auto hero = from.SaveableCharacter();
    if (!hero)
        return;
    if (FindDuplicate(*hero)) {
        const auto* definition = hero->CharacterObject();
        ShowOk("Duplicate Found",
               engine::Format("{0} is already on the team!", definition ? definition->displayName() : hero->masterID));
        return;
    }
    // Moving the leader to an empty slot would leave slot 0 without a hero. Trading places with
    // another hero goes through the other overload, where slot 0 stays filled.
    if (fromInParty && from.cardIndex == 0) {
        ShowOk("Notice", "At least 1 Angel has to be the leader!");
        return;
    }
    // The old slot is emptied before the new one is written, so a hero dropped back on its own
    // slot still ends up there.
    if (fromInParty)
        UpdateCardInParty(nullptr, from.cardIndex);
    UpdateCardInParty(hero, slotTo);
    SaveChanges();
    // The slot had no card, so the row has to be rebuilt. The card to shake exists only after
    // that, which is why the shaking waits in the callback.
    SelectParty(loadedParty(), [self = engine::Ref<LoadoutDisplayEditableDraggable>(this), slotTo,
                                dragged = engine::Ref<CharacterCardSelectableDraggable>(&from)] {
        if (!self)
            return;
        // A list card was just handed back to its row; only the party's own cards shake.
        if (dragged && dynamic_cast<CharacterCardSelectableDraggableParty*>(dragged.Get()))
            dragged->ShakeAnimate();
        // This works because charCardSelectables has one entry per slot, empty ones included.
        if (auto* party = self->DraggableParty(); party && slotTo < static_cast<int>(party->charCardSelectables.size()))
            if (const auto& card = party->charCardSelectables[static_cast<std::size_t>(slotTo)])
                card->ShakeAnimate();
        onPartyChanges->Raise();
    });
}

void LoadoutDisplayEditableDraggable::CardSwapped(CharacterCardSelectableDraggable& from,
                                                  CharacterCardSelectableDraggableParty& to, bool fromInParty)
{
    auto hero = from.SaveableCharacter();
    if (!hero)
        return;
    // The target card is left out of the search because its hero is leaving: replacing one copy of
    // a hero with another copy is allowed.
    if (FindDuplicate(*hero, &to)) {
        const auto* definition = hero->CharacterObject();
        ShowOk("Duplicate Found",
               engine::Format("{0} is already on the team!", definition ? definition->displayName() : hero->masterID));
        return;
    }
    // A card dropped on itself changes nothing, so nothing is saved or raised.
    if (from.SaveableData() == to.SaveableData())
        return;
    // Kept before `to` is overwritten below; without it the replaced hero could not be put into
    // the other slot.
    auto target = to.SaveableCharacter();
    // Within the party the two heroes trade places. A card from the list only replaces the target,
    // whose hero leaves the party, and the list card keeps showing its own hero.
    if (fromInParty) {
        from.UpdateInfo(target, from.cardIndex, {});
        UpdateCardInParty(target, from.cardIndex);
    }
    to.UpdateInfo(hero, to.cardIndex, {});
    UpdateCardInParty(hero, to.cardIndex);
    SaveChanges();
    // Both cards already show their new heroes, so the texts and watched heroes are enough and the
    // row is not rebuilt.
    ShowTexts(loadedParty());
    from.ShakeAnimate();
    to.ShakeAnimate();
    onPartyChanges->Raise();
}

// The result tells the caller whether the removal was allowed; false means that nothing was
// changed.
bool LoadoutDisplayEditableDraggable::RemoveCard(int cardIndex)
{
    if (!canRemoveCard)
        return false;
    UpdateCardInParty(nullptr, cardIndex);
    SaveChanges();
    SelectParty(loadedParty(), {});
    onPartyChanges->Raise();
    return true;
}

void LoadoutDisplayEditableDraggable::CardClicked(int index,
                                                  const std::vector<std::shared_ptr<SaveableCharacterData>>& heroes,
                                                  const std::string& cardInfoTitle)
{
    CardModelViewer_Character::LoadCharacters(heroes, index, cardInfoTitle, {}, MainMenuCanvas::OnCardInfoViewerExit);
}

// The hero list does the filling, as it holds the cards to choose from; without one nothing
// happens.
void LoadoutDisplayEditableDraggable::AutoFillParty()
{
    if (heroList)
        heroList->AutoFillParty();
}
