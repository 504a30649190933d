/*
 * Fills the hero and gear rows of an editable party display with cards whose taps and holds go to
 * the layout in `editLayout`. Both rows work alike: for each slot either the empty-slot button is
 * shown or a card is made, initialised with its slot index and wired to the layout. The editable
 * display gives typed access to the two rows and ends the deck builder's swap mode whenever a
 * party is selected.
 */
#include "game/heroes/loadout_display_swappable.h"

#include "engine/scene/node.h"
#include "game/data/save/saveable_character_data.h"
#include "game/data/save/saveable_equipable_data.h"
#include "game/heroes/card_info_prefab.h"
#include "game/heroes/deck_builder_character.h"
#include "game/heroes/deck_builder_gadget.h"
#include "game/heroes/deck_managers.h"
#include "game/heroes/selectable_cards.h"

namespace {

constexpr float gadgetScale = 0.61f;

// A row may have fewer buttons than slots, or unset entries; those slots are skipped. `slot` must
// not be negative, since only the upper bound is tested.
template <class Row> void ShowNullCard(const Row& row, int slot, bool show)
{
    if (slot < static_cast<int>(row.nullCards.size()))
        if (const auto& button = row.nullCards[static_cast<std::size_t>(slot)])
            button->Node().SetActive(show);
}

} // namespace

void LoadoutDisplay_PartySwappable::InstantiateParty(const LoadedParty& party)
{
    charCardSelectablesOld.clear();
    const auto attack = party.GetAdditionalAttackArray();
    const auto hp = party.GetAdditionalHpArray();
    for (int i = 0; i < LoadedParty::SlotCount; ++i) {
        const auto& hero = party.saveableCharacters[static_cast<std::size_t>(i)];
        ShowNullCard(*this, i, !hero);
        CharacterCardSelectableParty* card = hero ? MakeCard(i).Get<CharacterCardSelectableParty>() : nullptr;
        // Empty slots are stored too, so a position in the list equals the slot: with heroes in
        // slots 0 and 2 only, entries 1, 3 and 4 are null.
        charCardSelectablesOld.emplace_back(card);
        if (!card)
            continue;
        card->removeTarget = engine::Ref<DeckBuilderLayout>(editLayout.Get());
        const engine::Ref<CharacterCardSelectableParty> self(card);
        card->Initialize(hero, i, 1.0f, [layout = editLayout, self](int index) {
            if (layout && self)
                layout->CardClicked(*self, index);
        });
        // Name and heroes are captured by value, so a hold reports the party as it was when the
        // row was built. Empty slots stay in the list passed on, which keeps its positions in line
        // with the slots.
        card->onHoldClick.Add(
            card, [layout = editLayout, self, name = party.name, heroes = party.saveableCharacters](int index) {
                if (layout)
                    layout->OnHoldClick(self.Get(), index, {heroes.begin(), heroes.end()}, name);
            });
        if (auto* face = dynamic_cast<CardInfoPrefab_Character_Party*>(card->CardInfoPrefab()))
            face->InitAddStatValues(attack[static_cast<std::size_t>(i)], hp[static_cast<std::size_t>(i)]);
    }
}

void LoadoutDisplay_GadgetSwappable::InstantiateParty(const LoadedParty& party)
{
    gadgetCardSelectables.clear();
    for (int i = 0; i < LoadedParty::SlotCount; ++i) {
        const auto& gadget = party.saveableGadgets[static_cast<std::size_t>(i)];
        ShowNullCard(*this, i, !gadget);
        GadgetCardSelectableParty* card = gadget ? MakeCard(i).Get<GadgetCardSelectableParty>() : nullptr;
        gadgetCardSelectables.emplace_back(card);
        if (!card)
            continue;
        card->removeTarget = engine::Ref<DeckBuilderLayout>(editLayout.Get());
        const engine::Ref<GadgetCardSelectableParty> self(card);
        card->Initialize(gadget, i, gadgetScale, [layout = editLayout, self](int index) {
            if (layout && self)
                layout->CardClicked(*self, index);
        });
        card->onHoldClick.Add(
            card, [layout = editLayout, self, name = party.name, gadgets = party.saveableGadgets](int index) {
                if (layout)
                    layout->OnHoldClick(self.Get(), index, {gadgets.begin(), gadgets.end()}, name);
            });
    }
}

// Null when the hero row is of another kind, so callers must check.
LoadoutDisplay_PartySwappable* LoadoutDisplayEditable::PartySwappable() const
{
    return dynamic_cast<LoadoutDisplay_PartySwappable*>(PartyDisplay());
}

LoadoutDisplay_GadgetSwappable* LoadoutDisplayEditable::GadgetSwappable() const
{
    return dynamic_cast<LoadoutDisplay_GadgetSwappable*>(GadgetDisplay());
}

void LoadoutDisplayEditable::SelectParty(const LoadedParty& party, std::function<void()> onFinish)
{
    LoadoutDisplay::SelectParty(party, std::move(onFinish));
    // Runs even if the base call showed nothing because the display is inactive.
    if (auto* builder = DeckBuilderManager::Instance())
        builder->DeactivateSwapMode();
}
