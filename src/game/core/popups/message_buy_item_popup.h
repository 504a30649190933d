/*
 * Declares a purchase popup whose amount is kept within limits set for each sale. CreateAndShow
 * sets price, limits and listener together; after that the input handlers change the amount and
 * refresh the display.
 */
#pragma once

#include "engine/render/draw_list.h"
#include "game/core/popups/popup_box.h"

#include <functional>
#include <optional>
#include <string>

namespace engine::ui {
class Button;
class Image;
class Slider;
class Text;
} // namespace engine::ui

/// Asks how many of an item to buy, with a slider and plus and minus buttons, and shows the total.
class MessageBuyItemPopup : public PopupBox {
public:
    static constexpr const char* templateName = "MessageBuyItemPopup";

    engine::Ref<engine::ui::Image> buyIcon;
    engine::Ref<engine::ui::Text> buyValue;
    engine::Ref<engine::ui::Image> iconSprite;
    engine::Ref<engine::ui::Slider> slider;
    engine::Ref<engine::ui::Text> quantity;
    // Each is disabled when the amount reaches its limit.
    engine::Ref<engine::ui::Button> addValueButton, reduceValueButton;
    engine::Ref<engine::ui::Text> name;
    engine::Ref<engine::ui::Text> maxValue;
    // Price of a single item; the total multiplies it by the slider value.
    int price = 0;
    /// The chosen quantity, when Buy is pressed.
    engine::Event<int> onBuy;
    // Both limits are inclusive, and CreateAndShow replaces these defaults.
    int minMaterialCount = 1;
    int maxMaterialCount = 10;

    static MessageBuyItemPopup& NewInstance();
    static MessageBuyItemPopup& CreateAndShow(int price, const std::optional<engine::render::Sprite>& sprite,
                                              std::function<void(int)> onBuy, int minPurchase, int maxPurchase,
                                              std::string itemName);

    // The amount held within the limits, even if the stored one lies outside.
    int MaterialQuantity() const;
    float BuyValue() const { return m_buyValue; }
    void UpdateBuyValue();
    void UpdateQtyLabel();
    // Takes a negative value to reduce the amount.
    void AddQty(int value);
    void OnSliderChange(float value);
    void BuyClicked();

private:
    int _materialQuantity = 0;
    // Last computed total, refreshed by UpdateBuyValue.
    float m_buyValue = 0;
};
