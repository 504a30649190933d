#pragma once

#include "engine/scene/statics.h"
#include "engine/scene/trackable.h"
#include "game/core/ui/ui_listener_handler.h"
#include "game/heroes/deck_builder_layout.h"
#include "game/shell/addressable_asset_interfaces.h"

#include <functional>
#include <string>
#include <vector>

class DeckBuilderLayout_Gadget;
class DeckBuilderLayout_GadgetEditMode;
class LoadoutDisplayEditableDraggable;
class PartySaveData;

/// Renames the party at `index` of `parties`; an index outside the saved parties changes nothing.
/// True when a name was stored.
bool RenameSavedParty(PartySaveData& parties, int index, const std::string& partyName);

/// The deck builder: an additive scene, "DeckBuilder", with the editable party above either the
/// hero list or the gear page. It keeps the party's name and closes itself through the back-action
/// list.
class DeckBuilderManager : public UIListenerHandler {
public:
    enum class CardParent { None = 0, Characters = 1, Gadgets = 2 };
    static constexpr const char* SCENE_NAME = "DeckBuilder";

    inline static engine::Static<engine::Ref<DeckBuilderManager>> instance;
    inline static engine::Static<std::function<void()>> onUnloadComplete;
    inline static engine::Static<CardParent> LoadCard;

    engine::Ref<DeckBuilderLayout_CharacterDraggableMode> _deckBuilder_Character;
    engine::Ref<DeckBuilderLayout_GadgetEditMode> _deckBuilder_Gadget;
    engine::Ref<engine::Node> cardsCharacter;
    engine::Ref<engine::Node> cardsGadget;
    engine::Ref<LoadoutDisplayEditableDraggable> loadoutDisplay;
    CardParent CurrentLoadCard = CardParent::None;

    /// The open deck builder, or none.
    static DeckBuilderManager* Instance() { return instance->Get(); }
    DeckBuilderLayout_CharacterDraggableMode* DeckBuilder_Character() const;
    DeckBuilderLayout_GadgetEditMode* DeckBuilder_Gadget() const;

    /// Opens the deck builder over the current scenes; `onUnloadComplete` runs at the middle of the
    /// closing fade. With `resetSelection` nothing starts picked. Nothing while the deck builder is
    /// open or a scene transition runs.
    static void Load(std::function<void()> onLoadComplete, std::function<void()> onUnloadComplete, CardParent loadCard,
                     bool resetSelection);
    void ShowCards(CardParent cardParent);
    void BackButtonEvent();
    void UpdatePartyName(const std::string& partyName);
    /// The hub's save hook; parties reach the backend through the party upload.
    void SaveChanges() {}
    /// A card viewer opened or closed over the deck builder, or a party was shown; the deck
    /// builder keeps its state through them.
    void OnCardInfoViewerClicked() {}
    void OnCardInfoViewerExit() {}
    void DeactivateSwapMode() {}
    /// Shows the deck builder again after a viewer that one of its pages opened.
    void OnCardInfoViewerExit_Character();
    void OnCardInfoViewerExit_Gadget();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnButtonClick(const std::string& buttonName, const std::string& eventID) override;

private:
    /// Reads the shown party again if its gadgets were missed before their definitions were in.
    void ReadGadgetsAgain();
    std::vector<std::string> heldGadgetIds;
};

/// The cards screen's party view: the saved parties, the hero list beneath them, auto-fill, the
/// party's name, and the edit button that opens the deck builder.
class DeckViewManager : public UIListenerHandler,
                        public CDN::AddressableAssetHelper::IAddressableAssetMasterIDs {
public:
    inline static engine::Static<engine::Ref<DeckViewManager>> instance;

    engine::Ref<LoadoutDisplayEditableDraggable> loadoutDisplay;
    engine::Ref<DeckBuilderLayout_CharacterDraggableMode> _deckBuilder_Character;
    engine::Ref<DeckBuilderLayout_Gadget> _deckBuilder_Gadget;
    engine::Ref<engine::Node> loadingIndicator;
    bool canClickNull = true;
    bool initOnStart = true;
    bool initCardInventory = true;

    static DeckViewManager* Instance() { return instance->Get(); }
    static int SelectedPartIndex();
    DeckBuilderLayout_CharacterDraggableMode* DeckBuilder_Character() const { return _deckBuilder_Character.Get(); }
    DeckBuilderLayout_Gadget* DeckBuilder_Gadget() const;
    /// The master ids of the owned heroes, their worn gear and the owned gadgets; a content-loading
    /// step of a flow can load them for the view as the view does itself when `initOnStart` is set.
    std::vector<std::string> AddressableAssetMasterIDs() const override;

    void Init();
    void RefreshParties();
    void UpdatePartyName(const std::string& partyName);
    void SaveChanges() {}
    void OnCardInfoViewerClicked_Character();
    void OnCardInfoViewerExit();
    void OnCardInfoViewerExit_Character() { OnCardInfoViewerExit(); }
    void OnCardInfoViewerExit_Gadget() { OnCardInfoViewerExit(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnButtonClick(const std::string& buttonName, const std::string& eventID) override;

private:
    /// Opens the deck builder on the heroes with party slot `slot` picked (-1 for none); the
    /// parties and the list follow its changes when it closes.
    void OpenDeckBuilder(int slot);
    /// Marks the list's heroes of the shown party.
    void OnPartyShown();
    std::vector<std::string> heldIds;
};
