#pragma once

#include "engine/device/screen.h"
#include "engine/scene/component.h"
#include "engine/scene/trackable.h"

#include <optional>
#include <string>

namespace engine::ui {
class RectTransform;
class Text;
} // namespace engine::ui

namespace KTR::Tutorials {

/// The menu tutorial's hint: a box of text above the mask, beside the element it points at (above it
/// when the element is in the lower part of the screen, below it otherwise), with the button that
/// skips the tour. It lives on the director object, so it goes with the tutorial.
class MenuTutorialHint : public engine::Component {
public:
    engine::Ref<engine::ui::RectTransform> panel;
    engine::Ref<engine::ui::Text> text;
    /// Space between the box and the element, in canvas units.
    float gap = 64;

    /// The director's hint, or nullptr while no tutorial shows one.
    static MenuTutorialHint* Current();

    /// Shows `message` beside `target` (screen pixels, y up), or at the middle of the screen without one.
    void Show(const std::string& message, std::optional<engine::Rect> target);
    void Hide();
    bool IsShown() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace KTR::Tutorials
