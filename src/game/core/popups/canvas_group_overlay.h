#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace engine::ui {
class CanvasGroup;
class Image;
} // namespace engine::ui

/// A colour overlay over a group of controls, switched after a delay. While active the covered
/// group takes no input; inactive, it is usable again.
class CanvasGroupOverlay : public engine::Component {
public:
    enum class CanvasGroupOverlayState { Active = 0, Inactive = 1 };

    engine::Ref<engine::ui::CanvasGroup> _cg;
    engine::Ref<engine::ui::Image> _overlayImage;
    engine::Color enabledColor{0, 0, 0, 1};
    engine::Color disabeldColor{0, 0, 0, 0};

    CanvasGroupOverlayState State() const { return _state; }
    /// Each call waits on its own; with overlapping delays the one that ends last wins.
    void Enable(float delay);
    void Disable(float delay);

private:
    engine::Routine SwitchAfter(float delay, CanvasGroupOverlayState state);
    void Apply(CanvasGroupOverlayState state);

    CanvasGroupOverlayState _state = CanvasGroupOverlayState::Inactive;
};
