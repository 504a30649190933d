/*
 * Queues the roots of layouts that need redoing and rebuilds them together. A mark climbs to the
 * outermost group and is stored once. A rebuild then runs per axis: sizes are gathered from the
 * leaves up, then handed out from the root down. All calls share one static state, whose
 * rebuilding flag makes marks raised while laying out be ignored.
 */
#include "engine/ui/layout_rebuilder.h"

#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <vector>

namespace engine::ui {
namespace {

struct State {
    std::vector<Ref<RectTransform>> dirty;
    int rebuilds = 0;
    bool rebuilding = false;
};
Static<State> state;

template <class T> bool HasLive(const Node& node)
{
    return std::ranges::any_of(node.Components(), [](const auto& c) {
        return c->IsActiveAndEnabled() && !c->Destroying() && dynamic_cast<const T*>(c.get());
    });
}

// The two roles may sit on different components of the node; a node with a controller alone ends
// the climb in MarkLayoutForRebuild.
bool IsLayoutGroup(const Node& node)
{
    return HasLive<LayoutSource>(node) && HasLive<LayoutController>(node);
}

void CalculateInput(const Node& node, int axis)
{
    if (!node.ActiveInHierarchy())
        return;
    // Children first, so a source that reads its children finds this pass's values.
    for (const auto& child : node.Children())
        CalculateInput(*child, axis);
    for (const auto& c : node.Components())
        if (auto* source = dynamic_cast<LayoutSource*>(c.get()); source && c->IsActiveAndEnabled())
            source->CalculateLayoutInput(axis);
}

// Fitters of a node size it before its group places the children in the new size.
void SetLayout(const Node& node, int axis)
{
    if (!node.ActiveInHierarchy())
        return;
    // Pass 0 runs controllers that are not also sources, pass 1 those that are both.
    for (int pass = 0; pass < 2; ++pass)
        for (const auto& c : node.Components())
            if (auto* controller = dynamic_cast<LayoutController*>(c.get()); controller && c->IsActiveAndEnabled())
                if ((dynamic_cast<LayoutSource*>(c.get()) != nullptr) == (pass == 1))
                    controller->SetLayout(axis);
    for (const auto& child : node.Children())
        SetLayout(*child, axis);
}

void Rebuild(RectTransform& root)
{
    State& s = *state;
    s.rebuilding = true;
    ++s.rebuilds;
    Guarded([&] { return root.Describe(); },
            [&] {
                // Axis 0 finishes completely before axis 1 starts, so a height can depend on the
                // final width.
                for (int axis = 0; axis < 2; ++axis) {
                    CalculateInput(root.Node(), axis);
                    SetLayout(root.Node(), axis);
                }
            });
    s.rebuilding = false;
}

} // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect)
{
    State& s = *state;
    if (s.rebuilding || rect.Node().Destroying())
        return;
    RectTransform* root = &rect;
    while (RectTransform* parent = root->ParentRect()) {
        if (!parent->Node().ActiveInHierarchy() || !IsLayoutGroup(parent->Node()))
            break;
        root = parent;
    }
    // Nothing above lays this rectangle out and nothing on it does either.
    if (root == &rect && !HasLive<LayoutController>(rect.Node()))
        return;
    if (std::ranges::none_of(s.dirty, [&](const Ref<RectTransform>& r) { return r.Same(root); }))
        s.dirty.emplace_back(root);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect)
{
    Rebuild(rect);
}

void LayoutRebuilder::RebuildDirty()
{
    State& s = *state;
    // Rebuilding may size a rectangle that marks another root; those wait for the next frame.
    auto dirty = std::move(s.dirty);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    s.dirty.clear();
    // Parents before children, so a nested root sees its final size.
    auto depth = [](const Ref<RectTransform>& r) {
        int d = 0;
        for (const Node* n = r->Node().Parent(); n; n = n->Parent())
            ++d;
        return d;
    };
    // Must come before the sort, because depth dereferences each entry.
    std::erase_if(dirty, [](const Ref<RectTransform>& r) { return !r || !r->Node().ActiveInHierarchy(); });
    std::ranges::stable_sort(dirty, {}, depth);
    for (const auto& r : dirty)
        if (RectTransform* rt = r.Get())
            Rebuild(*rt);
}

int LayoutRebuilder::RebuildCount()
{
    return state->rebuilds;
}

} // namespace engine::ui
