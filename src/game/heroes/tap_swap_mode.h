#pragma once

#include "engine/scene/routine.h"
#include "engine/scene/statics.h"
#include "engine/scene/trackable.h"
#include "game/heroes/deck_builder_layout.h"
#include "game/heroes/loadout_display.h"

#include <memory>
#include <vector>

/// Saves a change of the shown party, shows it again and lets the party upload hear it.
void CommitPartyChange(LoadoutDisplay* display);

/// The pick-then-place taps that the hero and gear edit modes share: a tap on a card (of the
/// list or of the party row) or on an empty party slot picks it, a second tap places it, a tap on
/// the picked card or on a second empty slot cancels, and every showing of a party drops the pick.
template <class Base, class Card, class Record> class TapSwapMode : public Base {
public:
    /// The picked party slot, or the picked list card's position; -1 for none. The callers of
    /// the deck builder set it before it opens; it survives the screens.
    inline static engine::Static<SwapIndex> CardToSwapIndexInParty;

    /// A display whose row of this kind is a swappable one.
    engine::Ref<LoadoutDisplay> loadoutDisplay;

    Card* CardHoldClicked() const { return cardHoldClicked.Get(); }

    /// Picks the slot or card that the editor was opened for, if any.
    virtual void InitStartingCardClicked() = 0;
    virtual void SetCardSwap(Card& card, int index, bool isSwapActivate) = 0;
    virtual void SwapDeactivate() = 0;
    /// Writes slot `slot` of the shown party, in memory and in the saved party.
    virtual void UpdateCard(const std::shared_ptr<Record>& record, int slot) = 0;
    void ShowInUse() {}

    void CardClicked(Card& card, int index) override
    {
        ShowPage();
        if (&card == cardHoldClicked.Get()) {
            SwapDeactivate();
            this->OnSort(this->RememberedOption());
            return;
        }
        if (Ignores(card))
            return;
        if (cardHoldClicked) {
            if (!IsPartyCard(*cardHoldClicked) && !IsPartyCard(card)) {
                SetCardSwap(card, index, true);
                return;
            }
            Place(card, index);
        } else if (!this->nullCardButton) {
            SetCardSwap(card, index, true);
            this->OnSort(this->RememberedOption());
            return;
        } else {
            UpdateCard(RecordOf(card), *CardToSwapIndexInParty);
            if (IsPartyCard(card))
                UpdateCard(nullptr, index);
        }
        Commit();
    }

    void OnNullCardClicked(NullCardButton& button)
    {
        if (!cardHoldClicked) {
            if (this->nullCardButton) {
                SwapDeactivate();
                return;
            }
            ShowPage();
            button.SetState(NullCardButton::State::Swapped);
            this->nullCardButton = engine::Ref<NullCardButton>(&button);
            *CardToSwapIndexInParty = button.Index();
            this->SwapActivate();
            return;
        }
        if (IsPartyCard(*cardHoldClicked))
            UpdateCard(nullptr, *CardToSwapIndexInParty);
        UpdateCard(RecordOf(*cardHoldClicked), button.Index());
        Commit();
    }

    /// Empties the party's slot; always true.
    bool RemoveCard(int slot) override
    {
        UpdateCard(nullptr, slot);
        Commit();
        return true;
    }

protected:
    void Start() override
    {
        Base::Start();
        if (!loadoutDisplay)
            return;
        loadoutDisplay->onSelectParty.Add(this, [self = engine::Ref<TapSwapMode>(this)](const LoadedParty&) {
            if (self)
                self->SwapDeactivate();
        });
        for (const auto& button : NullCards())
            if (button)
                button->onClick.Add(this, [self = engine::Ref<TapSwapMode>(this)](NullCardButton& slot) {
                    if (self)
                        self->OnNullCardClicked(slot);
                });
        startRoutine.Restart(this, StartingSelection());
    }

    /// Shows the deck builder's page of this kind.
    virtual void ShowPage() const = 0;
    /// Whether the card takes no tap.
    virtual bool Ignores(const Card& card) const = 0;
    virtual bool IsPartyCard(const Card& card) const = 0;
    /// A card picked, then a second one of which at least one stands in the party.
    virtual void Place(Card& card, int index) = 0;
    virtual std::shared_ptr<Record> RecordOf(const Card& card) const = 0;
    /// The empty-slot buttons of the party row of this kind.
    virtual std::vector<engine::Ref<NullCardButton>> NullCards() const = 0;
    /// Whether the party row and the list are in place for the starting pick.
    virtual bool Ready() const = 0;

    void Commit()
    {
        SwapDeactivate();
        CommitPartyChange(loadoutDisplay.Get());
        this->OnSort(this->RememberedOption());
    }

    engine::Ref<Card> cardHoldClicked;

private:
    engine::Routine StartingSelection()
    {
        // Past this frame every Start has run, so each first showing of the party is under way.
        co_await engine::NextFrame{};
        co_await engine::Until([this] { return loadoutDisplay && loadoutDisplay->Settled() && Ready(); });
        SwapDeactivate();
        InitStartingCardClicked();
    }

    engine::RoutineSlot startRoutine;
};
