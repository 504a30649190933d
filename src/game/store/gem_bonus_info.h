#pragma once

#include "engine/scene/component.h"

#include <string>

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

/// The shop's button of a gem product that shows a first-purchase bonus: its price and whether the bonus can
/// still be bought, with a sparkle while it can.
class GemBonusInfo : public engine::Component {
public:
    engine::Ref<engine::ui::Button> purchaseButton;
    engine::Ref<engine::ui::Text> itemPriceText;
    engine::Ref<engine::Node> portraitParticle;

    void SetItemPrice(const std::string& price);
    /// Greys the button out (false) or lets it be bought, and hides or shows the sparkle with it.
    void SetBuyButton(bool active);
    bool IsButtonActive() const;
};
