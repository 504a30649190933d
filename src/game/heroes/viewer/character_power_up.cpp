/*
 * Fills the shared power-up panel with what is particular to heroes: the materials on offer, the
 * experience ceiling, the captions and the ways to the shop. Show hands the record, a copy of it
 * and the material kinds to Open, and the other methods then read the hero back through
 * SelectedCharacter. Shortages and shop visits go out through the hero viewer and the shared hub
 * data.
 */
#include "game/heroes/viewer/character_power_up.h"

#include "engine/flow/machine.h"
#include "engine/ui/text.h"
#include "game/backend/cloud_inventory_controller.h"
#include "game/backend/inventory_keys.h"
#include "game/core/ui/number_formatter.h"
#include "game/data/definitions/requirement_data.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/saveable_character_data.h"
#include "game/heroes/viewer/card_model_viewer.h"
#include "game/heroes/viewer/power_up_successful.h"
#include "game/shell/scene_transition.h"

#include <algorithm>

void CardModelViewer_CharacterPowerUp::Show(std::shared_ptr<SaveableCharacterData> hero, std::function<void()> onBack)
{
    if (!hero)
        return;
    // Copied before Open takes the hero, so the panel gets two separate records: the live one and
    // one it can change freely.
    auto copy = std::make_shared<SaveableCharacterData>(*hero);
    std::vector<const RequirementPowerUpData*> kinds;
    if (const auto* manager = RPGGameData::Instance().characterPowerUpRequirementManager)
        for (const auto& kind : manager->consumablePowerUpDataList)
            kinds.push_back(&kind);
    Open(std::move(hero), std::move(copy), kinds, std::move(onBack));
    if (itemName)
        if (const auto* definition = SelectedCharacter()->RPGObjectData())
            itemName->SetText(definition->displayName());
}

std::shared_ptr<SaveableCharacterData> CardModelViewer_CharacterPowerUp::SelectedCharacter() const
{
    return Selected();
}

int CardModelViewer_CharacterPowerUp::CurrentMaxXp() const
{
    const auto hero = SelectedCharacter();
    // The ceiling is the experience for the top level of the hero's present tier, not of all
    // tiers; 0 when no hero is selected.
    return hero ? hero->PeekXP(SaveableCharacterData::PeekMaxLevelInTier(hero->tier())) : 0;
}

std::string CardModelViewer_CharacterPowerUp::CostCaption(int cost) const
{
    // Zero and negative costs skip the formatter and read "0".
    return cost > 0 ? NumberFormatter::ToRPGNumber(cost, 0) : "0";
}

void CardModelViewer_CharacterPowerUp::CurrencyShort(const std::string& currencyName, int missing)
{
    // The prompt belongs to the viewer, so nothing is shown once that is gone.
    if (auto viewer = *CardModelViewer_Character::Instance)
        viewer->RequirementFailed(currencyName, missing, true, ShopTab::Currency, ShopSection::Rerozode);
}

void CardModelViewer_CharacterPowerUp::GoToShop()
{
    auto& hub = RPGGameData::Instance();
    // The focus is stored in the hub data before the broadcast, so a handler of it already finds
    // the tab and section to open.
    hub.shopTabToFocus = ShopTab::Material;
    hub.shopSectionToFocus = ShopSection::PowerUp;
    SceneTransition::UnloadScene(CardModelViewer_Character::sceneName, false, ProgressType::None, 0.2f);
    engine::flow::Broadcast("OnShopBtn");
}

std::shared_ptr<SaveableInstancedData> CardModelViewer_CharacterPowerUp::BeforeCopy() const
{
    const auto hero = SelectedCharacter();
    // Each call makes a new record, so later changes to the live hero do not show in it.
    return hero ? std::make_shared<SaveableCharacterData>(*hero) : nullptr;
}
