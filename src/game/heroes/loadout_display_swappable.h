#pragma once

#include "engine/scene/trackable.h"
#include "game/heroes/loadout_display.h"

class DeckBuilderLayout_CharacterEditMode;
class DeckBuilderLayout_GadgetEditMode;

/// Hero slots whose taps and holds go to a tap-to-swap hero layout; the card list has one entry
/// per slot, empty for an empty slot.
class LoadoutDisplay_PartySwappable : public LoadoutDisplay_Party {
public:
    engine::Ref<DeckBuilderLayout_CharacterEditMode> editLayout;

protected:
    void InstantiateParty(const LoadedParty& party) override;
};

/// Gear slots whose taps and holds go to the tap-to-swap gear layout; one entry per slot.
class LoadoutDisplay_GadgetSwappable : public LoadoutDisplay_Gadget {
public:
    engine::Ref<DeckBuilderLayout_GadgetEditMode> editLayout;

protected:
    void InstantiateParty(const LoadedParty& party) override;
};

/// The party display whose slots are edited by taps through the tap-to-swap layouts.
class LoadoutDisplayEditable : public LoadoutDisplay {
public:
    LoadoutDisplay_PartySwappable* PartySwappable() const;
    LoadoutDisplay_GadgetSwappable* GadgetSwappable() const;
    void SelectParty(const LoadedParty& party, std::function<void()> onFinish) override;
};
