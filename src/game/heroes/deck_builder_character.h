#pragma once

#include "engine/math/color.h"
#include "engine/scene/routine.h"
#include "engine/scene/statics.h"
#include "engine/scene/trackable.h"
#include "game/heroes/deck_builder_layout.h"
#include "game/heroes/selectable_cards.h"
#include "game/heroes/sort_option_data.h"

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
class DeckBuilderLayout_CharacterEditMode : public DeckBuilderLayout_Character {
public:
    /// The picked party slot, or the picked grid card's position; -1 for none.
    inline static engine::Static<SwapIndex> CardToSwapIndexInParty;
    /// The grid position of a card picked before the editor opened; -1 for none.
    inline static engine::Static<SwapIndex> CardToSwapIndexInDeck;

    /// A display whose hero row is a swappable one.
    engine::Ref<LoadoutDisplay> loadoutDisplay;

    Card* CardHoldClicked() const { return cardHoldClicked.Get(); }

    /// Picks the party slot or grid card that the editor was opened for, if any.
    void InitStartingCardClicked();
    void CardClicked(Card& card, int index) override;
    void OnNullCardClicked(NullCardButton& button);
    void OnHoldClick(Card* card, int index, const HeroList& heroes, const std::string& cardInfoTitle) override;
    /// Empties the party's hero slot; always true.
    bool RemoveCard(int slot) override;
    void SwapActivate() override;
    void SwapDeactivate();
    void SetCardSwap(Card& card, int index, bool isSwapActivate);
    /// Writes hero slot `slot` of the shown party, in memory and in the saved party.
    void UpdateCard(const std::shared_ptr<SaveableCharacterData>& hero, int slot);
    void ShowInUse() {}

protected:
    void Start() override;

private:
    LoadoutDisplay_PartySwappable* Row() const;
    std::vector<CharacterCardSelectableParty*> PartyCards() const;
    static bool IsPartyCard(const Card& card);
    /// Marks the grid's cards of the party's heroes, and the picked hero's first card.
    void MarkGridCards();
    void Place(Card& card, int index);
    /// Saves, shows the party again and lets the party upload hear it.
    void Commit();
    void ShowHeroPage() const;
    engine::Routine StartingSelection();

    engine::Ref<Card> cardHoldClicked;
    engine::RoutineSlot startRoutine;
};
