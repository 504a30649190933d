#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include <string>

namespace engine::ui {
class Button;
class Image;
class RectTransform;
class Text;
} // namespace engine::ui

/// A featured banner of the recruitment panel: a press opens the hero viewer on the banner's featured heroes.
class RecruitBanner : public engine::Component {
public:
    engine::Ref<engine::ui::Button> recruitButton;
};

/// The header of one recruitment store: its name, picture, purchase limit and drop-rate button, and the
/// "ButtonPanel" its buy buttons go under. A featured banner carries one too, without buy buttons.
class RecruitDisplay : public engine::Component {
public:
    engine::Ref<engine::ui::Text> titleLabel;
    engine::Ref<engine::ui::Image> shopPicture;
    engine::Ref<engine::Node> limitGroup;
    engine::Ref<engine::ui::Text> limitLabel;
    engine::Ref<engine::ui::Button> rateButton;
    engine::Ref<engine::Node> buttonPanel;
    std::string shopName;

    void SetShopName(const std::string& name);
    void SetTitle(const std::string& title);
    void SetShopPicture(const engine::render::Sprite& sprite);
    void ShowRateButton(bool shown);
    /// "Daily 0/1": the limit's period and the tally against its maximum.
    void SetLimitPurchase(const std::string& type, const std::string& current, const std::string& max);

protected:
    void Awake() override;
};
