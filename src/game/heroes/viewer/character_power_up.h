/*
 * Declares the hero version of the shared power-up panel. The base template runs the panel and
 * calls the overrides here for limits, texts, shortages and the announcement, while Show is the
 * entry point that selects the hero. The panel is reached through a static reference set when it
 * wakes.
 */
#pragma once

#include "engine/events/multicast.h"
#include "game/data/save/saveable_character_data.h"
#include "game/heroes/viewer/material_picker.h"

class CardModelViewer_Character;
class CardModelViewer_PowerUpSuccessful_Character;

/// The hero viewer's power-up panel: chips and ruridozo for experience up to the top of the hero's tier.
class CardModelViewer_CharacterPowerUp : public RecordPowerUpPanel<SaveableCharacterData, CardModelViewer_Character,
                                                                   CardModelViewer_PowerUpSuccessful_Character> {
public:
    // Empty until a panel has woken, so check it before use.
    inline static engine::Static<engine::Ref<CardModelViewer_CharacterPowerUp>> Instance;
    /// Raised after each applied power-up; the challenge counters hear it.
    inline static engine::Static<engine::Event<std::shared_ptr<SaveableCharacterData>>> OnCharacterPowerUp;

    // A null hero leaves the panel as it was, and onBack is then dropped without being called.
    void Show(std::shared_ptr<SaveableCharacterData> hero, std::function<void()> onBack);
    std::shared_ptr<SaveableCharacterData> SelectedCharacter() const;

protected:
    // The panel that woke last is the one the static reference gives.
    void Awake() override { *Instance = this; }
    int CurrentMaxXp() const override;
    std::string CostCaption(int cost) const override;
    std::string ResetCaption() const override { return "POWER UP"; }
    std::string NoChipsText() const override { return "Add chips to Power-Up."; }
    std::string WaitText() const override { return "Powering up Angel."; }
    std::string ShopText() const override
    {
        return "You don\u2019t have enough materials to power-up. Do you want to go to the shop?";
    }
    void CurrencyShort(const std::string& currencyName, int missing) override;
    void GoToShop() override;
    std::shared_ptr<SaveableInstancedData> BeforeCopy() const override;
    // Listeners receive the shared record itself, not a copy, so whatever they change in it
    // changes the hero.
    void Announce(const std::shared_ptr<SaveableCharacterData>& hero) override { OnCharacterPowerUp->Raise(hero); }
};
