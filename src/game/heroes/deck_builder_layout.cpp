/*
 * Keeps the owned heroes' card list in step with inventory, party, sort and filter, and holds
 * helpers shared by the card lists. Init fills the list and subscribes to the party and inventory
 * events; their handlers then add, remove, mark and reorder cards. Sort option and filter are
 * static, so a new list starts with the last choice. A sort rebuilds loadedCards from live entries
 * and renumbers it, which ties card indices to list positions. Filtering only hides cards, so
 * counting and auto-fill still see the whole list.
 */
#include "game/heroes/deck_builder_layout.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/text/format.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/backend/cloud_inventory_controller.h"
#include "game/core/input/draggable_object.h"
#include "game/data/definitions/character_object.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/saveable_character_data.h"
#include "game/heroes/cards_manager.h"
#include "game/heroes/character_filter.h"
#include "game/heroes/loadout_display.h"
#include "game/tutorials/rect_fetcher_register.h"

#include <algorithm>

using Compare = SortOptionData::SortCompareValue;
using CardRef = engine::Ref<CharacterCardSelectableDraggable>;

// These are shared by all lists of this class: a sort or filter chosen in one is what InitValues
// applies in the next.
engine::Static<std::optional<SortOptionData>> DeckBuilderLayout_CharacterDraggableMode::SortOptionDataDeck;
engine::Static<std::optional<CardFilterList>> DeckBuilderLayout_CharacterDraggableMode::filters;
engine::Static<engine::Event<const SortOptionData*>> DeckBuilderLayout_CharacterDraggableMode::onSort;
engine::Static<engine::Event<const CardFilterList*>> DeckBuilderLayout_CharacterDraggableMode::onFilter;
engine::Static<std::vector<SortOptionData>> DeckBuilderLayout_CharacterDraggableMode::filterSortOptions;

namespace {

using Entry = DeckBuilderLayout_CharacterDraggableMode::SortEntry;

std::string NameOf(const SaveableCharacterData& hero)
{
    const auto* definition = hero.CharacterObject();
    return definition ? definition->displayName() : hero.masterID;
}

// Returns the live save data, not a copy, so callers read the current heroes and limit each time.
OwnedCharacterSaveData& OwnedHeroes()
{
    return RPGGameData::Instance().AccountData().inventorySaveData.ownedCharacters;
}

} // namespace

// Does nothing for a template without the register component. The id is in place before Register
// runs, so the card is not announced under its template's id; an inactive card waits for its next
// enable instead.
void SetTutorialTarget(engine::Node& card, std::string id)
{
    auto* target = card.Get<RectFetcherRegister>();
    if (!target)
        return;
    target->overrideId = true;
    target->id = std::move(id);
    target->registerOnEnable = true;
    if (card.ActiveInHierarchy())
        target->Register();
}

DeckBuilderLayout_CharacterDraggableMode::DeckBuilderLayout_CharacterDraggableMode()
{
    // The keys compare numbers already stored in the entries, so a sort does not work out a hero's
    // stats again for every comparison. Numbers run from high to low, names from low to high.
    sortFuncList = {
        {[](const Entry& a, const Entry& b) { return SortOptionData::CompareValues(a.attack, b.attack); },
         SortOptionData::SortType::Descending},
        {[](const Entry& a, const Entry& b) { return SortOptionData::CompareValues(a.hp, b.hp); },
         SortOptionData::SortType::Descending},
        {[](const Entry& a, const Entry& b) { return SortOptionData::CompareValues(a.name, b.name); },
         SortOptionData::SortType::Ascending},
    };
}

// Takes the stats once per card. Cards that are gone or have no hero yield no entry, and since
// OnSort rebuilds loadedCards from this result, they drop out of the list there.
std::vector<Entry> DeckBuilderLayout_CharacterDraggableMode::Entries() const
{
    std::vector<Entry> entries;
    entries.reserve(loadedCards.size());
    for (const auto& card : loadedCards) {
        const auto hero = card ? card->SaveableCharacter() : nullptr;
        if (!hero)
            continue;
        entries.push_back({card, hero->GetAttackLeveledValue(true, 1.0f), hero->GetHpLeveledValue(true, 1.0f),
                           hero->PowerLevel(), NameOf(*hero)});
    }
    return entries;
}

// The limit event is followed even if the list is filled later by a call to Init, so its removal
// in OnDestroy does not depend on `listening`.
void DeckBuilderLayout_CharacterDraggableMode::Start()
{
    if (initOnStart)
        Init();
    CloudInventoryController::EventLimitsUpdated->Add(this, &DeckBuilderLayout_CharacterDraggableMode::OnLimitsUpdated);
}

void DeckBuilderLayout_CharacterDraggableMode::OnDestroy()
{
    CloudInventoryController::EventLimitsUpdated->Remove(this,
                                                         &DeckBuilderLayout_CharacterDraggableMode::OnLimitsUpdated);
    // The handlers below were added only if Init ran.
    if (!listening)
        return;
    // OnPartyChanges has two overloads; the cast picks the one without arguments and must name the
    // same one as in Init, or the removal would not match what was added.
    LoadoutDisplayEditableDraggable::onPartyChanges->Remove(
        this, static_cast<void (DeckBuilderLayout_CharacterDraggableMode::*)()>(
                  &DeckBuilderLayout_CharacterDraggableMode::OnPartyChanges));
    OwnedCharacterSaveData::onCharactersAdded->Remove(this, &DeckBuilderLayout_CharacterDraggableMode::AddCharacters);
    OwnedCharacterSaveData::onCharactersRemoved->Remove(this,
                                                        &DeckBuilderLayout_CharacterDraggableMode::RemoveCharacters);
}

void DeckBuilderLayout_CharacterDraggableMode::OnLimitsUpdated(LimitType)
{
    RefreshCardCount();
}

void DeckBuilderLayout_CharacterDraggableMode::Init()
{
    InitValues(OwnedHeroes().ownedCharacters);
    // Keeps a further call from subscribing again, which would run each handler twice per event.
    if (listening)
        return;
    listening = true;
    LoadoutDisplayEditableDraggable::onPartyChanges->Add(
        this, static_cast<void (DeckBuilderLayout_CharacterDraggableMode::*)()>(
                  &DeckBuilderLayout_CharacterDraggableMode::OnPartyChanges));
    OwnedCharacterSaveData::onCharactersAdded->Add(this, &DeckBuilderLayout_CharacterDraggableMode::AddCharacters);
    OwnedCharacterSaveData::onCharactersRemoved->Add(this, &DeckBuilderLayout_CharacterDraggableMode::RemoveCharacters);
}

// All cards exist before filter, marks and sort are applied, since those work on loadedCards as a
// whole. With sortOnInit off, the cards keep the order of `heroes`, but the party marks are still
// set.
void DeckBuilderLayout_CharacterDraggableMode::InitValues(
    const std::vector<std::shared_ptr<SaveableCharacterData>>& heroes)
{
    for (const auto& hero : heroes)
        AddCard(hero);
    Relayout();
    OnFilter(filters->has_value() ? &**filters : nullptr);
    OnPartyChanges(sortOnInit);
    RefreshCardCount();
}

// A null hero, one without a definition, or a missing parent adds nothing, so such heroes are not
// in the count either. The new card goes to the end of the list; sorting and filtering it is up to
// the caller.
void DeckBuilderLayout_CharacterDraggableMode::AddCard(const std::shared_ptr<SaveableCharacterData>& hero)
{
    if (!hero || !hero->CharacterObject() || !cardParent)
        return;
    engine::Node& node = engine::World::Current().Instantiate(selecteableCardPref, cardParent.Get());
    auto* card = node.Get<CharacterCardSelectableDraggable>();
    // Without this, a template lacking the card component would leave an empty cell in the grid.
    if (!card) {
        node.Destroy();
        return;
    }
    const engine::Ref<DeckBuilderLayout_CharacterDraggableMode> self(this);
    const CardRef ref(card);
    // The size before the push is the position the card will get: 0 for the first, 1 for the
    // second.
    card->Initialize(hero, static_cast<int>(loadedCards.size()), 1.0f, [self](int index) {
        if (self)
            self->CardClicked(index);
    });
    node.SetName("HeroCard_" + hero->instanceID);
    // No scrolling while a card is carried.
    if (card->draggable)
        card->draggable->onCurrentStatusChanged.Add(this, [self](DraggableObject::Status status) {
            if (self && self->cardsScrollRect)
                self->cardsScrollRect->vertical = status == DraggableObject::Status::None;
        });
    card->OverrideDraggableObjectCamID(draggableObjectCamID);
    if (loadoutDisplay)
        card->SetLoadoutDisplay(*loadoutDisplay);
    loadedCards.push_back(ref);
}

// Cards that are gone give a null entry rather than none, so that `index` still points at the
// tapped hero.
void DeckBuilderLayout_CharacterDraggableMode::CardClicked(int index)
{
    if (!loadoutDisplay)
        return;
    std::vector<std::shared_ptr<SaveableCharacterData>> heroes;
    heroes.reserve(loadedCards.size());
    for (const auto& card : loadedCards)
        heroes.push_back(card ? card->SaveableCharacter() : nullptr);
    loadoutDisplay->CardClicked(index, heroes, "CARD INFORMATION");
}

// Expects every entry to be a live card, which holds right after OnSort has rebuilt the list from
// Entries. The sibling index orders the grid; cardIndex is the place CardClicked relies on.
void DeckBuilderLayout_CharacterDraggableMode::Renumber()
{
    for (std::size_t i = 0; i < loadedCards.size(); ++i) {
        auto& card = loadedCards[i];
        card->Node().SetSiblingIndex(static_cast<int>(i));
        card->cardIndex = static_cast<int>(i);
    }
}

void DeckBuilderLayout_CharacterDraggableMode::OnSort(const SortOptionData* option)
{
    // The option may be the remembered one itself.
    const std::optional<SortOptionData> chosen = option ? std::optional<SortOptionData>(*option) : std::nullopt;
    *SortOptionDataDeck = chosen;
    const auto sorted = SortOptionData::SortList(Entries(), chosen ? &*chosen : nullptr, sortFuncList, 0);
    loadedCards.clear();
    for (const auto& entry : sorted)
        loadedCards.push_back(entry.card);
    Renumber();
    // Listeners get a pointer to a local copy that ends with this call; one that needs the option
    // later has to copy it.
    onSort->Raise(chosen ? &*chosen : nullptr);
}

bool DeckBuilderLayout_CharacterDraggableMode::Passes(const CardFilterList* list, const SaveableCharacterData& hero)
{
    return PassesFilters(list, FilterSubject::Of(hero));
}

// Applies and remembers the filter, but does not lay the grid out; callers that need it at once
// call Relayout afterwards, as the pop-up's callback does.
void DeckBuilderLayout_CharacterDraggableMode::OnFilter(const CardFilterList* list)
{
    // The pointers are equal when the caller hands in the remembered list itself, or when neither
    // exists; there is nothing to store then.
    if (list != (filters->has_value() ? &**filters : nullptr))
        *filters = list ? std::optional<CardFilterList>(*list) : std::nullopt;
    // Read again after the assignment, so cards and listeners see the stored copy and not the
    // caller's list.
    const CardFilterList* kept = filters->has_value() ? &**filters : nullptr;
    for (const auto& card : loadedCards)
        if (card && card->SaveableCharacter())
            card->Node().SetActive(Passes(kept, *card->SaveableCharacter()));
    onFilter->Raise(kept);
}

// An empty vector is filled with the three default options, the caller's own included. The pop-up
// keeps a pointer to the vector, so it must outlive the pop-up: the static one does, and a given
// one relies on its owner, which is why the owner is passed on only together with `given`.
void DeckBuilderLayout_CharacterDraggableMode::OnFilterClicked(std::vector<SortOptionData>* given,
                                                               engine::Ref<engine::Component> optionsOwner)
{
    auto& options = given ? *given : *filterSortOptions;
    if (options.empty())
        options = {SortOptionData("ATTACK"), SortOptionData("HP"), SortOptionData("NAME")};
    const engine::Ref<DeckBuilderLayout_CharacterDraggableMode> self(this);
    MessageCharacterFilter::CreateAndShow(
        filters->has_value() ? &**filters : nullptr,
        [self](const CardFilterList& list) {
            if (!self)
                return;
            self->OnFilter(&list);
            self->Relayout();
        },
        &options,
        [self](const SortOptionData* option) {
            if (self)
                self->OnSort(option);
        },
        given ? std::move(optionsOwner) : engine::Ref<engine::Component>{});
}

// Renews the party marks in any case; with `sort` it also applies the remembered option again,
// which renumbers the cards.
void DeckBuilderLayout_CharacterDraggableMode::OnPartyChanges(bool sort)
{
    RefreshSelectedCards();
    if (sort)
        OnSort(SortOptionDataDeck->has_value() ? &**SortOptionDataDeck : nullptr);
}

void DeckBuilderLayout_CharacterDraggableMode::RefreshSelectedCards()
{
    if (!loadoutDisplay)
        return;
    const auto& party = loadoutDisplay->loadedParty().saveableCharacters;
    for (const auto& card : loadedCards) {
        if (!card || !card->SaveableData())
            continue;
        const std::string& id = card->SaveableData()->instanceID;
        // Compares instance ids, so of two owned heroes of the same kind only the one in the party
        // is marked. The result is set either way, which clears the mark of a hero that has left;
        // empty party slots are skipped.
        card->SetIsSelected(
            std::ranges::any_of(party, [&](const auto& hero) { return hero && hero->instanceID == id; }));
    }
}

// AddCard puts newcomers at the end, visible and unmarked. The sort then moves them to their
// place, the filter hides those that fail, and the layout comes last because both affect it.
void DeckBuilderLayout_CharacterDraggableMode::AddCharacters(
    const std::vector<std::shared_ptr<SaveableCharacterData>>& heroes)
{
    for (const auto& hero : heroes)
        AddCard(hero);
    RefreshCardCount();
    OnPartyChanges(true);
    OnFilter(filters->has_value() ? &**filters : nullptr);
    Relayout();
}

void DeckBuilderLayout_CharacterDraggableMode::RemoveCharacters(
    const std::vector<std::shared_ptr<SaveableCharacterData>>& heroes)
{
    for (const auto& hero : heroes) {
        // Looks for the very record, not an equal id; the cast only brings the hero to the base
        // type the card returns. A hero without a card is passed over.
        auto it = std::ranges::find_if(loadedCards, [&](const CardRef& card) {
            return card && card->SaveableData() == std::static_pointer_cast<SaveableInstancedData>(hero);
        });
        if (it == loadedCards.end())
            continue;
        (*it)->Node().Destroy();
        loadedCards.erase(it);
    }
    RefreshCardCount();
    // The sort behind this call closes the gaps in the numbering: after the third of five cards
    // goes, the indices 0, 1, 3, 4 become 0 to 3.
    OnPartyChanges(true);
    Relayout();
}

void ShowCardCount(engine::ui::Text& label, int count, int capacity, engine::Color normal, engine::Color overLimit)
{
    label.SetText(engine::Format("{0}/{1}", count, capacity));
    // A full list still has the normal colour: 50 of 50 is normal, 51 of 50 is over.
    label.SetColor(count > capacity ? overLimit : normal);
}

// With 5 owned and 0 shown, the line blames the filter; with 0 owned it reads `emptyText`. A
// marker without a text component is just shown or hidden.
void ShowEmptyMarker(engine::Node& marker, int owned, int shown, std::string_view emptyText)
{
    marker.SetActive(shown == 0);
    if (auto* text = marker.Get<engine::ui::Text>())
        text->SetText(owned > 0 ? std::string("None match the filter") : std::string(emptyText));
}

// The rebuild starts one level above the card parent, so the surrounding container is laid out
// along with the grid. Without that level or its rect, nothing happens.
void RelayoutCards(const engine::Ref<engine::Node>& cardParent)
{
    if (cardParent && cardParent->Parent())
        if (auto* rect = cardParent->Parent()->Get<engine::ui::RectTransform>())
            engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

// Cards whose hero is no longer found are destroyed, and the rest are renumbered in their present
// order; no sort runs here.
void DeckBuilderLayout_CharacterDraggableMode::RefreshCards()
{
    RefreshListedCards(loadedCards, [](const std::string& id) { return OwnedHeroes().FindSavableCharacterData(id); });
    RefreshCardCount();
}

// Counts live cards, hidden ones included, and reads the limit afresh. The label, the manager on
// this node and the linked one are independent of each other, and each may be absent.
void DeckBuilderLayout_CharacterDraggableMode::RefreshCardCount()
{
    const int count = LiveCardCount(loadedCards);
    const int limit = OwnedHeroes().instanceLimit;
    if (cardsCount)
        ShowCardCount(*cardsCount, count, limit, countColor, overLimitColor);
    if (auto* manager = Node().Get<BaseCardsManager>())
        manager->UpdateCardCount(count, limit);
    if (cardsManager)
        cardsManager->UpdateCardCount(count, limit);
}

void DeckBuilderLayout_CharacterDraggableMode::Relayout()
{
    RelayoutCards(cardParent);
}

// Fills the slots in sorted order, skipping repeats of a masterID. With kinds A, A, B, C in order,
// slot 0 gets A, the second A is erased, B and C follow, and the remaining slots are emptied with
// null. Heroes hidden by the filter are candidates too, since Entries covers all cards.
void DeckBuilderLayout_CharacterDraggableMode::AutoFillParty()
{
    if (!loadoutDisplay)
        return;
    const std::vector<Key> power{
        {[](const Entry& a, const Entry& b) { return SortOptionData::CompareValues(a.power, b.power); },
         SortOptionData::SortType::Descending}};
    const SortOptionData* remembered = SortOptionDataDeck->has_value() ? &**SortOptionDataDeck : nullptr;
    auto order = SortOptionData::SortList(Entries(), remembered, power, 0);
    for (int slot = 0; slot < LoadedParty::SlotCount; ++slot) {
        const auto s = static_cast<std::size_t>(slot);
        // The first `s` entries are those already placed, so checking against them is enough. It
        // reads order[s], so the loop has to test the size first.
        const auto repeats = [&] {
            return std::any_of(
                order.begin(), order.begin() + static_cast<std::ptrdiff_t>(s), [&](const Entry& earlier) {
                    return earlier.card->SaveableData()->masterID == order[s].card->SaveableData()->masterID;
                });
        };
        // Erasing moves the next candidate into position `s`, which is why `s` itself stays put.
        while (s < order.size() && repeats())
            order.erase(order.begin() + static_cast<std::ptrdiff_t>(s));
        loadoutDisplay->UpdateCardInParty(s < order.size() ? order[s].card->SaveableCharacter() : nullptr, slot);
    }
    loadoutDisplay->SaveChanges();
    loadoutDisplay->SelectParty(loadoutDisplay->loadedParty(), {});
    // A list that has not run Init does not hear the event raised below; this call refreshes its
    // marks and order regardless.
    OnPartyChanges(true);
    // The party record changed: the upload follows the display's change event like any edit.
    LoadoutDisplayEditableDraggable::onPartyChanges->Raise();
}

// Gives null without a parent to hold the node. SpawnCard, its caller, destroys the node again if
// the wanted card component is not on it.
engine::Node* DeckBuilderLayout::SpawnCardNode(const std::string& prefab, const std::string& name)
{
    if (!cardParent)
        return nullptr;
    engine::Node& node = engine::World::Current().Instantiate(prefab, cardParent.Get());
    node.SetName(name);
    return &node;
}
