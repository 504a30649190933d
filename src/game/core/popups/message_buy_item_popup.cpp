/*
 * Sells a chosen amount of one item through a slider and step buttons. CreateAndShow fills a
 * pooled popup and shows it; slider moves and button steps then both end in UpdateQtyLabel, which
 * refreshes the amount, the buttons and the total. The amount lives both in _materialQuantity and
 * in the slider, and the two must agree, because the label reads the first while the total and the
 * purchase read the second.
 */
#include "game/core/popups/message_buy_item_popup.h"

#include "engine/text/format.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

#include <algorithm>

MessageBuyItemPopup& MessageBuyItemPopup::NewInstance()
{
    return TakeInstance<MessageBuyItemPopup>(templateName);
}

MessageBuyItemPopup& MessageBuyItemPopup::CreateAndShow(int price, const std::optional<engine::render::Sprite>& sprite,
                                                        std::function<void(int)> onBuy, int minPurchase,
                                                        int maxPurchase, std::string itemName)
{
    MessageBuyItemPopup& popup = NewInstance();
    popup.price = price;
    if (sprite)
        popup.iconSprite->SetSprite(*sprite);
    popup.name->SetText(std::move(itemName));
    popup.maxValue->SetText(std::to_string(maxPurchase));
    popup.quantity->SetText(std::to_string(minPurchase));
    // The instance is reused, so the previous buyer's listener must go, or it would hear this
    // purchase too.
    popup.onBuy.Clear();
    if (onBuy)
        popup.onBuy.Add(&popup, std::move(onBuy));
    popup._materialQuantity = minPurchase;
    popup.slider->SetWholeNumbers(true);
    popup.slider->SetRange(static_cast<float>(minPurchase), static_cast<float>(maxPurchase));
    popup.slider->SetValue(static_cast<float>(minPurchase), false);
    popup.minMaterialCount = minPurchase;
    popup.maxMaterialCount = maxPurchase;
    // Needs the price and the slider value set above, as the total is their product.
    popup.UpdateBuyValue();
    popup.Show();
    popup.UpdateQtyLabel();
    return popup;
}

int MessageBuyItemPopup::MaterialQuantity() const
{
    // std::clamp requires its lower bound not to exceed the upper one, hence the inner max. With a
    // minimum of 5 and a maximum of 3 the result is 5.
    return std::clamp(_materialQuantity, minMaterialCount, std::max(minMaterialCount, maxMaterialCount));
}

void MessageBuyItemPopup::UpdateBuyValue()
{
    // At a price of 300 and a slider value of 4 the total is 1200.
    m_buyValue = slider->Value() * static_cast<float>(price);
    buyValue->SetText(engine::Format("{0:N0}", m_buyValue));
}

void MessageBuyItemPopup::UpdateQtyLabel()
{
    quantity->SetText(std::to_string(MaterialQuantity()));
    reduceValueButton->SetInteractable(minMaterialCount < MaterialQuantity());
    addValueButton->SetInteractable(MaterialQuantity() != maxMaterialCount);
    UpdateBuyValue();
}

void MessageBuyItemPopup::AddQty(int value)
{
    // The minimum is applied last and wins if the limits conflict. From 9, adding 5 with a maximum
    // of 10 gives 10.
    _materialQuantity = std::max(std::min(_materialQuantity + value, maxMaterialCount), minMaterialCount);
    slider->SetValue(static_cast<float>(MaterialQuantity()), false);
    UpdateQtyLabel();
}

void MessageBuyItemPopup::OnSliderChange(float /*value*/)
{
    // The argument is ignored and the slider itself is read; the cast drops any fraction.
    _materialQuantity = static_cast<int>(slider->Value());
    UpdateQtyLabel();
}

void MessageBuyItemPopup::BuyClicked()
{
    // Listeners get the amount before the popup hides.
    onBuy.Raise(static_cast<int>(slider->Value()));
    Hide();
}
