#pragma once

#include "engine/scene/component.h"

namespace engine::ui {

class RectTransform;

/// The sizes a layout works with along one axis.
struct LayoutSizes {
    float min = 0;
    float preferred = 0;
    /// Share of the space left over once every child has its preferred size.
    float flexible = 0;
};

/// Computes the sizes of its own node for the layout above (layout groups).
class LayoutSource {
public:
    virtual ~LayoutSource() = default;
    /// Called children first, x before y.
    virtual void CalculateLayoutInput(int axis) = 0;
    virtual LayoutSizes LayoutInput(int axis) const = 0;
};

/// Sets rectangles: of its children (layout groups) or of its own node (fitters).
class LayoutController {
public:
    virtual ~LayoutController() = default;
    /// Called parents first, x before y.
    virtual void SetLayout(int axis) = 0;
};

/// Overrides the sizes a layout sees for this node; values below zero leave them alone.
class LayoutElement : public Component {
public:
    bool IgnoreLayout() const { return ignoreLayout; }
    void SetIgnoreLayout(bool value);
    float MinWidth() const { return minSize[0]; }
    float MinHeight() const { return minSize[1]; }
    float PreferredWidth() const { return preferredSize[0]; }
    float PreferredHeight() const { return preferredSize[1]; }
    float FlexibleWidth() const { return flexibleSize[0]; }
    float FlexibleHeight() const { return flexibleSize[1]; }
    void SetMinWidth(float v) { Set(minSize[0], v); }
    void SetMinHeight(float v) { Set(minSize[1], v); }
    void SetPreferredWidth(float v) { Set(preferredSize[0], v); }
    void SetPreferredHeight(float v) { Set(preferredSize[1], v); }
    void SetFlexibleWidth(float v) { Set(flexibleSize[0], v); }
    void SetFlexibleHeight(float v) { Set(flexibleSize[1], v); }
    /// Caps the preferred height, whoever computes it, so a long text stays within a box and shrinks.
    void SetMaxPreferredHeight(float v) { Set(maxPreferredSize[1], v); }

    float Min(int axis) const { return minSize[axis]; }
    float Preferred(int axis) const { return preferredSize[axis]; }
    float Flexible(int axis) const { return flexibleSize[axis]; }
    float MaxPreferred(int axis) const { return maxPreferredSize[axis]; }

protected:
    void OnEnable() override { Changed(); }
    void OnDisable() override { Changed(); }

private:
    void Set(float& field, float v);
    void Changed();

    bool ignoreLayout = false;
    float minSize[2]{-1, -1};
    float preferredSize[2]{-1, -1};
    float flexibleSize[2]{-1, -1};
    float maxPreferredSize[2]{-1, -1};
};

/// The sizes of a node for the layout above it: what its layout group computed, its graphic's
/// preferred size, then its LayoutElement's overrides.
LayoutSizes LayoutSizesOf(const RectTransform& rect, int axis);
/// Whether layouts skip this node.
bool IgnoresLayout(const RectTransform& rect);

} // namespace engine::ui
