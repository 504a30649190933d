#pragma once

#include "engine/ui/pointer_event.h"
#include "game/core/popups/popup_box.h"

#include <string>
#include <utility>
#include <vector>

namespace engine::ui {
class Text;
}

/// A text tooltip; a tap anywhere on it closes it.
class MessageTooltipPopup : public PopupBox {
public:
    static constexpr const char* templateName = "MessageTooltipPopup";

    engine::Ref<engine::ui::Text> descriptionLabel;

    static MessageTooltipPopup& NewInstance();
    /// A tooltip showing `description`, not yet shown.
    static MessageTooltipPopup& Create(std::string description);
};

/// Opens a tooltip when its control is pressed. The text is `displayFormat` (or the translation of
/// `locKey`) with the values of `displayParam` as {0}, {1}, ... in their order.
class MessageTooltipButton : public engine::Component, public engine::ui::PointerDownHandler {
public:
    bool useLocalization = false;
    std::string displayFormat;
    std::string locKey;
    std::vector<std::pair<std::string, std::string>> displayParam;

    bool notUseLocalization() const { return !useLocalization; }
    /// The text the tooltip will show.
    std::string Text() const;
    void OnPointerDown(engine::ui::PointerEventData& data) override;
};
