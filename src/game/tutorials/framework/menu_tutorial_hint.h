#pragma once

#include "engine/device/screen.h"
#include "engine/scene/component.h"
#include "engine/scene/trackable.h"
#include "game/tutorials/framework/stencil_parameter.h"

#include <optional>
#include <string>

namespace engine::ui {
class RectTransform;
class Text;
} // namespace engine::ui

namespace KTR::Tutorials {

/// The menu tutorial's hint: a box of text above the mask, beside the element it points at (above it
/// when the element is in the lower part of the screen, below it otherwise, and always within the
/// screen), with the button that skips the tour. It follows the element while it settles into its
/// place. It lives on the director object, so it goes with the tutorial.
class MenuTutorialHint : public engine::Component {
public:
    engine::Ref<engine::ui::RectTransform> panel;
    engine::Ref<engine::ui::Text> text;
    /// Space between the box and the element, in canvas units.
    float gap = 64;
    /// Space the box keeps from the screen's top and bottom, in canvas units.
    float margin = 40;

    /// The director's hint, or nullptr while no tutorial shows one.
    static MenuTutorialHint* Current();

    /// Shows `message` beside the item `target` names, or at the middle of the screen without one.
    void Show(const std::string& message, StencilParameterPtr target);
    void Hide();
    bool IsShown() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    std::optional<engine::Rect> TargetRect() const;
    /// Places the box beside where the target stands now (screen pixels, y up).
    void PlaceBeside(std::optional<engine::Rect> where);

    /// Fetched each frame: a page may build its elements anew after the hint is shown.
    StencilParameterPtr target;
};

} // namespace KTR::Tutorials
