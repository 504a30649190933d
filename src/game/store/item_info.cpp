/*
 * Writes the texts, pictures and visibility of one store row, skipping whichever widgets the
 * template left unset. SetInfo and SetTrainingCenterInfo both go through SetPrice but treat a zero
 * price differently.
 */
#include "game/store/item_info.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

void ItemInfo::Awake()
{
    if (!purchaseButton)
        purchaseButton = Node().Get<engine::ui::Button>();
}

bool ItemInfo::IsBannerActive() const
{
    const engine::Node* banner = firstPurchaseBanner.Get();
    return banner != nullptr && banner->ActiveSelf();
}

void ItemInfo::SetInfo(const std::string& title, const std::string& description, const std::string& price,
                       const std::optional<engine::render::Sprite>& currencyIcon)
{
    SetTitle(title);
    SetDescription(description);
    SetPrice(price == "0" ? std::string() : price);
    auto* icon = itemCurrency.Get();
    if (icon == nullptr)
        return;
    // Reads the label back, so it must come after SetPrice. A price of "FREE" hides the icon,
    // while "0" has already become empty text and leaves a supplied icon as it was.
    const bool free = itemPrice && itemPrice->GetText() == "FREE";
    if (!currencyIcon || free)
        icon->Node().SetActive(false);
    if (currencyIcon)
        icon->SetSprite(*currencyIcon);
    else
        icon->ClearSprite();
}

void ItemInfo::SetTrainingCenterInfo(const std::string& price)
{
    // Here "0" is not blanked as in SetInfo: the hidden label still receives "0" or "FREE", so
    // code reading its text finds the price.
    if ((price == "0" || price == "FREE") && itemPrice)
        itemPrice->Node().SetActive(false);
    SetPrice(price);
}

void ItemInfo::SetTitle(const std::string& title)
{
    if (auto* text = itemTitle.Get())
        text->SetText(title);
}

void ItemInfo::SetDescription(const std::string& description)
{
    if (auto* text = itemDesc.Get())
        text->SetText(description);
}

void ItemInfo::SetPrice(const std::string& price)
{
    if (auto* text = itemPrice.Get())
        text->SetText(price);
}

void ItemInfo::SetItemSprite(const engine::render::Sprite& sprite)
{
    if (auto* image = itemImage.Get())
        image->SetSprite(sprite);
}

void ItemInfo::ToggleFirstPurchaseBanner(bool shown)
{
    if (auto* banner = firstPurchaseBanner.Get())
        banner->SetActive(shown);
}

void ItemInfo::TurnOffBuyButtonColor()
{
    // Only the tint changes; purchaseButton is left alone, so this does not by itself stop clicks.
    if (auto* image = buttonImage.Get())
        image->SetColor(engine::Color{0.5f, 0.5f, 0.5f, 1});
}
