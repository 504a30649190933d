#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/routine.h"
#include "engine/scene/statics.h"
#include "engine/scene/trackable.h"
#include "engine/ui/pointer_event.h"
#include "game/core/ui/ui_listener_handler.h"
#include "game/heroes/card_instance.h"
#include "game/heroes/draggable_cards.h"
#include "game/heroes/loaded_party.h"

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
class InputField;
class Text;
} // namespace engine::ui

class AccountData;
class DeckBuilderLayout_CharacterDraggableMode;
class DraggableDropContainer;
class DraggableObject;
class LoadoutDisplay;
class LoadoutDisplayEditableDraggable;
class PartySaveData;
class SaveablePartyData;

/// The empty-slot button of a party row: takes taps and, in an editable party, dropped hero cards.
class NullCardButton : public engine::Component {
public:
    enum class State { None = 0, Swapped = 1, Locked = 2 };

    engine::Ref<LoadoutDisplayEditableDraggable> loadoutDisplay;
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::Node> swapOverlay;
    engine::Ref<engine::Node> lockedOverlay;
    engine::Ref<DraggableDropContainer> dropContainer;
    int _index = 0;
    engine::Event<NullCardButton&> onClick;

    int Index() const { return _index; }
    State CurrentState() const { return state; }
    /// Locked makes the button not interactable; each overlay shows in its own state only.
    void SetState(State value);
    void OnClick();
    /// A dragged object dropped on the slot: a hero card goes to the party, anything else is ignored.
    void OnDrop(DraggableObject& dropped);

protected:
    void Start() override;

private:
    State state = State::None;
};

/// Lays card objects made from a template into a row of slot anchors.
class LoadoutDisplay_Slotted : public engine::Component {
public:
    /// One anchor per slot; anchor 0 is the leader's.
    std::vector<engine::Ref<engine::Node>> _positionSlots;
    std::vector<engine::Ref<engine::Node>> _instances;
    /// The registered template each card is made from.
    std::string cardTemplate;
    std::vector<engine::Ref<NullCardButton>> nullCards;

    virtual void Initialize(const LoadedParty& party, std::function<void()> onFinish);
    /// Whether the row has made its cards for a party and waits for no other.
    bool Shown() const { return shown && pendingLoads == 0; }
    void ClearSlots();
    /// Puts `node` under anchor `slotIndex` at its centre.
    void ParentObjectToSlot(engine::Node& node, int slotIndex);
    engine::Node& MakeCard(int slotIndex);

protected:
    LoadedParty _partyObject;
    bool shown = false;
    int pendingLoads = 0;
};

/// The five hero slots.
class LoadoutDisplay_Party : public LoadoutDisplay_Slotted {
public:
    std::vector<engine::Ref<CharacterCardInstance>> charCardSelectablesOld;
    /// The display the row belongs to, which reads its parties again after the deck builder that
    /// a card's hold opens; optional.
    engine::Ref<LoadoutDisplay> owner;
    void Initialize(const LoadedParty& party, std::function<void()> onFinish) override;
    /// Refreshes the cards whose heroes are still owned and drops the others.
    void RefreshCards();

protected:
    virtual void InstantiateParty(const LoadedParty& party);
};

/// Hero slots holding draggable party cards, one entry per slot (empty for an empty slot).
class LoadoutDisplay_PartySwappableDraggable : public LoadoutDisplay_Party {
public:
    std::string draggableObjectCamID;
    engine::Ref<LoadoutDisplayEditableDraggable> loadoutDisplay;
    std::vector<engine::Ref<CharacterCardSelectableDraggableParty>> charCardSelectables;

protected:
    void InstantiateParty(const LoadedParty& party) override;
};

/// The five gear slots; the account unlocks none yet, so every empty one is locked.
class LoadoutDisplay_Gadget : public LoadoutDisplay_Slotted {
public:
    std::vector<engine::Ref<EquipableCardInstance>> gadgetCardSelectables;
    void Initialize(const LoadedParty& party, std::function<void()> onFinish) override;
    void InitializeNullCards(int cardsUnlocked);

protected:
    virtual void InstantiateParty(const LoadedParty& party);
};

/// One of the player's saved parties: name, power, mana, hero and gear slots, stepped through
/// with "NextLoadoutButton" and "PreviousLoadoutButton".
class LoadoutDisplay : public UIListenerHandler {
public:
    std::vector<LoadedParty> _loadedParties;
    engine::Ref<engine::ui::InputField> _Loadout_PartyName_Input;
    engine::Ref<engine::ui::Text> _Loadout_PartyName;
    engine::Ref<engine::ui::Text> _Loadout_PowerLevel_Display;
    engine::Ref<engine::ui::Text> _Loadout_PartyMana;
    engine::Ref<LoadoutDisplay_Party> _partyDisplay;
    engine::Ref<LoadoutDisplay_Gadget> _gadgetDisplay;
    bool autoLoadData = true;
    /// The controls that step to the previous and the next party; shown only while there is more
    /// than one party to step to.
    engine::Ref<engine::Node> prevButton;
    engine::Ref<engine::Node> nextButton;
    /// Raised after a party has been shown.
    engine::Event<const LoadedParty&> onSelectParty;

    /// The account whose parties are shown; the hub's account unless a test or screen sets one.
    void SetAccount(AccountData* value) { account = value; }
    ::AccountData& Account() const;
    PartySaveData& Parties() const;

    int PartyIndex() const;
    void SetPartyIndex(int value);
    /// The party at the current index; an empty party while none is loaded.
    LoadedParty& loadedParty();
    LoadoutDisplay_Party* PartyDisplay() const { return _partyDisplay.Get(); }
    LoadoutDisplay_Gadget* GadgetDisplay() const { return _gadgetDisplay.Get(); }

    /// Rebuilds the in-memory parties from the party record and the inventory, then shows the current one.
    void LoadData();
    /// Shows `party`; `onFinish` runs once the hero cards are in place. Nothing while inactive.
    virtual void SelectParty(const LoadedParty& party, std::function<void()> onFinish);
    /// Whether every party asked to be shown has been shown.
    bool Settled() const { return pendingSelects == 0; }
    void ShowNextLoadout();
    void ShowPreviousLoadout();
    /// Writes hero slot `slot` (0 to 4) of the shown party in memory and in the saved party; none
    /// empties it.
    void SetHeroSlot(const std::shared_ptr<SaveableCharacterData>& hero, int slot);
    /// The same for gear slot `slot`.
    void SetGadgetSlot(const std::shared_ptr<SaveableEquipableData>& gadget, int slot);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnButtonClick(const std::string& buttonName, const std::string& eventID) override;

    void ShowTexts(const LoadedParty& party);

private:
    /// The saved party at the current index, or none.
    SaveablePartyData* SavedParty() const;
    /// The power and mana of the shown party, which its heroes' levels and gear change.
    void ShowFigures();
    void WatchHeroes(const LoadedParty& party);

    ::AccountData* account = nullptr;
    LoadedParty empty;
    int pendingSelects = 0;
    std::vector<std::shared_ptr<SaveableCharacterData>> watchedHeroes;
};

/// The party display whose hero slots take dragged hero cards; every change is written at once to
/// the in-memory party and the saved party, and announced through onPartyChanges for upload.
class LoadoutDisplayEditableDraggable : public LoadoutDisplay {
public:
    bool canRemoveCard = false;
    using HeroList = std::vector<std::shared_ptr<SaveableCharacterData>>;
    /// Raised after each completed change of a party; the party upload listens.
    inline static engine::Static<engine::Event<>> onPartyChanges;
    /// The hero list whose heroes auto-fill fills the party from.
    engine::Ref<DeckBuilderLayout_CharacterDraggableMode> heroList;

    void CardClicked(int index, const HeroList& heroes, const std::string& cardInfoTitle);
    /// Fills the shown party from the hero list.
    void AutoFillParty();

    LoadoutDisplay_PartySwappableDraggable* DraggableParty() const;

    /// The party card showing the owned hero `instanceID`, or none.
    CharacterCardSelectableDraggableParty* FindInParty(const std::string& instanceID) const;
    /// The party card, other than `except`, that shows another copy of the same hero.
    CharacterCardSelectableDraggableParty* FindDuplicate(const SaveableCharacterData& hero,
                                                         const CharacterCardInstance* except = nullptr) const;
    /// Writes hero slot `cardIndex` (0 to 4) in memory and in the saved party; none empties it.
    void UpdateCardInParty(const std::shared_ptr<SaveableCharacterData>& hero, int cardIndex);
    /// A hero card dropped on the empty slot `slotTo`.
    void CardSwapped(CharacterCardSelectableDraggable& from, int slotTo, bool fromInParty);
    /// A hero card dropped on the party card `to`.
    void CardSwapped(CharacterCardSelectableDraggable& from, CharacterCardSelectableDraggableParty& to,
                     bool fromInParty);
    /// Empties a slot when removal is allowed; false otherwise.
    bool RemoveCard(int cardIndex);
    /// The hub's save hook; parties reach the backend through onPartyChanges.
    void SaveChanges() {}
};
