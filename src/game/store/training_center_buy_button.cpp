#include "game/store/training_center_buy_button.h"

#include "engine/animation/animator.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

void TrainingCenterBuyButton::Awake()
{
    if (auto* animator = Node().Get<engine::anim::Animator>())
        btnFX = engine::Ref<engine::anim::Animator>(animator);
}

void TrainingCenterBuyButton::Initialize(bool isPremium)
{
    if (buttonImage) {
        const auto& sprite = isPremium ? premiumButtonSprite : normalButtonSprite;
        if (sprite.texture)
            buttonImage->SetSprite(sprite);
    }
    if (buttonShine)
        buttonShine->SetActive(isPremium);
    if (!btnFX)
        return;
    if (isPremium) {
        btnFX->SetEnabled(true);
    } else {
        btnFX->Destroy();
        btnFX = {};
    }
}

void TrainingCenterBuyButton::SetTitle(const std::string& title)
{
    if (titleLabel)
        titleLabel->SetText(title);
    if (descriptionLabel)
        descriptionLabel->Node().SetActive(false);
}

void TrainingCenterBuyButton::SetInfo(const std::string& displayName, const std::string& description,
                                      const std::string& price)
{
    if (titleLabel)
        titleLabel->SetText(displayName);
    if (descriptionLabel) {
        descriptionLabel->Node().SetActive(true);
        descriptionLabel->SetText(description);
    }
    if (priceLabel)
        priceLabel->SetText(price);
    if (currencyIcon)
        currencyIcon->Node().SetActive(false);
}

void TrainingCenterBuyButton::SetTrainingCenterInfo(const std::string& price, const engine::render::Sprite* icon)
{
    const bool free = price == "0" || price == "FREE";
    if (priceLabel) {
        priceLabel->Node().SetActive(!free);
        priceLabel->SetText(price);
    }
    if (currencyIcon) {
        currencyIcon->Node().SetActive(icon != nullptr && !free);
        if (icon)
            currencyIcon->SetSprite(*icon);
    }
}

void TrainingCenterBuyButton::SetInteractable(bool value)
{
    if (purchaseButton)
        purchaseButton->SetInteractable(value);
}
