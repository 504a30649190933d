#pragma once

#include "engine/scene/component.h"
#include "engine/ui/layout_element.h"

namespace engine::ui {

/// Sizes its own rectangle to its content: the layout group or graphic on the same node.
class ContentSizeFitter : public Component, public LayoutController {
public:
    enum class Fit { Unconstrained, MinSize, PreferredSize };

    Fit HorizontalFit() const { return fit[0]; }
    Fit VerticalFit() const { return fit[1]; }
    void SetHorizontalFit(Fit value) { Set(0, value); }
    void SetVerticalFit(Fit value) { Set(1, value); }

    void SetLayout(int axis) override;

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    void Set(int axis, Fit value);
    void SetDirty();

    Fit fit[2]{Fit::Unconstrained, Fit::Unconstrained};
};

/// Keeps its rectangle at an aspect ratio (width / height).
class AspectRatioFitter : public Component, public LayoutController {
public:
    enum class Mode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

    Mode AspectMode() const { return mode; }
    void SetAspectMode(Mode value);
    float AspectRatio() const { return ratio; }
    void SetAspectRatio(float value);

    void SetLayout(int axis) override;

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    void SetDirty();

    Mode mode = Mode::None;
    float ratio = 1;
};

} // namespace engine::ui
