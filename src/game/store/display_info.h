#pragma once

#include "engine/events/multicast.h"
#include "engine/render/draw_list.h"
#include "engine/scene/component.h"
#include "engine/scene/statics.h"

#include <string>

namespace engine::ui {
class Button;
class Image;
class RectTransform;
class Text;
} // namespace engine::ui

/// The header of one store's section: its title and banner, the purchase limit of its offers and the button
/// that opens the drop rates of its store.
class DisplayInfo : public engine::Component {
public:
    /// Raised by a drop-rate click with the button's rectangle and the store name; the recruitment panel
    /// listens while it lives, so a click with no panel does nothing.
    inline static engine::Static<engine::Event<engine::ui::RectTransform&, const std::string&>> OnShowProbability;

    engine::Ref<engine::ui::Text> itemTitle;
    engine::Ref<engine::ui::Image> shopImage;
    engine::Ref<engine::ui::Button> probabilityUIButton;
    engine::Ref<engine::Node> limitContainer;
    engine::Ref<engine::ui::Text> timeType;
    engine::Ref<engine::ui::Text> currentPurchaseCount;
    engine::Ref<engine::ui::Text> limitCount;
    /// The store whose drop rates the button opens.
    std::string shopName;

    /// Sets the title and the store name with it.
    void SetTitle(const std::string& title);
    /// Sets the store name only; the title keeps the template's text.
    void SetShopName(const std::string& name) { shopName = name; }
    void SetShopImage(const engine::render::Sprite& sprite);
    void SetActiveProbabilityButton(bool shown);
    /// Shows the limit area with the period, the purchases made in it and the purchases allowed.
    void SetLimitPurchase(const std::string& period, const std::string& current, const std::string& limit);
    void ShowProbabilityChance();

protected:
    void Awake() override;
    void OnDestroy() override;
};
