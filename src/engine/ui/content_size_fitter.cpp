/*
 * Sizes a rectangle from its content or by an aspect ratio. Changing a setting only marks the
 * rectangle for a layout rebuild; SetLayout then does the sizing for one axis, 0 for width and 1
 * for height.
 */
#include "engine/ui/content_size_fitter.h"

#include "engine/scene/node.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>

namespace engine::ui {

void ContentSizeFitter::Set(int axis, Fit value)
{
    if (fit[axis] == value)
        return;
    fit[axis] = value;
    SetDirty();
}

void ContentSizeFitter::SetDirty()
{
    if (auto* rt = Node().Get<RectTransform>())
        LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

void ContentSizeFitter::SetLayout(int axis)
{
    if (fit[axis] == Fit::Unconstrained)
        return;
    RectTransform& rt = RectOf(Node());
    const LayoutSizes s = LayoutSizesOf(rt, axis);
    rt.SetSizeOnAxis(axis, fit[axis] == Fit::MinSize ? s.min : s.preferred);
}

void AspectRatioFitter::SetAspectMode(Mode value)
{
    mode = value;
    SetDirty();
}

void AspectRatioFitter::SetAspectRatio(float value)
{
    // Zero and negative ratios are raised to 0.001, because SetLayout divides by the ratio.
    ratio = std::max(value, 0.001f);
    SetDirty();
}

void AspectRatioFitter::SetDirty()
{
    if (auto* rt = Node().Get<RectTransform>())
        LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

void AspectRatioFitter::SetLayout(int axis)
{
    RectTransform& rt = RectOf(Node());
    switch (mode) {
    case Mode::None:
        return;
    case Mode::WidthControlsHeight:
        if (axis == 1)
            rt.SetSizeOnAxis(1, rt.Size().x / ratio);
        return;
    case Mode::HeightControlsWidth:
        if (axis == 0)
            rt.SetSizeOnAxis(0, rt.Size().y * ratio);
        return;
    case Mode::FitInParent:
    case Mode::EnvelopeParent: {
        // The axis 0 call sets both dimensions, so the other has nothing left to do.
        if (axis != 0)
            return;
        const RectTransform* parent = rt.ParentRect();
        if (!parent)
            return;
        const glm::vec2 p = parent->Size();
        glm::vec2 size{p.x, p.x / ratio};
        const bool tooTall = size.y > p.y;
        // Starts from the parent's full width and switches to its full height when the mode needs
        // it. In a 200 by 100 parent at ratio 1 the first try is 200 by 200: fitting switches to
        // 100 by 100, enveloping keeps it.
        if (tooTall == (mode == Mode::FitInParent))
            size = {p.y * ratio, p.y};
        rt.SetAnchors({0, 0}, {1, 1});
        rt.SetAnchoredPosition({0, 0});
        // With anchors stretched over the parent, the size delta is the difference from the
        // parent's size: -100 makes 200 into 100.
        rt.SetSizeDelta(size - p);
        return;
    }
    }
}

} // namespace engine::ui
