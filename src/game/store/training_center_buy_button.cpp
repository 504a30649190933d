/*
 * Initialize dresses the button for its offer, using the animator that Awake found on the same
 * node, if any.
 */
#include "game/store/training_center_buy_button.h"

#include "engine/animation/animator.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"

void TrainingCenterBuyButton::Awake()
{
    if (auto* animator = Node().Get<engine::anim::Animator>())
        btnFX = engine::Ref<engine::anim::Animator>(animator);
}

void TrainingCenterBuyButton::Initialize(bool isPremium)
{
    if (buttonImage) {
        const auto& sprite = isPremium ? premiumButtonSprite : normalButtonSprite;
        // A sprite without a texture leaves the picture already on the button in place.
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
