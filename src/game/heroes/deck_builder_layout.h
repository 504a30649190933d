#pragma once

#include "engine/events/multicast.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/statics.h"
#include "engine/scene/trackable.h"
#include "game/backend/inventory_keys.h"
#include "game/heroes/card_filter.h"
#include "game/heroes/loadout_display.h"
#include "game/heroes/sort_option_data.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {
class ScrollRect;
class Text;
} // namespace engine::ui

class BaseCardsManager;
class SaveableCharacterData;

/// A picked position of the tap-to-swap modes that survives the screens; -1 for none.
struct SwapIndex {
    int value = -1;
    operator int() const { return value; }
    SwapIndex& operator=(int v)
    {
        value = v;
        return *this;
    }
};

/// Gives a card made from a template with a RectFetcherRegister the tutorial target id `id`; it
/// registers now when shown, else when it is next shown.
void SetTutorialTarget(engine::Node& card, std::string id);

/// Shows "count/capacity" on a card list's count label, in `overLimit` only past the capacity.
void ShowCardCount(engine::ui::Text& label, int count, int capacity, engine::Color normal, engine::Color overLimit);
/// Lays a card list's content out again at once.
void RelayoutCards(const engine::Ref<engine::Node>& cardParent);

/// The cards of a list that still stand.
template <class Cards> int LiveCardCount(const Cards& cards)
{
    return static_cast<int>(std::ranges::count_if(cards, [](const auto& card) { return bool(card); }));
}

/// The cards of a list that stand and are shown.
template <class Cards> int ShownCardCount(const Cards& cards)
{
    return static_cast<int>(
        std::ranges::count_if(cards, [](const auto& card) { return card && card->Node().ActiveSelf(); }));
}

/// Shows the gear cards that pass `filters` (all of them without) and hides the others.
template <class Cards> void FilterGearCards(const Cards& cards, const CardFilterList* filters)
{
    for (const auto& card : cards)
        if (card && card->SaveableEquipable())
            card->Node().SetActive(PassesFilters(filters, FilterSubject::Of(*card->SaveableEquipable())));
}

/// A list's "nothing here" line: shown while no card is; it reads `emptyText` while the list has no
/// cards and says so when the filter hides them all.
void ShowEmptyMarker(engine::Node& marker, int owned, int shown, std::string_view emptyText);

/// Drops the cards whose record `find` (instance id to record) no longer finds and shows each kept one's
/// current record at its new index.
template <class Cards, class Find> void RefreshListedCards(Cards& cards, const Find& find)
{
    for (std::size_t i = 0; i < cards.size();) {
        auto& card = cards[i];
        auto record = card && card->SaveableData() ? find(card->SaveableData()->instanceID) : nullptr;
        if (!record) {
            if (card)
                card->Node().Destroy();
            cards.erase(cards.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        card->UpdateInfo(record, static_cast<int>(i), {});
        ++i;
    }
}

/// The common base of the deck builder's card grids.
class DeckBuilderLayout : public engine::Component {
public:
    engine::Ref<engine::Node> cardParent;
    engine::Ref<NullCardButton> nullCardButton;
    engine::Ref<engine::ui::Text> cardsCount;
    bool sortOnInit = true;

    virtual void SwapActivate() {}
    virtual bool RemoveCard(int) { return true; }
    virtual void OnSort(const SortOptionData*) {}

protected:
    /// One card of the grid, made from `prefab` under `cardParent` and named `name`; a template
    /// without a card of that kind is dropped again and gives nullptr.
    template <class Card> Card* SpawnCard(const std::string& prefab, const std::string& name)
    {
        engine::Node* node = SpawnCardNode(prefab, name);
        Card* card = node ? node->Get<Card>() : nullptr;
        if (node && !card)
            node->Destroy();
        return card;
    }

private:
    engine::Node* SpawnCardNode(const std::string& prefab, const std::string& name);
};

/// The owned heroes as draggable cards: sorted, filtered, counted against the hero limit, marked
/// when they stand in the shown party, and the source of the party's auto-fill.
class DeckBuilderLayout_CharacterDraggableMode : public DeckBuilderLayout {
public:
    using Card = CharacterCardSelectableDraggable;
    /// A card with the numbers its keys compare, read once per sort: a hero's stats take a while.
    struct SortEntry {
        engine::Ref<Card> card;
        int attack = 0;
        int hp = 0;
        int power = 0;
        std::string name;
        explicit operator bool() const { return bool(card); }
    };
    using Key = SortOptionData::SortFunc<SortEntry>;

    /// The last option and filter list of this list; they outlive the screens.
    static engine::Static<std::optional<SortOptionData>> SortOptionDataDeck;
    static engine::Static<std::optional<CardFilterList>> filters;
    static engine::Static<engine::Event<const SortOptionData*>> onSort;
    static engine::Static<engine::Event<const CardFilterList*>> onFilter;
    /// The options of the filter pop-up's sort panel: attack, hp, name. Their choice survives.
    static engine::Static<std::vector<SortOptionData>> filterSortOptions;

    std::string draggableObjectCamID;
    bool initOnStart = false;
    /// The registered template each card is made from.
    std::string selecteableCardPref = "HeroListCard";
    engine::Ref<LoadoutDisplayEditableDraggable> loadoutDisplay;
    engine::Ref<engine::ui::ScrollRect> cardsScrollRect;
    /// A list controller on the same screen that shows the count too; optional.
    engine::Ref<BaseCardsManager> cardsManager;
    std::vector<engine::Ref<Card>> loadedCards;
    /// The count's colours within the limit and over it.
    engine::Color countColor{0.1f, 0.1f, 0.12f, 1};
    engine::Color overLimitColor{0.86f, 0.2f, 0.2f, 1};

    DeckBuilderLayout_CharacterDraggableMode();

    /// Fills the list from the owned heroes and follows the party and the inventory.
    void Init();
    void OnSort(const SortOptionData* option) override;
    void OnFilter(const CardFilterList* list);
    /// Opens the hero filter pop-up over the remembered filters and the sort `options` (the list's
    /// own when none), held by `optionsOwner` when given: the pop-up lets go of them once it is gone.
    void OnFilterClicked(std::vector<SortOptionData>* options = nullptr,
                         engine::Ref<engine::Component> optionsOwner = {});
    void OnPartyChanges(bool sort);
    void OnPartyChanges() { OnPartyChanges(true); }
    void RefreshSelectedCards();
    void AddCard(const std::shared_ptr<SaveableCharacterData>& hero);
    void AddCharacters(const std::vector<std::shared_ptr<SaveableCharacterData>>& heroes);
    void RemoveCharacters(const std::vector<std::shared_ptr<SaveableCharacterData>>& heroes);
    /// Drops the cards of heroes no longer owned and refreshes the others.
    void RefreshCards();
    void RefreshCardCount();
    /// Hands a tap to the party display, which opens the hero viewer on the list.
    void CardClicked(int index);
    /// Puts the strongest heroes of distinct kinds into the shown party's five slots.
    void AutoFillParty();
    /// Whether `hero` passes every filter of `list` (none passes all).
    static bool Passes(const CardFilterList* list, const SaveableCharacterData& hero);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void InitValues(const std::vector<std::shared_ptr<SaveableCharacterData>>& heroes);
    void Renumber();
    void Relayout();
    void OnLimitsUpdated(LimitType limitType);
    std::vector<SortEntry> Entries() const;

    std::vector<Key> sortFuncList;
    bool listening = false;
};
