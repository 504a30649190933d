/*
 * Shows the owned heroes as a sortable card grid and, in edit mode, moves heroes between that grid
 * and the party's slots with pairs of taps. The grid loads the hero definitions, spawns the cards
 * and then sorts; each sort rebuilds loadedCardsOld and renumbers the cards, so a card's index is
 * its place in that list. Edit mode keeps the first tap in cardHoldClicked and
 * CardToSwapIndexInParty, and Place reads them to write the result to the loadout and the card
 * faces. SwapActivate sets up the marks, SwapDeactivate clears the pick and marks afresh.
 */
#include "game/heroes/deck_builder_character.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/text/format.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/data/definitions/character_object.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/saveable_character_data.h"
#include "game/heroes/deck_managers.h"
#include "game/heroes/loadout_display.h"
#include "game/heroes/loadout_display_swappable.h"
#include "game/heroes/viewer/card_model_viewer.h"
#include "game/shell/main_menu_canvas.h"
#include "game/tutorials/rect_fetcher_register.h"

#include <algorithm>

namespace {

using Entry = DeckBuilderLayout_Character::SortEntry;
using CardRef = engine::Ref<CharacterCardSelectable>;
using Status = CharacterCardSelectable::Status;

// Builds a sort key from a member of SortEntry, so By(&Entry::level, Descending) compares the
// level fields of two entries. The member pointer is captured by value and stays valid after this
// returns.
template <class Field> SortOptionData::SortFunc<Entry> By(Field Entry::*field, SortOptionData::SortType direction)
{
    return {[field](const Entry& a, const Entry& b) { return SortOptionData::CompareValues(a.*field, b.*field); },
            direction};
}

// Heroes are matched by instance id, not by master id, so two copies of one hero definition count
// as different heroes. A card without a record matches nothing.
bool SameHero(const CharacterCardSelectable& a, const CharacterCardSelectable& b)
{
    return a.SaveableData() && b.SaveableData() && a.SaveableData()->instanceID == b.SaveableData()->instanceID;
}

} // namespace

// The older hero grid.

DeckBuilderLayout_Character::DeckBuilderLayout_Character()
{
    using enum SortOptionData::SortType;
    sortFuncList = {By(&Entry::selected, Descending), By(&Entry::awaken, Descending), By(&Entry::tier, Descending),
                    By(&Entry::level, Descending),    By(&Entry::attack, Descending), By(&Entry::hp, Descending),
                    By(&Entry::name, Ascending)};
}

void DeckBuilderLayout_Character::Start()
{
    // The cards read their heroes' definitions, which must be loaded first.
    std::vector<std::string> ids;
    // Only the ids are gathered here. The callback reads the owned heroes again, so the cards show
    // the account as it is when loading ends, and it does nothing if the grid has gone by then.
    for (const auto& hero : RPGGameData::Instance().AccountData().inventorySaveData.ownedCharacters.ownedCharacters)
        if (hero)
            ids.push_back(hero->masterID);
    MasterIDManager::LoadAddressableReferences(ids, this, [self = engine::Ref<DeckBuilderLayout_Character>(this)] {
        if (self)
            self->InitValues(RPGGameData::Instance().AccountData().inventorySaveData.ownedCharacters.ownedCharacters);
    });
}

void DeckBuilderLayout_Character::InitValues(const HeroList& heroes)
{
    const engine::Ref<DeckBuilderLayout_Character> self(this);
    for (std::size_t i = 0; i < heroes.size(); ++i) {
        const auto& hero = heroes[i];
        // Skipped heroes leave gaps in the numbers given to Initialize: for A, null, B the card of
        // B starts with 2. The OnSort call after the loop renumbers the cards without gaps.
        if (!hero || !hero->CharacterObject())
            continue;
        Card* card = SpawnCard<Card>(selecteableCardPrefOld, "GridHero_" + hero->instanceID);
        if (!card)
            continue;
        const CardRef ref(card);
        card->Initialize(hero, static_cast<int>(i), 1.0f, [self, ref](int index) {
            if (self && ref)
                self->CardClicked(*ref, index);
        });
        card->onHoldClick.Add(card, [self, ref](int index) {
            if (self)
                self->OnHoldClick(ref.Get(), index, self->Records(), "CARD INFORMATION");
        });
        loadedCardsOld.push_back(ref);
    }
    Relayout();
    OnSort(RememberedOption());
    RefreshCardCount();
}

DeckBuilderLayout_Character::HeroList DeckBuilderLayout_Character::Records() const
{
    HeroList records;
    records.reserve(loadedCardsOld.size());
    // A lost card yields a null record instead of being left out, so position n here stays the
    // card at position n of the grid. Both viewer calls pass an index along with this list and
    // rely on that.
    for (const auto& card : loadedCardsOld)
        records.push_back(card ? card->SaveableCharacter() : nullptr);
    return records;
}

const SortOptionData* DeckBuilderLayout_Character::RememberedOption() const
{
    return sortOptionData->has_value() ? &**sortOptionData : nullptr;
}

std::vector<Entry> DeckBuilderLayout_Character::Entries() const
{
    std::vector<Entry> entries;
    entries.reserve(loadedCardsOld.size());
    for (const auto& card : loadedCardsOld) {
        // Cards without a hero record get no entry, and since OnSort refills loadedCardsOld from
        // these entries, they drop out of the list.
        const auto hero = card ? card->SaveableCharacter() : nullptr;
        if (!hero)
            continue;
        const auto* definition = hero->CharacterObject();
        // The values are read once per card here, so the comparisons work on plain fields and do
        // not compute attack and hp again. A hero without a definition sorts by its master id.
        entries.push_back({card, card->IsSelected() ? 1 : 0, hero->awaken, hero->tier(), hero->GetLevel(),
                           hero->GetAttackLeveledValue(true, 1.0f), hero->GetHpLeveledValue(true, 1.0f),
                           definition ? definition->displayName() : hero->masterID});
    }
    return entries;
}

void DeckBuilderLayout_Character::OnSort(const SortOptionData* option)
{
    // The option may be the remembered one itself.
    const std::optional<SortOptionData> chosen = option ? std::optional<SortOptionData>(*option) : std::nullopt;
    *sortOptionData = chosen;
    const auto sorted = SortOptionData::SortList(Entries(), chosen ? &*chosen : nullptr, sortFuncList, 1);
    loadedCardsOld.clear();
    for (const auto& entry : sorted)
        loadedCardsOld.push_back(entry.card);
    // The target ids follow the new order; all leave before any comes back under its new number.
    for (const auto& card : loadedCardsOld)
        if (auto* target = card->Node().Get<RectFetcherRegister>())
            target->Unregister();
    // Sibling index, cardIndex and tutorial id all take the card's list position here, so they
    // agree after every sort. With the default prefix the first card becomes "DeckBuilder.Hero.0".
    for (std::size_t i = 0; i < loadedCardsOld.size(); ++i) {
        auto& card = loadedCardsOld[i];
        card->Node().SetSiblingIndex(static_cast<int>(i));
        card->cardIndex = static_cast<int>(i);
        SetTutorialTarget(card->Node(), engine::Format("{0}.{1}", identifierPrefix, i));
    }
    // A new sibling order alone does not lay the grid out again.
    Relayout();
}

void DeckBuilderLayout_Character::CardClicked(Card&, int index)
{
    CardModelViewer_Character::LoadCharacters(Records(), index, "CARD INFORMATION",
                                              MainMenuCanvas::OnCardInfoViewerClicked,
                                              MainMenuCanvas::OnCardInfoViewerExit);
}

void DeckBuilderLayout_Character::OnHoldClick(Card*, int index, const HeroList&, const std::string&)
{
    MainMenuCanvas::OnCardHold_Character(index, false);
}

void DeckBuilderLayout_Character::RefreshCards()
{
    const auto& owned = RPGGameData::Instance().AccountData().inventorySaveData.ownedCharacters;
    // Cards get their records through a lookup by id in the account's owned heroes. The count
    // comes second so that it describes the list after the refresh.
    RefreshListedCards(loadedCardsOld, [&owned](const std::string& id) { return owned.FindSavableCharacterData(id); });
    RefreshCardCount();
}

void DeckBuilderLayout_Character::RefreshCardCount()
{
    if (!cardsCount)
        return;
    const int count = LiveCardCount(loadedCardsOld);
    ShowCardCount(*cardsCount, count, RPGGameData::Instance().currentCharacterMaxInventory(), countColor,
                  overLimitColor);
}

void DeckBuilderLayout_Character::Relayout()
{
    RelayoutCards(cardParent);
}

// The hero tap-to-swap.

LoadoutDisplay_PartySwappable* DeckBuilderLayout_CharacterEditMode::Row() const
{
    // Null when there is no loadout display or its party display is of another kind; every caller
    // has to test for it.
    return loadoutDisplay ? dynamic_cast<LoadoutDisplay_PartySwappable*>(loadoutDisplay->PartyDisplay()) : nullptr;
}

std::vector<engine::Ref<NullCardButton>> DeckBuilderLayout_CharacterEditMode::NullCards() const
{
    auto* row = Row();
    return row ? row->nullCards : std::vector<engine::Ref<NullCardButton>>{};
}

bool DeckBuilderLayout_CharacterEditMode::Ready() const
{
    // The order matters: Row() is tested before Shown() is called on it.
    return Row() && Row()->Shown() && !loadedCardsOld.empty();
}

std::vector<CharacterCardSelectableParty*> DeckBuilderLayout_CharacterEditMode::PartyCards() const
{
    // Empty entries and cards of other types are left out, so a position in this list need not be
    // a slot number; use the card's cardIndex for that. The pointers are raw and meant for
    // immediate use.
    std::vector<CharacterCardSelectableParty*> cards;
    if (auto* row = Row())
        for (const auto& instance : row->charCardSelectablesOld)
            if (auto* card = dynamic_cast<CharacterCardSelectableParty*>(instance.Get()))
                cards.push_back(card);
    return cards;
}

bool DeckBuilderLayout_CharacterEditMode::IsPartyCard(const Card& card) const
{
    // Decided by the card's type, not by party membership: the grid card of a hero who is in the
    // party still gives false.
    return dynamic_cast<const CharacterCardSelectableParty*>(&card) != nullptr;
}

std::shared_ptr<SaveableCharacterData> DeckBuilderLayout_CharacterEditMode::RecordOf(const Card& card) const
{
    return card.SaveableCharacter();
}

bool DeckBuilderLayout_CharacterEditMode::Ignores(const Card& card) const
{
    // A hero already in the party, or the picked one's other card, takes no tap.
    return card.CurrentStatus() != Status::None;
}

void DeckBuilderLayout_CharacterEditMode::ShowPage() const
{
    if (auto* builder = DeckBuilderManager::Instance())
        builder->ShowCards(DeckBuilderManager::CardParent::Characters);
}

void DeckBuilderLayout_CharacterEditMode::UpdateCard(const std::shared_ptr<SaveableCharacterData>& hero, int slot)
{
    // Changes the loadout only. The card faces are updated separately, which Place does through
    // UpdateInfo.
    if (loadoutDisplay)
        loadoutDisplay->SetHeroSlot(hero, slot);
}

void DeckBuilderLayout_CharacterEditMode::SetCardSwap(Card& card, int index, bool isSwapActivate)
{
    cardHoldClicked = CardRef(&card);
    card.CardSelected(Status::Swapped);
    *CardToSwapIndexInParty = index;
    // SwapActivate itself calls this method to move the pick, and passes false so that the two do
    // not keep calling each other.
    if (isSwapActivate)
        SwapActivate();
}

void DeckBuilderLayout_CharacterEditMode::MarkGridCards()
{
    const auto* party = loadoutDisplay ? &loadoutDisplay->loadedParty().saveableCharacters : nullptr;
    for (const auto& card : loadedCardsOld) {
        if (!card || !card->SaveableData())
            continue;
        const std::string& id = card->SaveableData()->instanceID;
        const bool inParty =
            party && std::ranges::any_of(*party, [&](const auto& hero) { return hero && hero->instanceID == id; });
        // This overwrites the status of each grid card that has a record, Swapped included, so a
        // caller that wants the picked hero highlighted must do it afterwards. Without a loadout
        // display all of those cards become None.
        card->CardSelected(inParty ? Status::Selected : Status::None);
    }
}

void DeckBuilderLayout_CharacterEditMode::SwapActivate()
{
    CharacterCardSelectableParty* samePartyCard = nullptr;
    for (auto* card : PartyCards()) {
        card->ShowRemoveButton(true);
        // Looks for the picked hero's other card in the party row. If a grid card was picked and
        // its hero already sits in the party, the pick moves to the party card: with a cardIndex
        // of 2, CardToSwapIndexInParty becomes 2 and Place then treats the swap as starting from
        // the party.
        if (cardHoldClicked && card != cardHoldClicked.Get() && SameHero(*card, *cardHoldClicked))
            samePartyCard = card;
    }
    if (samePartyCard)
        SetCardSwap(*samePartyCard, samePartyCard->cardIndex, false);
    MarkGridCards();
    if (!cardHoldClicked)
        return;
    // Runs after MarkGridCards, which would otherwise reset the highlight. Only the first matching
    // grid card is marked.
    const auto first = std::ranges::find_if(
        loadedCardsOld, [&](const CardRef& card) { return card && SameHero(*card, *cardHoldClicked); });
    if (first != loadedCardsOld.end())
        (*first)->CardSelected(Status::Swapped);
}

void DeckBuilderLayout_CharacterEditMode::SwapDeactivate()
{
    // The picked card may belong to the party row, which MarkGridCards does not reach, so its
    // status is cleared here before the reference is dropped.
    if (cardHoldClicked)
        cardHoldClicked->CardSelected(Status::None);
    cardHoldClicked = {};
    if (nullCardButton)
        nullCardButton->SetState(NullCardButton::State::None);
    nullCardButton = {};
    for (auto* card : PartyCards())
        card->ShowRemoveButton(true);
    MarkGridCards();
}

void DeckBuilderLayout_CharacterEditMode::Place(Card& card, int index)
{
    // A card must be picked before this is called, as the reference is used without a test. Both
    // records are read up front, because UpdateInfo gives a card another hero and the second half
    // of a swap still needs the old one.
    Card& picked = *cardHoldClicked;
    const auto pickedHero = picked.SaveableCharacter();
    const auto tappedHero = card.SaveableCharacter();
    card.ShakeAnimate();
    picked.ShakeAnimate();
    // With A picked in party slot 0 and B tapped in slot 2, slot 2 takes A and slot 0 takes B.
    // With C tapped in the grid instead, only slot 0 changes to C, and the grid card keeps its
    // hero. When the pick came from the grid, the tapped slot takes the picked hero.
    if (IsPartyCard(picked)) {
        if (IsPartyCard(card)) {
            card.UpdateInfo(pickedHero, card.cardIndex, {});
            UpdateCard(pickedHero, index);
        }
        UpdateCard(tappedHero, *CardToSwapIndexInParty);
        picked.CardSelected(Status::None);
        picked.UpdateInfo(tappedHero, picked.cardIndex, {});
    } else {
        UpdateCard(pickedHero, index);
        card.CardSelected(Status::None);
        card.UpdateInfo(pickedHero, card.cardIndex, {});
    }
}

void DeckBuilderLayout_CharacterEditMode::OnHoldClick(Card*, int index, const HeroList& heroes,
                                                      const std::string& cardInfoTitle)
{
    // The viewer's callbacks look the deck builder up when they run and capture nothing, so a
    // builder that has gone by then is simply skipped.
    CardModelViewer_Character::LoadCharacters(
        heroes, index, cardInfoTitle,
        [] {
            if (auto* builder = DeckBuilderManager::Instance())
                builder->Node().SetActive(true);
        },
        [] {
            if (auto* builder = DeckBuilderManager::Instance())
                builder->OnCardInfoViewerExit_Character();
        });
}

void DeckBuilderLayout_CharacterEditMode::InitStartingCardClicked()
{
    // Both positions are copied before any click runs, so the checks below judge the pick as it
    // was on entry. A party slot of 0 or more wins over the grid position, which is used only when
    // the slot is negative.
    const int slot = *CardToSwapIndexInParty;
    const int position = *CardToSwapIndexInDeck;
    if (slot < 0 && position >= 0 && position < static_cast<int>(loadedCardsOld.size()))
        if (const auto& card = loadedCardsOld[static_cast<std::size_t>(position)])
            card->CardClicked();
    if (auto* row = Row(); row && slot >= 0) {
        const auto index = static_cast<std::size_t>(slot);
        // A slot is tried first as a hero card and then as an empty-slot button at the same index.
        // Slot 3 with no hero card there clicks nullCards[3], if that exists. Sizes are tested
        // before indexing, so a slot beyond both lists does nothing.
        if (index < row->charCardSelectablesOld.size() && row->charCardSelectablesOld[index])
            row->charCardSelectablesOld[index]->CardClicked();
        else if (index < row->nullCards.size() && row->nullCards[index])
            row->nullCards[index]->OnClick();
    }
    SwapActivate();
    // Sorting comes after the marking because the entries read each card's IsSelected at this
    // moment.
    OnSort(RememberedOption());
}
