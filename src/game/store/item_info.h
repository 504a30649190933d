#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

#include <optional>
#include <string>

namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui

/// One store item's row or buy button: title, description, price with its currency icon, picture and the
/// button that buys it. It only shows what a panel gives it; a row is a fresh copy of its template, so
/// nothing hidden here is shown again.
class ItemInfo : public engine::Component {
public:
    engine::Ref<engine::ui::Text> itemTitle;
    engine::Ref<engine::ui::Text> itemDesc;
    engine::Ref<engine::ui::Text> itemPrice;
    engine::Ref<engine::ui::Image> itemImage;
    engine::Ref<engine::ui::Image> itemCurrency;
    engine::Ref<engine::Node> firstPurchaseBanner;
    engine::Ref<engine::ui::Image> buttonImage;
    /// The button on the row's own object; taken when the row wakes unless the template set one.
    engine::Ref<engine::ui::Button> purchaseButton;

    bool IsBannerActive() const;

    /// A price "0" shows as empty text; the icon hides when there is none or the price reads "FREE".
    void SetInfo(const std::string& title, const std::string& description, const std::string& price,
                 const std::optional<engine::render::Sprite>& currencyIcon);
    /// A buy button's price: the label hides for "0" and "FREE" and takes the text all the same.
    void SetTrainingCenterInfo(const std::string& price);
    void SetTitle(const std::string& title);
    void SetDescription(const std::string& description);
    void SetPrice(const std::string& price);
    void SetItemSprite(const engine::render::Sprite& sprite);
    void ToggleFirstPurchaseBanner(bool shown);
    /// Greys the buy button's picture out.
    void TurnOffBuyButtonColor();

protected:
    void Awake() override;
};
