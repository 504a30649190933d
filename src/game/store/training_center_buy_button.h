#pragma once

#include "engine/animation/animator.h"
#include "engine/render/draw_list.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include <string>

namespace engine::anim {
class Animator;
}
namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui

/// The look of a buy button of the recruitment, pack and gacha-shop panels: an ordinary or a premium
/// background, the premium shine and its animation, and the offer's title, price and currency icon.
class TrainingCenterBuyButton : public engine::Component {
public:
    engine::Ref<engine::ui::Image> buttonImage;
    engine::render::Sprite normalButtonSprite;
    engine::render::Sprite premiumButtonSprite;
    engine::Ref<engine::Node> buttonShine;
    /// Taken from the button's own object when the component is created; may be absent.
    engine::Ref<engine::anim::Animator> btnFX;

    engine::Ref<engine::ui::Button> purchaseButton;
    engine::Ref<engine::ui::Text> titleLabel;
    engine::Ref<engine::ui::Text> descriptionLabel;
    engine::Ref<engine::ui::Text> priceLabel;
    engine::Ref<engine::ui::Image> currencyIcon;

    void Initialize(bool isPremium);
    void SetTitle(const std::string& title);
    /// The display name over the description, with no currency icon.
    void SetInfo(const std::string& displayName, const std::string& description, const std::string& price);
    /// Shows the price with the icon of its currency; the label hides for "0" and "FREE".
    void SetTrainingCenterInfo(const std::string& price, const engine::render::Sprite* icon);
    /// Whether the offer can be pressed; a spent limit greys it out.
    void SetInteractable(bool value);

protected:
    void Awake() override;
};
