#pragma once

#include "engine/scene/component.h"

/// Scales its node down, evenly, so that content `contentWidth` wide (plus `margin` on each side)
/// fits the width of its parent's rect; never scales up. Follows the parent's width as the screen
/// changes.
class FitToWidth : public engine::Component {
public:
    float contentWidth = 0;
    float margin = 0;

    /// The scale for a parent `parentWidth` wide: 1 when the content fits.
    float ScaleFor(float parentWidth) const;

protected:
    void Update() override;
};
