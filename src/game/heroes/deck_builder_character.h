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
class LoadoutDisplay_PartySwappable;
class NullCardButton;
class SaveableCharacterData;

/// The older hero grid: every owned hero as a tap-and-hold card, the selected ones first, counted against the hero
/// capacity. A tap opens the hero viewer, a hold the deck builder.
class DeckBuilderLayout_Character : public DeckBuilderLayout {
public:
    using Card = CharacterCardSelectable;
    using HeroList = std::vector<std::shared_ptr<SaveableCharacterData>>;
    /// A card with the numbers its keys compare, read once per sort.
    struct SortEntry {
        engine::Ref<Card> card;
        int selected = 0;
        int awaken = 0;
        int tier = 0;
        int level = 0;
        int attack = 0;
        int hp = 0;
        std::string name;
        explicit operator bool() const { return bool(card); }
    };
    using Key = SortOptionData::SortFunc<SortEntry>;

    /// The last option chosen for this grid and its tap-to-swap kind; it outlives the screens.
    inline static engine::Static<std::optional<SortOptionData>> sortOptionData;

    std::string selecteableCardPrefOld = "HeroGridCard";
    /// Prefix of the cards' tutorial target ids, "{prefix}.{n}".
    std::string identifierPrefix = "DeckBuilder.Hero";
    std::vector<engine::Ref<Card>> loadedCardsOld;
    engine::Color countColor{1, 1, 1, 1};
    engine::Color overLimitColor{0.86f, 0.2f, 0.2f, 1};

    DeckBuilderLayout_Character();

    virtual void InitValues(const HeroList& heroes);
    /// A tap on a card of this grid or of the party's hero row.
    virtual void CardClicked(Card& card, int index);
    virtual void RefreshCards();
    virtual void RefreshCardCount();
    virtual void OnHoldClick(Card* card, int index, const HeroList& heroes, const std::string& cardInfoTitle);
    void OnSort(const SortOptionData* option) override;
    const SortOptionData* RememberedOption() const;
    /// The records of the grid's cards in their order.
    HeroList Records() const;

protected:
    void Start() override;

private:
    std::vector<SortEntry> Entries() const;
    void Relayout();

    std::vector<Key> sortFuncList;
};

/// Changes the shown party's hero slots by taps: a hero is picked by a tap on its card (in the grid
/// or in the party row) or on an empty slot, and placed by a second tap.
class DeckBuilderLayout_CharacterEditMode
    : public TapSwapMode<DeckBuilderLayout_Character, CharacterCardSelectable, SaveableCharacterData> {
public:
    /// The grid position of a card picked before the editor opened; -1 for none.
    inline static engine::Static<SwapIndex> CardToSwapIndexInDeck;

    void InitStartingCardClicked() override;
    void OnHoldClick(Card* card, int index, const HeroList& heroes, const std::string& cardInfoTitle) override;
    void SwapActivate() override;
    void SwapDeactivate() override;
    void SetCardSwap(Card& card, int index, bool isSwapActivate) override;
    void UpdateCard(const std::shared_ptr<SaveableCharacterData>& hero, int slot) override;

protected:
    void ShowPage() const override;
    bool Ignores(const Card& card) const override;
    bool IsPartyCard(const Card& card) const override;
    void Place(Card& card, int index) override;
    std::shared_ptr<SaveableCharacterData> RecordOf(const Card& card) const override;
    std::vector<engine::Ref<NullCardButton>> NullCards() const override;
    bool Ready() const override;

private:
    LoadoutDisplay_PartySwappable* Row() const;
    std::vector<CharacterCardSelectableParty*> PartyCards() const;
    /// Marks the grid's cards of the party's heroes, and the picked hero's first card.
    void MarkGridCards();
};
