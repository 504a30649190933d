/*
 * Builds a grid of cards for the owned gadgets and, in the edit mode, lets a picked one be put
 * into the party's gear row. Definitions load first; then cards are spawned, filtered, sorted and
 * counted. After a sort, each card's index and sibling position equal its place in loadedCards.
 * The filter belongs to one list, while the sort option is static and carries over to the next. In
 * the edit mode, the picked card and CardToSwapIndexInParty carry the first tap over to the
 * second, which Place turns into slot changes on the loadout display.
 */
#include "game/heroes/deck_builder_gadget.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/text/format.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/data/definitions/card_rarity_data.h"
#include "game/data/definitions/equipable_object.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/definitions/rpg_object_data_extension.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/saveable_equipable_data.h"
#include "game/heroes/card_info/gadget_viewer.h"
#include "game/heroes/deck_managers.h"
#include "game/heroes/loadout_display.h"
#include "game/heroes/loadout_display_swappable.h"
#include "game/shell/main_menu_canvas.h"

#include <algorithm>

namespace {

using CardRef = engine::Ref<EquipableCardSelectable>;

// A card whose definition or rarity data is absent reads as 0, so the comparison still has a
// number to work with.
int RarityOf(const CardRef& card)
{
    const auto* definition = card->EquipableObject();
    const auto* rarity = definition ? definition->CardRarityData() : nullptr;
    return rarity ? static_cast<int>(rarity->rarity) : 0;
}

// Falls back to the master id when the definition is absent, so the name key always has some text
// to compare.
std::string NameOf(const CardRef& card)
{
    const auto* definition = card->EquipableObject();
    return definition ? definition->displayName() : card->SaveableEquipable()->masterID;
}

// Compares the records by identity, not by content. The first test keeps two cards without a
// record from counting as the same gadget.
bool SameRecord(const EquipableCardSelectable& a, const EquipableCardSelectable& b)
{
    return a.SaveableData() && a.SaveableData() == b.SaveableData();
}

} // namespace

// The gadget list.

DeckBuilderLayout_Gadget::DeckBuilderLayout_Gadget()
{
    using enum SortOptionData::SortType;
    sortFuncList = {
        {[](const CardRef& a, const CardRef& b) {
             // The status is reduced to 1 or 0, so cards with different statuses other than None
             // tie here.
             return SortOptionData::CompareValues(a->CurrentStatus() != Card::Status::None ? 1 : 0,
                                                  b->CurrentStatus() != Card::Status::None ? 1 : 0);
         },
         Descending},
        {[](const CardRef& a, const CardRef& b) { return SortOptionData::CompareValues(RarityOf(a), RarityOf(b)); },
         Descending},
        {[](const CardRef& a, const CardRef& b) {
             return SortOptionData::CompareValues(a->SaveableEquipable()->GetLevel(),
                                                  b->SaveableEquipable()->GetLevel());
         },
         Descending},
        {[](const CardRef& a, const CardRef& b) { return SortOptionData::CompareValues(NameOf(a), NameOf(b)); },
         Ascending},
    };
}

// Keeps the inventory's order and shares its records rather than copying them. A gadget is
// recognised by its definition, so the result is only complete once the definitions are loaded.
DeckBuilderLayout_Gadget::GadgetList DeckBuilderLayout_Gadget::OwnedGadgets()
{
    GadgetList gadgets;
    for (const auto& gear : RPGGameData::Instance().AccountData().inventorySaveData.ownedEquipables.ownedEquipables)
        if (gear && EquipableObjectExtension::IsGadget(gear->EquipableObject()))
            gadgets.push_back(gear);
    return gadgets;
}

void DeckBuilderLayout_Gadget::Start()
{
    // The cards read their gadgets' definitions, which must be loaded first.
    std::vector<std::string> ids;
    // Ids are gathered for all owned gear, not just gadgets, because telling the two apart already
    // takes the definition.
    for (const auto& gear : RPGGameData::Instance().AccountData().inventorySaveData.ownedEquipables.ownedEquipables)
        if (gear)
            ids.push_back(gear->masterID);
    // OwnedGadgets runs inside the callback, after the load, since it reads definitions itself.
    // The Ref is tested because the screen may be gone by the time the load ends.
    MasterIDManager::LoadAddressableReferences(ids, this, [self = engine::Ref<DeckBuilderLayout_Gadget>(this)] {
        if (self)
            self->InitValues(OwnedGadgets());
    });
}

// Appends one card per usable gadget to loadedCards, then filters before the count is taken,
// because the empty marker depends on how many cards are shown. The sort at the end replaces the
// provisional indices given in the loop.
void DeckBuilderLayout_Gadget::InitValues(const GadgetList& gadgets)
{
    const engine::Ref<DeckBuilderLayout_Gadget> self(this);
    for (std::size_t i = 0; i < gadgets.size(); ++i) {
        const auto& gadget = gadgets[i];
        if (!gadget || !gadget->EquipableObject())
            continue;
        Card* card = SpawnCard<Card>(selectableCardPref, "GadgetCard_" + gadget->instanceID);
        if (!card)
            continue;
        const CardRef ref(card);
        // The index given here is the position in `gadgets`, which runs ahead of loadedCards once
        // an entry has been skipped; OnSort evens this out. The callback tests both Refs, as
        // either the list or the card may be gone when a tap arrives.
        card->Initialize(gadget, static_cast<int>(i), 1.0f, [self, ref](int index) {
            if (self && ref)
                self->CardClicked(*ref, index);
        });
        // The records are collected when the hold happens, so they follow the order of that
        // moment. A card that is gone leaves a null entry instead of being skipped, which keeps
        // positions in `records` equal to positions in loadedCards.
        card->onHoldClick.Add(card, [self, ref](int index) {
            if (!self)
                return;
            GadgetList records;
            for (const auto& other : self->loadedCards)
                records.push_back(other ? other->SaveableEquipable() : nullptr);
            self->OnHoldClick(ref.Get(), index, records, "CARD INFORMATION");
        });
        // The id takes the position in `gadgets`, so a skipped entry leaves a gap: with the second
        // of three skipped, the ids end in 0 and 2. Sorting does not change it afterwards.
        SetTutorialTarget(card->Node(), engine::Format("{0}.{1}", identifierPrefix, i));
        loadedCards.push_back(ref);
    }
    FilterGearCards(loadedCards, filters ? &*filters : nullptr);
    Relayout();
    OnSort(RememberedOption());
    RefreshCardCount();
}

// Keeps its own copy of the list, so that RefreshCards can apply it again after the caller's list
// is gone. Cards that fail are only hidden; they stay in loadedCards and in the count.
void DeckBuilderLayout_Gadget::OnFilter(const CardFilterList* list)
{
    filters = list ? std::optional<CardFilterList>(*list) : std::nullopt;
    FilterGearCards(loadedCards, list);
    RefreshCardCount();
    Relayout();
}

// The pointer leads into the shared static, which OnSort overwrites; do not hold on to it across a
// sort.
const SortOptionData* DeckBuilderLayout_Gadget::RememberedOption() const
{
    return sortOptionData->has_value() ? &**sortOptionData : nullptr;
}

void DeckBuilderLayout_Gadget::OnSort(const SortOptionData* option)
{
    // The option may be the remembered one itself.
    const std::optional<SortOptionData> chosen = option ? std::optional<SortOptionData>(*option) : std::nullopt;
    *sortOptionData = chosen;
    loadedCards = SortOptionData::SortList(loadedCards, chosen ? &*chosen : nullptr, sortFuncList, 1);
    // Sibling index and cardIndex are set together, so what the grid shows and what a card reports
    // agree. A card that moves from place 5 to place 0 gets 0 for both.
    for (std::size_t i = 0; i < loadedCards.size(); ++i) {
        loadedCards[i]->Node().SetSiblingIndex(static_cast<int>(i));
        loadedCards[i]->cardIndex = static_cast<int>(i);
    }
    // A new sibling order alone does not lay the grid out again.
    Relayout();
}

// The index argument is ignored and the card is looked up by identity, because the viewer's list
// leaves out hidden cards and its positions differ from cardIndex. With A shown, B hidden and C
// tapped, the viewer gets A and C and opens at 1.
void DeckBuilderLayout_Gadget::CardClicked(Card& card, int)
{
    // The viewer lists the cards shown, in their order; a sort since the card was made moved it.
    GadgetList gadgets;
    int shown = 0;
    for (const auto& listed : loadedCards) {
        if (!listed || !listed->SaveableEquipable() || !listed->Node().ActiveSelf())
            continue;
        // Read before the push, so the size is exactly the position this gadget is about to take.
        if (listed.Get() == &card)
            shown = static_cast<int>(gadgets.size());
        gadgets.push_back(listed->SaveableEquipable());
    }
    CardInfoViewer_Gadget::LoadGadgets(gadgets, shown, "CARD INFORMATION", MainMenuCanvas::OnCardInfoViewerClicked,
                                       MainMenuCanvas::OnCardInfoViewerExit);
}

// Only the index is passed on here; the record list and title serve the edit mode's override.
void DeckBuilderLayout_Gadget::OnHoldClick(Card*, int index, const GadgetList&, const std::string&)
{
    MainMenuCanvas::OnCardHold_Gadget(index, false);
}

// The filter runs after the records are renewed, since a changed gadget may now pass or fail it.
// Cards keep their present order, as no sort takes place.
void DeckBuilderLayout_Gadget::RefreshCards()
{
    const auto& owned = RPGGameData::Instance().AccountData().inventorySaveData.ownedEquipables;
    RefreshListedCards(loadedCards, [&owned](const std::string& id) { return owned.FindSaveableEquipableData(id); });
    FilterGearCards(loadedCards, filters ? &*filters : nullptr);
    RefreshCardCount();
}

void DeckBuilderLayout_Gadget::RefreshCardCount()
{
    // Counts hidden cards too, because capacity concerns what is owned. With 12 cards of which 3
    // pass the filter, the label starts with 12 and the marker stays hidden.
    const int count = LiveCardCount(loadedCards);
    if (emptyMarker)
        ShowEmptyMarker(*emptyMarker, count, ShownCardCount(loadedCards), emptyText);
    if (!cardsCount)
        return;
    ShowCardCount(*cardsCount, count, RPGGameData::Instance().currentGadgetMaxInventory(), countColor, overLimitColor);
}

void DeckBuilderLayout_Gadget::Relayout()
{
    RelayoutCards(cardParent);
}

// The gear page's tap-to-swap.

LoadoutDisplay_GadgetSwappable* DeckBuilderLayout_GadgetEditMode::Row() const
{
    return loadoutDisplay ? dynamic_cast<LoadoutDisplay_GadgetSwappable*>(loadoutDisplay->GadgetDisplay()) : nullptr;
}

std::vector<engine::Ref<NullCardButton>> DeckBuilderLayout_GadgetEditMode::NullCards() const
{
    auto* row = Row();
    return row ? row->nullCards : std::vector<engine::Ref<NullCardButton>>{};
}

bool DeckBuilderLayout_GadgetEditMode::Ready() const
{
    return Row() && Row()->Shown();
}

bool DeckBuilderLayout_GadgetEditMode::IsPartyCard(const Card& card) const
{
    return dynamic_cast<const GadgetCardSelectableParty*>(&card) != nullptr;
}

std::shared_ptr<SaveableEquipableData> DeckBuilderLayout_GadgetEditMode::RecordOf(const Card& card) const
{
    return card.SaveableEquipable();
}

bool DeckBuilderLayout_GadgetEditMode::InParty(const Card& card) const
{
    // A card without a record must stop here: an empty party slot may be null as well, and the two
    // would compare equal below.
    if (!loadoutDisplay || !card.SaveableData())
        return false;
    const auto& party = loadoutDisplay->loadedParty().saveableGadgets;
    return std::ranges::any_of(party, [&](const auto& gadget) { return gadget == card.SaveableData(); });
}

bool DeckBuilderLayout_GadgetEditMode::Ignores(const Card& card) const
{
    // Worn gear stays where it is; so does a list gadget already in the party, which would
    // otherwise fill two slots.
    return card.CurrentStatus() == Card::Status::Equipped || (!IsPartyCard(card) && InParty(card));
}

void DeckBuilderLayout_GadgetEditMode::ShowPage() const
{
    if (auto* builder = DeckBuilderManager::Instance())
        builder->ShowCards(DeckBuilderManager::CardParent::Gadgets);
}

// Changes the party slot only. The card's face is a separate matter, which Place handles through
// UpdateInfo.
void DeckBuilderLayout_GadgetEditMode::UpdateCard(const std::shared_ptr<SaveableEquipableData>& gadget, int slot)
{
    if (loadoutDisplay)
        loadoutDisplay->SetGadgetSlot(gadget, slot);
}

void DeckBuilderLayout_GadgetEditMode::SetCardSwap(Card& card, int index, bool isSwapActivate)
{
    // At most one card carries the picked mark, so the former one loses it before the reference
    // moves on. Picking the same card again leaves its mark alone.
    if (cardHoldClicked && cardHoldClicked.Get() != &card)
        cardHoldClicked->ShowPicked(false);
    cardHoldClicked = CardRef(&card);
    card.ShowPicked(true);
    *CardToSwapIndexInParty = index;
    if (isSwapActivate)
        SwapActivate();
}

// Shows the remove buttons on the gear row and, if the picked gadget also stands there on another
// card, moves the pick to that card. Place then treats it as a party card and swaps slots instead
// of putting the gadget in twice.
void DeckBuilderLayout_GadgetEditMode::SwapActivate()
{
    auto* row = Row();
    if (!row)
        return;
    GadgetCardSelectableParty* samePartyCard = nullptr;
    for (const auto& instance : row->gadgetCardSelectables) {
        auto* card = dynamic_cast<GadgetCardSelectableParty*>(instance.Get());
        if (!card)
            continue;
        card->ShowRemoveButton(true);
        // The picked card itself is excluded, so a pick that is already in the row stays where it
        // is.
        if (cardHoldClicked && card != cardHoldClicked.Get() && SameRecord(*card, *cardHoldClicked))
            samePartyCard = card;
    }
    // Passing false keeps SetCardSwap from calling back into this method, which ends the mutual
    // recursion after one step.
    if (samePartyCard)
        SetCardSwap(*samePartyCard, samePartyCard->cardIndex, false);
}

void DeckBuilderLayout_GadgetEditMode::SwapDeactivate()
{
    // The mark goes before the reference is dropped; afterwards nothing here could reach the card
    // to clear it. The empty slot's button below follows the same order.
    if (cardHoldClicked)
        cardHoldClicked->ShowPicked(false);
    cardHoldClicked = {};
    if (nullCardButton)
        nullCardButton->SetState(NullCardButton::State::None);
    nullCardButton = {};
    if (auto* row = Row())
        for (const auto& instance : row->gadgetCardSelectables)
            if (auto* card = dynamic_cast<GadgetCardSelectableParty*>(instance.Get()))
                card->ShowRemoveButton(true);
}

// Needs a picked card, which is dereferenced untested. Party A from slot 1 tapped onto party B in
// slot 3 puts A in 3 and B in 1. Party A tapped onto list gadget X puts X in slot 1 and leaves the
// list card as it was. A picked list gadget goes into slot `index`, so the tapped card must then
// be one of the row's.
void DeckBuilderLayout_GadgetEditMode::Place(Card& card, int index)
{
    Card& picked = *cardHoldClicked;
    // Both records are taken before UpdateInfo gives either card another gadget, because the swap
    // needs the two old values.
    const auto pickedGadget = picked.SaveableEquipable();
    const auto tappedGadget = card.SaveableEquipable();
    card.ShakeAnimate();
    Card* shown = nullptr;
    if (IsPartyCard(picked)) {
        if (IsPartyCard(card)) {
            card.UpdateInfo(pickedGadget, card.cardIndex, {});
            UpdateCard(pickedGadget, index);
        }
        UpdateCard(tappedGadget, *CardToSwapIndexInParty);
        picked.UpdateInfo(tappedGadget, picked.cardIndex, {});
        shown = &picked;
    } else {
        UpdateCard(pickedGadget, index);
        card.UpdateInfo(pickedGadget, card.cardIndex, {});
        shown = &card;
    }
    shown->ShakeAnimate();
}

void DeckBuilderLayout_GadgetEditMode::OnHoldClick(Card*, int index, const GadgetList& gadgets,
                                                   const std::string& cardInfoTitle)
{
    // Empty slots are left out of the viewer's list; the held card keeps its place among the rest.
    GadgetList present;
    int shownIndex = 0;
    // Only present gadgets before the held position move shownIndex on. For A, empty, C with index
    // 2, the viewer gets A and C and opens at 1, which is C.
    for (std::size_t i = 0; i < gadgets.size(); ++i) {
        if (!gadgets[i])
            continue;
        if (static_cast<int>(i) < index)
            ++shownIndex;
        present.push_back(gadgets[i]);
    }
    // Without this return, the clamp below would give -1 for an empty list.
    if (present.empty())
        return;
    // The clamp matters when the held position is itself empty at the end: A, empty with index 1
    // counts to 1, but the only valid position is 0. Both callbacks look the manager up when they
    // run, so they hold no pointer to one that may have gone.
    CardInfoViewer_Gadget::LoadGadgets(
        present, std::min(shownIndex, static_cast<int>(present.size()) - 1), cardInfoTitle,
        [] {
            if (auto* builder = DeckBuilderManager::Instance())
                builder->Node().SetActive(false);
        },
        [] {
            if (auto* builder = DeckBuilderManager::Instance())
                builder->OnCardInfoViewerExit_Gadget();
        });
}

// Replays the pick remembered in CardToSwapIndexInParty as if the slot had been tapped: on its
// card if it has one, otherwise on its empty-slot button.
void DeckBuilderLayout_GadgetEditMode::InitStartingCardClicked()
{
    const int slot = *CardToSwapIndexInParty;
    auto* row = Row();
    // The negative test has to come before the cast, since -1 would turn into a huge unsigned
    // index.
    if (slot < 0 || !row)
        return;
    const auto index = static_cast<std::size_t>(slot);
    if (index < row->gadgetCardSelectables.size() && row->gadgetCardSelectables[index])
        row->gadgetCardSelectables[index]->CardClicked();
    else if (index < row->nullCards.size() && row->nullCards[index])
        row->nullCards[index]->OnClick();
    SwapActivate();
}
