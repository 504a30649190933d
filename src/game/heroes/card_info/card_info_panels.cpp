/*
 * Drives two upgrade panels: one turns chosen cards into experience, the other spends a set list
 * of requirements and gold. In the first, InitValues fills the card list, CardClicked keeps
 * selectedCards and increasedXPValue in step, and UpdatePowerUpValue carries the result to the
 * caption, the bar and the preview copy; the button then checks the cost and asks for
 * confirmation. In the second, InitValues loads the rows that CanUpgrade checks and
 * ScrapRequirements spends. Both pay through the Spend functions at the top.
 */
#include "game/heroes/card_info/card_info_panels.h"

#include "engine/math/mathf.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/popups/message_box_popup.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/inventory_cloud.h"
#include "game/data/save/saveable_character_data.h"
#include "game/data/save/saveable_currency_data.h"
#include "game/data/save/saveable_equipable_data.h"
#include "game/heroes/selectable_cards.h"
#include "game/heroes/viewer/material_picker.h"
#include "game/heroes/viewer/requirement_panel.h"
#include "game/heroes/xp_bar_ease.h"

#include <algorithm>
#include <spdlog/spdlog.h>

const CurrencyObject* Gold()
{
    return MasterIDManager::DefaultResources().gold.Get();
}

void SpendCurrency(const std::string& masterID, int amount, bool isVc)
{
    RPGGameData::Instance().AccountData().inventorySaveData.ownedMaterials.TryConsumeResource(masterID, amount, true,
                                                                                              isVc, {});
}

void SpendHero(const std::string& instanceID)
{
    // The local record is scrapped in the callback, not here, so the inventory may still hold the
    // hero when this returns. The ID is captured by value because the callback can outlive the
    // caller's string.
    InventoryCloud::SendRemoveItem(instanceID, 1, [instanceID] {
        RPGGameData::Instance().AccountData().inventorySaveData.ScrapSaveableCharacter(instanceID);
    });
}

void SpendGear(const std::string& instanceID)
{
    InventoryCloud::SendRemoveItem(instanceID, 1, [instanceID] {
        RPGGameData::Instance().AccountData().inventorySaveData.ScrapSaveableEquipable(instanceID);
    });
}

// The power-up panel.

void CardInfoPowerUpPanel::ReleaseCards()
{
    for (auto& card : loadedCards)
        if (card) {
            card->CardSelected(PowerUpCardSelectable::Status::None);
            card->Node().SetActive(false);
            card->Node().Destroy();
        }
    loadedCards.clear();
    selectedCards.clear();
}

void CardInfoPowerUpPanel::InitValues(std::shared_ptr<SaveableInstancedData> item,
                                      std::shared_ptr<SaveableInstancedData> copy,
                                      const std::vector<std::shared_ptr<SaveableInstancedData>>& materials)
{
    selected = std::move(item);
    preview = std::move(copy);
    // Set before ResetValues, which starts the bar from this value; otherwise the bar would set
    // out from the previous item's experience.
    progressXPValue = selected ? ItemXp(*selected) : 0;
    ResetValues();
    if (!selected || !cardParent)
        return;
    for (const auto& material : materials) {
        // The item being powered up may be among the materials, and it must not be offered as food
        // for itself.
        if (!material || !material->RPGObjectData() || material->instanceID == selected->instanceID)
            continue;
        auto& node = engine::World::Current().Instantiate(matCardPref, cardParent.Get());
        node.SetName("Material" + std::to_string(loadedCards.size()));
        auto* card = node.Get<PowerUpCardSelectable>();
        if (!card)
            continue;
        // The callback holds Refs to the panel and the card and tests both, so a click that
        // arrives after either is gone does nothing.
        card->Initialize(material, [self = engine::Ref<CardInfoPowerUpPanel>(this), ref = engine::Ref(card)] {
            if (self && ref)
                self->CardClicked(*ref);
        });
        loadedCards.emplace_back(card);
    }
}

void CardInfoPowerUpPanel::ResetValues()
{
    increasedXPValue = 0;
    if (powerUpLabel)
        powerUpLabel->SetText(RestCaption());
    if (powerUpButton)
        powerUpButton->SetInteractable(false);
    ReleaseCards();
    UpdateXPSlider(selected ? ItemXp(*selected) : 0, 0);
    PreviewChanged();
}

void CardInfoPowerUpPanel::CardClicked(PowerUpCardSelectable& card)
{
    if (!selected)
        return;
    const auto& record = card.SaveableData();
    const int scrap = record ? record->ScapForXPValue(ItemTier()) : 0;
    spdlog::info("{} gives {} xp", record && record->RPGObjectData() ? record->RPGObjectData()->displayName() : "",
                 scrap);
    // Example: the cap is 1000 and the item has 900. A card worth 150 is accepted because 900 is
    // below the cap, making 1050; the next card is refused with a shake, though taking one back
    // still works.
    if (card.CurrentStatus() == PowerUpCardSelectable::Status::None) {
        // A card is taken while the total is below the cap; the last one may carry it past.
        if (ItemXp(*selected) + increasedXPValue >= CurrentMaxXp()) {
            card.ShakeAnimate();
            return;
        }
        card.CardSelected(PowerUpCardSelectable::Status::Selected);
        selectedCards.emplace_back(&card);
        // The sum is kept uncapped, so that deselecting a card takes off exactly what it added.
        // NewXp applies the cap when the value is used.
        increasedXPValue += scrap;
        UpdatePowerUpValue();
    } else if (!selectedCards.empty()) {
        card.CardSelected(PowerUpCardSelectable::Status::None);
        std::erase(selectedCards, engine::Ref<PowerUpCardSelectable>(&card));
        increasedXPValue -= scrap;
        UpdatePowerUpValue();
    }
    if (powerUpButton)
        powerUpButton->SetInteractable(!selectedCards.empty());
}

int CardInfoPowerUpPanel::PowerUpCost() const
{
    return static_cast<int>(selectedCards.size()) * CostPerCard();
}

int CardInfoPowerUpPanel::NewXp() const
{
    return selected ? std::min(ItemXp(*selected) + increasedXPValue, CurrentMaxXp()) : 0;
}

void CardInfoPowerUpPanel::UpdatePowerUpValue()
{
    // The cost decides the caption, not the selection: if CostPerCard() is 0, the resting caption
    // stays even with cards chosen.
    const int cost = PowerUpCost();
    if (powerUpLabel)
        powerUpLabel->SetText(cost > 0 ? CostCaption(cost) : RestCaption());
    const int xp = NewXp();
    UpdateXPSlider(xp, 1);
    // The new experience goes into the preview copy only; the selected item keeps its own.
    // PreviewChanged comes last so that it sees the new value.
    if (preview)
        SetItemXp(*preview, xp);
    PreviewChanged();
}

bool CardInfoPowerUpPanel::CanUpgrade()
{
    // Without a cost currency the owned amount counts as 0, so only a cost of 0 passes. Otherwise
    // the shortfall is reported: 300 owned against a cost of 500 reports 200.
    const auto* currency = CostCurrency();
    const int owned = currency ? OwnedAmount(currency->MasterId()) : 0;
    const int cost = PowerUpCost();
    if (owned >= cost)
        return true;
    RequirementFailed(currency ? currency->displayName() : std::string(), cost - owned);
    return false;
}

void CardInfoPowerUpPanel::PowerUpButtonClikced()
{
    // CanUpgrade comes last because it reports a shortfall to the player, which must not happen
    // when there is nothing to upgrade.
    if (!selected || selectedCards.empty() || !CanUpgrade())
        return;
    if (NewXp() <= ItemXp(*selected)) {
        // Cards that give no experience would be used up for nothing.
        MessageBoxPopup::CreateOk("NOTHING TO GAIN", "These cards add no experience, so nothing was used.", "Ok")
            .Show();
        return;
    }
    // Nothing is spent at this point. Confirmed() runs only on a Yes, and only if the panel still
    // exists when the answer comes.
    MessageBoxPopup::CreateYesNo("CONFIRMATION", ConfirmText(), "YES", "Cancel")
        .AddCallbacks({},
                      [self = engine::Ref<CardInfoPowerUpPanel>(this)](MessageBoxPopup::ButtonType answer) {
                          if (self && answer == MessageBoxPopup::ButtonType::Yes_Ok)
                              self->Confirmed();
                      },
                      {})
        .Show();
}

void CardInfoPowerUpPanel::ScrapPowerUpRequirements()
{
    // The cost is derived from selectedCards, so it has to be paid while the selection is still
    // intact.
    if (const auto* currency = CostCurrency())
        SpendCurrency(currency->MasterId(), PowerUpCost(), currency->IsVc());
    const int tier = ItemTier();
    // Loops over a copy, so a change to selectedCards while cards are being spent can't invalidate
    // the iteration.
    for (const auto& card : std::vector(selectedCards)) {
        if (!card || !card->SaveableData())
            continue;
        const auto record = card->SaveableData();
        const auto* definition = record->RPGObjectData();
        spdlog::info("{} scraped for {} xp", definition ? definition->displayName() : record->masterID,
                     record->ScapForXPValue(tier));
        // A currency record stands for a stack, of which one card uses up one unit. Other records
        // are single items and go whole to ScrapCard.
        if (std::dynamic_pointer_cast<SaveableCurrencyData>(record))
            SpendCurrency(record->masterID, 1, false);
        else
            ScrapCard(record);
    }
}

void CardInfoPowerUpPanel::UpdateXPSlider(int newXpValue, float duration)
{
    xpCoroutine.Restart(this, Bar(newXpValue, duration));
}

engine::Routine CardInfoPowerUpPanel::Bar(int target, float duration)
{
    // The ease sets out from progressXPValue, the bar's own progress, rather than from the item's
    // experience. The two lambdas convert between experience and level, so the bar can cross
    // several levels on its way to the target.
    return PlayXpBar(
        XpBarEase(progressXPValue, target, duration), target, progressXPValue, progressVelocity,
        [this](int xp) { return LevelAt(xp); }, [this](int level) { return XpAt(level); }, xpSlider,
        [this](const XpBarFrame& frame) {
            if (xpLabel)
                xpLabel->SetText(BarText(frame.intoLevel, frame.ofLevel, frame.fraction));
        });
}

// The requirement panel.

void CardInfoRequirementPanel::OnDisable()
{
    rows.ReleaseDefinitions();
    UIListenerHandler::OnDisable();
}

void CardInfoRequirementPanel::Hide()
{
    if (container)
        container->SetActive(false);
}

void CardInfoRequirementPanel::InitValues(const RequirementData* requirementData, int rarity)
{
    const bool none = !requirementData || requirementData->GetRequirementCount() == 0;
    goldOnlyShown = none;
    if (goldOnly)
        goldOnly->SetActive(none);
    // Rows are loaded in the gold-only case too, so Load has to accept null requirement data.
    rows.Load(requirementData, rarity, cardParent, materialCardPref, RequirementLevel());
}

bool CardInfoRequirementPanel::CanUpgrade()
{
    const auto* gold = Gold();
    const int owned = gold ? OwnedAmount(gold->MasterId()) : 0;
    // Gold is checked first, and only the first shortfall found is reported, so the player hears
    // of one missing thing at a time.
    if (owned < GoldRequirement()) {
        RequirementFailed(gold ? gold->displayName() : std::string("Gold"), GoldRequirement() - owned);
        return false;
    }
    for (const auto& requirement : rows.Requirements()) {
        const auto holding = HoldingOf(requirement, RequirementLevel());
        // A requirement that yields no holding is skipped and doesn't block the upgrade.
        if (!holding || holding->owned >= holding->needed)
            continue;
        RequirementFailed(holding->name, holding->needed - holding->owned);
        return false;
    }
    return true;
}

// Expects CanUpgrade to have passed: a hero or gear requirement without a matching copy is passed
// over here without a report.
void CardInfoRequirementPanel::ScrapRequirements()
{
    const auto& inventory = RPGGameData::Instance().AccountData().inventorySaveData;
    if (const auto* gold = Gold())
        SpendCurrency(gold->MasterId(), GoldRequirement(), gold->IsVc());
    const std::string shown = ShownInstanceId();
    for (const auto& requirement : rows.Requirements()) {
        const auto record = requirement.GetSaveableData(RequirementLevel());
        if (auto hero = std::dynamic_pointer_cast<SaveableCharacterData>(record)) {
            // The first matching copy other than the shown card itself.
            for (const auto& owned : inventory.ownedCharacters.ownedCharacters)
                if (owned->masterID == hero->masterID && owned->tier() == hero->tier() && owned->instanceID != shown) {
                    SpendHero(owned->instanceID);
                    // Leaving at once limits the spending to one copy per requirement, and the
                    // loop doesn't go on over a list that SpendHero may have changed.
                    break;
                }
        } else if (auto gear = std::dynamic_pointer_cast<SaveableEquipableData>(record)) {
            // Gear is matched like heroes, by master ID and tier, but a piece that a hero is
            // wearing is also passed over.
            for (const auto& owned : inventory.ownedEquipables.ownedEquipables)
                if (owned->masterID == gear->masterID && owned->tier() == gear->tier() && owned->instanceID != shown &&
                    !owned->EquippedToCharacterData()) {
                    SpendGear(owned->instanceID);
                    break;
                }
        } else if (auto stack = std::dynamic_pointer_cast<SaveableCurrencyData>(record)) {
            // The amount comes from the requirement's own record, not from the player's stack: a
            // currentValue of 20 there spends 20.
            SpendCurrency(stack->masterID, stack->currentValue, false);
        }
    }
}
