#pragma once

#include "engine/scene/component.h"

#include <string>

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

namespace Brelvik::Tavorin {

class UiTransitionable;

/// A toast: fades in over a parent, stays `duration` seconds, fades out and destroys itself.
/// At most one exists; a new one replaces the old at once.
class NotificationText : public engine::Component {
public:
    static constexpr const char* templateName = "NotificationText";

    engine::Ref<UiTransitionable> uiTransitionable;
    engine::Ref<engine::ui::Image> underlay;
    engine::Ref<engine::ui::Text> textDisplay;
    float duration = 4;

    /// The toast now shown; empty once it is gone.
    static engine::Ref<NotificationText> Instance();
    static NotificationText& Display(engine::Node& target, std::string message);

    std::string Message() const;
    void SetMessage(std::string value);
    void Hide();
    /// Bound by the template to the fade's end: after a fade in the toast waits, after a fade out
    /// it is destroyed.
    void OnTransitionFinish(bool isShown);

protected:
    void OnEnable() override;

private:
    engine::Routine Appear();
    engine::Routine Stay();

    engine::RoutineSlot stay;
};

} // namespace Brelvik::Tavorin
