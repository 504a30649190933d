/*
 * Opens a pooled text tooltip when its button is pressed. The button builds the text anew on each
 * press, so changed parameters show up the next time, and Create leaves the popup unshown until
 * the handler calls Show.
 */
#include "game/core/popups/message_tooltip_popup.h"

#include "engine/text/localization.h"
#include "engine/ui/text.h"

MessageTooltipPopup& MessageTooltipPopup::NewInstance()
{
    return TakeInstance<MessageTooltipPopup>(templateName);
}

MessageTooltipPopup& MessageTooltipPopup::Create(std::string description)
{
    MessageTooltipPopup& popup = NewInstance();
    popup.descriptionLabel->SetText(std::move(description));
    return popup;
}

std::string MessageTooltipButton::Text() const
{
    const std::string format = useLocalization ? engine::Localizer().Get(locKey) : displayFormat;
    std::vector<std::string> values;
    values.reserve(displayParam.size());
    // Only the order counts: the keys are ignored, so the second pair fills {1} whatever its key.
    for (const auto& [key, value] : displayParam)
        values.push_back(value);
    return engine::Localization::FormatText(format, values);
}

void MessageTooltipButton::OnPointerDown(engine::ui::PointerEventData& /*data*/)
{
    MessageTooltipPopup::Create(Text()).Show();
}
