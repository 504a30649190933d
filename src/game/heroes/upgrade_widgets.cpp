/*
 * Implements three pieces of upgrade and selling UI: a row for choosing how many of a stack to
 * use, a card that sets what is held against what is needed, and a popup that sells part of a
 * stack. The row is the active part: slider and buttons end in OnAddMat, which clamps the request,
 * asks the owner's callback how much it accepts and redraws from the answer. The sell popup is
 * such an owner; it accepts the whole count and uses the call to refresh its price. Row and card
 * share the info box helpers below.
 */
#include "game/heroes/upgrade_widgets.h"

#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/text/format.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/ui/number_formatter.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/definitions/rpg_object_data_extension.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/saveable_currency_data.h"
#include "game/heroes/card_info_prefab.h"
#include "game/heroes/viewer/requirement_panel.h"

#include <algorithm>
#include <cmath>

namespace {

MessageBoxPopup::Data InfoBox(const RPGObjectData& definition)
{
    MessageBoxPopup::Data data;
    if (!definition.displaySprite().Empty())
        data.iconSprite = engine::render::Textures::Sprite(definition.displaySprite().key);
    data.title = definition.displayName();
    data.body = definition.descriptionText();
    data.yesoOkBtnLabel = "Ok";
    return data;
}

// Data with neither title nor body opens nothing, so a tap on a row or card that has not been
// filled yet has no effect.
void ShowBox(const MessageBoxPopup::Data& data)
{
    if (!data.title.empty() || !data.body.empty())
        MessageBoxPopup::CreateFromData(data).Show();
}

std::string Count(int value, bool rpgNumber)
{
    return rpgNumber ? NumberFormatter::ToRPGNumber(value, 0) : engine::Format("{0:N0}", value);
}

} // namespace

int PowerUpMaterial::MaxMaterialQty() const
{
    return currencyData ? currencyData->currentValue : 0;
}

void PowerUpMaterial::Initialize(std::shared_ptr<SaveableCurrencyData> stack, AddCallback onAdd, bool)
{
    Node().SetActive(false);
    // The row holds one definition at a time: the old id is released before heldId is overwritten,
    // since afterwards nothing would know what to unload. OnDestroy releases the last one.
    if (!heldId.empty())
        MasterIDManager::UnloadAdressableReference(heldId);
    heldId = stack ? stack->masterID : std::string{};
    // The load can finish after the row is gone, so the callback goes through a reference it can
    // test instead of a bare this.
    engine::Ref<PowerUpMaterial> self(this);
    MasterIDManager::LoadAddressableReference(heldId, this, [self, stack, onAdd] {
        if (self)
            self->Loaded(stack, onAdd);
    });
}

void PowerUpMaterial::Loaded(std::shared_ptr<SaveableCurrencyData> stack, AddCallback onAdd)
{
    Node().SetActive(true);
    count = 0;
    currencyData = std::move(stack);
    onAddMat = std::move(onAdd);
    const CurrencyObject* definition = currencyData ? currencyData->CurrencyObject() : nullptr;
    if (cardInfoPrefab_Currency && definition)
        msgData = InfoBox(*definition);
    if (!RPGObjectDataExtension::IsCurrency(definition)) {
        Node().Destroy();
        return;
    }
    if (cardInfoPrefab_Currency)
        cardInfoPrefab_Currency->InitValues(currencyData);
    UpdateQtyLabel(true);
}

void PowerUpMaterial::OnDestroy()
{
    if (!heldId.empty())
        MasterIDManager::UnloadAdressableReference(heldId);
}

// Takes the wished total, not a difference. With 10 owned and 3 chosen, a request for 12 raises
// onAddLimitReached, is clamped to 10 and goes to the owner; if the owner answers 7, the count
// ends at 7 and the label is drawn from that.
void PowerUpMaterial::OnAddMat(int newQty, bool updateSlider)
{
    const int owned = MaxMaterialQty();
    if (newQty > owned && onAddLimitReached)
        onAddLimitReached(currencyData);
    newQty = std::clamp(newQty, 0, owned);
    // An unchanged count stops here, so small slider movements that round to the same number do
    // not call the owner again.
    if (newQty == count)
        return;
    // Stored before the owner is asked, so an owner that reads CurrentMaterialQty during the
    // callback sees the requested amount; the answer then replaces it.
    count = newQty;
    if (!onAddMat)
        return;
    count = onAddMat(currencyData ? currencyData->CurrencyObject() : nullptr, newQty);
    UpdateQtyLabel(updateSlider);
}

void PowerUpMaterial::OnSliderChange(float value)
{
    const int owned = MaxMaterialQty();
    if (owned == 0) {
        if (qtySlider)
            qtySlider->SetValue(0, false);
        return;
    }
    // Rounds to the nearest whole item: with 7 owned, a slider at 0.5 gives 3.5 and asks for 4.
    // Passing false leaves the handle under the finger unless UpdateQtyLabel has to pull it back.
    OnAddMat(static_cast<int>(std::lround(static_cast<float>(owned) * value)), false);
}

void PowerUpMaterial::UpdateQtyLabel(bool updateSlider)
{
    if (qtyLabel)
        qtyLabel->SetText("x" + Count(count, useRpgNumber));
    // With 10 owned and the handle at 0.8, an owner that accepts 5 makes 8 greater than 5, so the
    // handle returns to 0.5. A handle at 0.46 asks for 5 and stands at 4.6, so it is left alone.
    // An empty stack puts it at 0, which also avoids dividing by zero.
    const int owned = MaxMaterialQty();
    // A drag that went past what the owner accepted moves back; one below it stays where it is.
    if (qtySlider && (updateSlider || qtySlider->Value() * static_cast<float>(owned) > static_cast<float>(count)))
        qtySlider->SetValue(owned > 0 ? static_cast<float>(count) / static_cast<float>(owned) : 0, false);
    if (decButton)
        decButton->SetInteractable(count > 0);
}

void PowerUpMaterial::OnClick()
{
    ShowBox(msgData);
}

void MaterialRequirementCard::Initialize(const RequirementData::RawData& entry, int tierNumber)
{
    rankUpRequirement = entry;
    const RPGObjectData* required = entry.requiredObject();
    const bool hero = RPGObjectDataExtension::IsCharacter(required);
    const bool gear = RPGObjectDataExtension::IsEquipable(required);
    const bool currency = RPGObjectDataExtension::IsCurrency(required);
    if (cardInfoPrefab_Character)
        cardInfoPrefab_Character->Node().SetActive(hero);
    if (cardInfoPrefab_Gadget)
        cardInfoPrefab_Gadget->Node().SetActive(gear);
    if (cardInfoPrefab_Currency)
        cardInfoPrefab_Currency->Node().SetActive(currency);
    if (required)
        msgData = InfoBox(*required);
    const auto record = entry.GetSaveableData(tierNumber);
    CardInfoPrefab* face = hero       ? cardInfoPrefab_Character.Get()
                           : gear     ? cardInfoPrefab_Gadget.Get()
                           : currency ? cardInfoPrefab_Currency.Get()
                                      : nullptr;
    if (face && record)
        face->InitValues(record);
    // Both counts stay 0 when the entry has no record or holding, and the label then reads 0/0. A
    // material compares the account's balance with the tier's price; a hero or gear item compares
    // whole items.
    int have = 0;
    int need = 0;
    if (currency && record) {
        have = RPGGameData::Instance().AccountData().GetSaveableCurrencyCurrentValue(required->MasterId());
        need = entry.GetValueRequiredByTier(tierNumber);
    } else if (const auto holding = HoldingOf(entry, tierNumber); holding && (hero || gear)) {
        // An upgrade that takes a hero or gear item takes one of that kind and tier.
        have = holding->owned;
        need = holding->needed;
    }
    if (requirementLabel) {
        requirementLabel->SetText(engine::Format("{0:N0}/{1:N0}", have, need));
        // An equal count meets the need: 4/5 takes the first colour, 5/5 the second.
        requirementLabel->SetColor(have < need ? engine::Color::Hex(0xE0524A) : engine::Color::Hex(0x2BB673));
    }
}

void MaterialRequirementCard::OnClick()
{
    ShowBox(msgData);
}

MessageSellItemPopup& MessageSellItemPopup::CreateAndShow(const std::shared_ptr<SaveableCurrencyData>& stack,
                                                          std::function<void(int)> onSellCallback)
{
    auto& popup = TakeInstance<MessageSellItemPopup>(templateName);
    popup.currencyData = stack ? SaveableCurrencyData::NewCurrency(stack->masterID, stack->currentValue, "") : nullptr;
    if (popup.powerUpMaterial) {
        // The row may call back after the popup is gone; it then gets 0, which it stores as its
        // accepted count.
        engine::Ref<MessageSellItemPopup> self(&popup);
        popup.powerUpMaterial->Initialize(
            stack,
            [self](const CurrencyObject* material, int count) { return self ? self->OnAddMat(material, count) : 0; },
            true);
    }
    // Icon and price both come from the first sell entry. A stack without one hides the icon here
    // and is priced at 0 in ShowValue.
    const auto sell = stack ? stack->GetSellData() : std::vector<EconomyValueData>{};
    const CurrencyObject* currency = sell.empty() ? nullptr : sell.front().currencyObject.Get();
    if (popup.sellIcon && currency && !currency->displaySprite().Empty())
        popup.sellIcon->SetSprite(engine::render::Textures::Sprite(currency->displaySprite().key));
    if (popup.sellIcon)
        popup.sellIcon->Node().SetActive(currency != nullptr);
    popup.onSell = std::move(onSellCallback);
    popup.UpdateSellValue();
    popup.Show();
    return popup;
}

void MessageSellItemPopup::UpdateSellValue()
{
    ShowValue(powerUpMaterial ? powerUpMaterial->CurrentMaterialQty() : 0);
}

// Multiplies the price of one item by the count: at 25 each, 4 chosen show 100. The count is a
// parameter because the row's own count may not be final yet when OnAddMat calls this.
void MessageSellItemPopup::ShowValue(int chosen)
{
    const auto sell = currencyData ? currencyData->GetSellData() : std::vector<EconomyValueData>{};
    const int each = sell.empty() ? 0 : sell.front().value;
    if (sellValue)
        sellValue->SetText(NumberFormatter::ToRPGNumber(each * chosen, 0));
}

// The row stores the answer as its count after this returns, so the value is shown from the count given.
int MessageSellItemPopup::OnAddMat(const CurrencyObject*, int count)
{
    ShowValue(count);
    return count;
}

// Reports the count before hiding. A count of 0 is reported too, so the receiver has to cope with
// it.
void MessageSellItemPopup::SellClicked()
{
    if (onSell)
        onSell(powerUpMaterial ? powerUpMaterial->CurrentMaterialQty() : 0);
    Hide();
}

void MessageSellItemPopup::ClearCallbacks()
{
    PopupBox::ClearCallbacks();
    // The base class does not know onSell, so it is dropped here, along with whatever its captures
    // keep alive.
    onSell = {};
}
