/*
 * Gathers the sizes that a layout sees for one node and marks the layout for rebuilding when an
 * override changes. LayoutSizesOf merges what the node's active components report, then lets a
 * LayoutElement replace single values.
 */
#include "engine/ui/layout_element.h"

#include "engine/scene/node.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>

namespace engine::ui {

void LayoutElement::SetIgnoreLayout(bool value)
{
    if (ignoreLayout == value)
        return;
    ignoreLayout = value;
    Changed();
}

void LayoutElement::Set(float& field, float v)
{
    // Setting the same value again is ignored, which spares a rebuild.
    if (field == v)
        return;
    field = v;
    Changed();
}

void LayoutElement::Changed()
{
    if (auto* rt = Node().Get<RectTransform>())
        LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

LayoutSizes LayoutSizesOf(const RectTransform& rect, int axis)
{
    LayoutSizes out;
    const LayoutElement* element = nullptr;
    for (const auto& c : rect.Node().Components()) {
        if (!c->IsActiveAndEnabled())
            continue;
        // Sources and graphics combine by the largest value. A component that is both counts only
        // as a source, and of several active LayoutElements the last one wins.
        if (const auto* source = dynamic_cast<const LayoutSource*>(c.get())) {
            const LayoutSizes s = source->LayoutInput(axis);
            out.min = std::max(out.min, s.min);
            out.preferred = std::max(out.preferred, s.preferred);
            out.flexible = std::max(out.flexible, s.flexible);
        } else if (const auto* graphic = dynamic_cast<const Graphic*>(c.get())) {
            const float p = axis == 0 ? graphic->PreferredWidth() : graphic->PreferredHeight();
            out.preferred = std::max(out.preferred, p);
        } else if (const auto* e = dynamic_cast<const LayoutElement*>(c.get())) {
            element = e;
        }
    }
    if (element) {
        if (element->Min(axis) >= 0)
            out.min = element->Min(axis);
        if (element->Preferred(axis) >= 0)
            out.preferred = element->Preferred(axis);
        if (element->Flexible(axis) >= 0)
            out.flexible = element->Flexible(axis);
        // The cap comes after the preferred override so that it limits that too, but the minimum
        // still wins below: minimum 50 with cap 30 gives 50.
        if (element->MaxPreferred(axis) >= 0)
            out.preferred = std::min(out.preferred, element->MaxPreferred(axis));
    }
    out.preferred = std::max(out.min, out.preferred);
    return out;
}

bool IgnoresLayout(const RectTransform& rect)
{
    const auto* e = rect.Node().Get<LayoutElement>();
    return e && e->IsActiveAndEnabled() && e->IgnoreLayout();
}

} // namespace engine::ui
