#pragma once

#include "engine/math/color.h"
#include "engine/scene/statics.h"
#include "engine/scene/trackable.h"
#include "game/heroes/deck_builder_layout.h"
#include "game/heroes/selectable_cards.h"
#include "game/heroes/sort_option_data.h"
#include "game/heroes/tap_swap_mode.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class LoadoutDisplay;
class LoadoutDisplay_GadgetSwappable;
class NullCardButton;
class SaveableEquipableData;

/// The owned gadgets (the gear that fills a party's gear slots) as cards in a grid: sorted, counted
/// against the gear capacity; a hold opens the deck builder on its gear page.
class DeckBuilderLayout_Gadget : public DeckBuilderLayout {
public:
    using Card = EquipableCardSelectable;
    using GadgetList = std::vector<std::shared_ptr<SaveableEquipableData>>;
    using Key = SortOptionData::SortFunc<engine::Ref<Card>>;

    /// The last option chosen for a gadget list; it outlives the screens.
    inline static engine::Static<std::optional<SortOptionData>> sortOptionData;

    /// The registered template each card is made from.
    std::string selectableCardPref = "GadgetListCard";
    /// Prefix of the cards' tutorial target ids, "{prefix}.{n}".
    std::string identifierPrefix = "DeckBuilder.Gadget";
    std::vector<engine::Ref<Card>> loadedCards;
    /// Shown while the list shows no cards; optional.
    engine::Ref<engine::Node> emptyMarker;
    /// What the marker reads while the list has no cards at all.
    std::string emptyText = "Nothing here yet";
    engine::Color countColor{0.1f, 0.1f, 0.12f, 1};
    engine::Color overLimitColor{0.86f, 0.2f, 0.2f, 1};

    DeckBuilderLayout_Gadget();

    /// The owned gear whose definition is a gadget.
    static GadgetList OwnedGadgets();

    virtual void InitValues(const GadgetList& gadgets);
    /// A tap on a card of this list or of the party's gear row.
    virtual void CardClicked(Card& card, int index);
    /// Drops the cards of gadgets no longer owned and refreshes the others.
    virtual void RefreshCards();
    virtual void OnHoldClick(Card* card, int index, const GadgetList& gadgets, const std::string& cardInfoTitle);
    void OnSort(const SortOptionData* option) override;
    /// Shows only the gadgets that pass `list` (all of them without), now and after each change.
    void OnFilter(const CardFilterList* list);
    void RefreshCardCount();
    const SortOptionData* RememberedOption() const;

protected:
    void Start() override;

private:
    void Relayout();

    std::vector<Key> sortFuncList;
    std::optional<CardFilterList> filters;
};

/// The deck builder's gear page: a gadget is picked by a tap on its card (in the list or in the
/// party's gear row) or on an empty gear slot, and placed by a second tap.
class DeckBuilderLayout_GadgetEditMode
    : public TapSwapMode<DeckBuilderLayout_Gadget, EquipableCardSelectable, SaveableEquipableData> {
public:
    void InitStartingCardClicked() override;
    void OnHoldClick(Card* card, int index, const GadgetList& gadgets, const std::string& cardInfoTitle) override;
    void SwapActivate() override;
    void SwapDeactivate() override;
    void SetCardSwap(Card& card, int index, bool isSwapActivate) override;
    void UpdateCard(const std::shared_ptr<SaveableEquipableData>& gadget, int slot) override;

protected:
    void ShowPage() const override;
    bool Ignores(const Card& card) const override;
    bool IsPartyCard(const Card& card) const override;
    void Place(Card& card, int index) override;
    std::shared_ptr<SaveableEquipableData> RecordOf(const Card& card) const override;
    std::vector<engine::Ref<NullCardButton>> NullCards() const override;
    bool Ready() const override;

private:
    LoadoutDisplay_GadgetSwappable* Row() const;
    /// Whether the shown party already holds this very gadget.
    bool InParty(const Card& card) const;
};
