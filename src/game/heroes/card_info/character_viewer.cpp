/*
 * Runs the hero carousel: it takes a list of heroes, shows one with its price and power, and turns
 * button clicks into a sale or into opening one of the three upgrade panels. LoadCharacters is
 * static and leaves its list, index and title in shared statics, which Start reads once the
 * scene's viewer exists. With no list passed in, Start builds random sample heroes instead. The
 * panels are reached through their static Instance and get the hero on show at the moment of the
 * click.
 */
#include "game/heroes/card_info/character_viewer.h"

#include "engine/math/random.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/text/format.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/backend/cloud_inventory_controller.h"
#include "game/backend/inventory_keys.h"
#include "game/core/popups/message_box_popup.h"
#include "game/core/ui/number_formatter.h"
#include "game/data/definitions/character_object.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/saveable_character_data.h"
#include "game/heroes/card_info/character_panels.h"
#include "game/heroes/card_instance.h"
#include "game/heroes/upgrade_success_panel.h"
#include "game/heroes/viewer/exp_boost_roulette.h"
#include "game/heroes/viewer/material_picker.h"
#include "game/shell/app_event_listener.h"

#include <spdlog/spdlog.h>

namespace {

// Yields null for a null record or one of another type, so callers test the result before use.
std::shared_ptr<SaveableCharacterData> AsHero(const std::shared_ptr<SaveableInstancedData>& record)
{
    return std::dynamic_pointer_cast<SaveableCharacterData>(record);
}

} // namespace

// The carousel.

void CardInfoViewer_Character::LoadCharacters(const std::vector<std::shared_ptr<SaveableCharacterData>>& characters,
                                              int selected, std::string title, std::function<void()> onLoadComplete,
                                              std::function<void()> onUnload)
{
    // The predicate accepts a hero only when its master data resolves to a definition.
    Request(sceneName, characters, selected, std::move(title), std::move(onLoadComplete), std::move(onUnload),
            [](const SaveableCharacterData& hero) { return hero.CharacterObject() != nullptr; });
}

void CardInfoViewer_Character::BuildList()
{
    if (*hasList)
        return;
    // Opened on its own: sample heroes.
    saveableRecords->clear();
    for (const auto* definition : sampleCharacters)
        if (definition) {
            auto& rng = engine::Rng();
            // Each value is drawn in its own statement because C++ leaves the evaluation order of
            // function arguments open; drawing inside the call could swap the rolls.
            const int xp = rng.Range(0, 1000);
            const int tier = rng.Range(0, 6);
            const int awaken = rng.Range(0, 6);
            saveableRecords->push_back(
                std::make_shared<SaveableCharacterData>(definition->MasterId(), xp, tier, awaken, "dummy"));
        }
    *selectedIndex = 0;
}

void CardInfoViewer_Character::Start()
{
    if (partyNameLabel)
        partyNameLabel->SetText(*partyName);
    // A list passed in starts at once, while samples must first wait for their definitions.
    if (*hasList) {
        StartCarousel(*selectedIndex);
        return;
    }
    BuildList();
    // Sample heroes show once their definitions are loaded.
    std::vector<std::string> ids;
    for (const auto& hero : *saveableRecords)
        for (auto& id : hero->GetMasterIdList())
            ids.push_back(std::move(id));
    StartWhenLoaded(std::move(ids), *selectedIndex);
}

std::shared_ptr<SaveableCharacterData> CardInfoViewer_Character::CurrentViewedCharacter() const
{
    return CurrentRecord();
}

void CardInfoViewer_Character::ShowDetails()
{
    const auto hero = CurrentViewedCharacter();
    if (!hero)
        return;
    const auto icon = ShowSellPrice(*hero);
    // An empty icon name leaves the sprite already on show.
    if (sellIcon && !icon.empty())
        sellIcon->SetSprite(engine::render::Textures::Sprite(icon));
    if (powerLabel)
        powerLabel->SetText(engine::Format("{0:N0}", hero->PowerLevel()));
    // Power-up and rank-up exclude each other: below the tier's level cap only power-up is open,
    // at the cap only rank-up. A tier 6 hero at its cap has both closed. Awakening is judged apart
    // from level, so awaken 4 is open and 5 is closed.
    const bool belowCap = hero->GetLevel() < SaveableCharacterData::PeekMaxLevelInTier(hero->tier());
    if (powerUpButton)
        powerUpButton->SetInteractable(belowCap);
    if (rankUpButton)
        rankUpButton->SetInteractable(!belowCap && hero->tier() < 6);
    if (awakenButton)
        awakenButton->SetInteractable(hero->awaken < 5);
}

bool CardInfoViewer_Character::CanSellCard()
{
    const auto hero = CurrentViewedCharacter();
    if (!hero)
        return false;
    const auto& account = RPGGameData::Instance().AccountData();
    // The party test comes first, so a hero in the party is refused whatever the number owned.
    if (account.partySaveData.IsCharacterInstanceInParty(hero->instanceID)) {
        MessageBoxPopup::CreateOk("UNABLE TO SELL CARD", "Currently equiped in your party.", "Ok").Show();
        return false;
    }
    const auto owned = account.inventorySaveData.ownedCharacters.ownedCharacters.size();
    if (owned == 1) {
        MessageBoxPopup::CreateOk("UNABLE TO SELL CARD", engine::Format("You only have {0} hero card left!", 1), "Ok")
            .Show();
        return false;
    }
    // False here means "not yet": the sale is left to the pop-up's callback, so the caller must
    // not sell as well.
    if (owned == 5) {
        MessageBoxPopup::CreateYesNo(
            "WARNING", engine::Format("You only have {0} hero cards left. Are you sure to sell this card?", 5), "YES",
            "NO")
            .AddCallbacks({},
                          [self = engine::Ref<CardInfoViewer_Character>(this)](MessageBoxPopup::ButtonType answer) {
                              // The answer comes later, so the viewer reference is tested again
                              // before it is used.
                              if (self && answer == MessageBoxPopup::ButtonType::Yes_Ok)
                                  self->SellCurrentCard();
                          },
                          {})
            .Show();
        return false;
    }
    return true;
}

void CardInfoViewer_Character::SellCurrentCard()
{
    // The callback takes the hero out of the local inventory; SellOnBackend is handed it and runs
    // the sale.
    SellOnBackend([](const std::shared_ptr<SaveableInstancedData>& record) {
        if (auto hero = AsHero(record))
            RPGGameData::Instance().AccountData().inventorySaveData.ScrapSaveableCharacter(hero);
    });
}

void CardInfoViewer_Character::BackButtonEvent()
{
    UnloadCardInfoScene(sceneName, *onUnloadComplete);
}

void CardInfoViewer_Character::OnButtonClick(const std::string& buttonName, const std::string&)
{
    // A missing hero blocks every button but back, so the player can still leave an empty viewer.
    const auto hero = CurrentViewedCharacter();
    if (buttonName == "BackButton")
        Close();
    else if (!hero)
        return;
    else if (buttonName == "PowerUpButton") {
        if (auto panel = *CardInfoViewer_CharacterPowerUp::Instance)
            panel->Show(hero);
    } else if (buttonName == "RankUpButton") {
        if (auto panel = *CardInfoViewer_CharacterRankUp::Instance)
            panel->Show(hero);
    } else if (buttonName == "AwakenButton") {
        // CanSellCard below can open pop-ups, so it is evaluated only after the name has matched
        // "SellButton".
        if (auto panel = *CardInfoViewer_CharacterAwaken::Instance)
            panel->Show(hero);
    } else if (buttonName == "SellButton" && CanSellCard())
        SellCurrentCard();
}
