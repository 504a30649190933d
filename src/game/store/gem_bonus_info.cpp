/*
 * Writes a gem product's price and switches its buy button and sparkle together, skipping any of
 * the three scene references that is unset.
 */
#include "game/store/gem_bonus_info.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

void GemBonusInfo::SetItemPrice(const std::string& price)
{
    if (auto* text = itemPriceText.Get())
        text->SetText(price);
}

void GemBonusInfo::SetBuyButton(bool active)
{
    if (auto* button = purchaseButton.Get())
        button->SetInteractable(active);
    if (auto* particle = portraitParticle.Get())
        particle->SetActive(active);
}

// A missing button counts as inactive.
bool GemBonusInfo::IsButtonActive() const
{
    const auto* button = purchaseButton.Get();
    return button != nullptr && button->Interactable();
}
