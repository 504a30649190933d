/*
 * Runs the UI's part of a frame: LateFrame settles sizes and layout, Render draws the layers from
 * back to front, and Raycast searches them from front to back. Drawing and hit testing both walk a
 * flattened copy of a layer's node tree, cached by root and dropped when the tree version changes.
 * The cache records which components a node has, not their state, so active flags, alpha and masks
 * are read anew on every walk.
 */
#include "engine/ui/ui_system.h"

#include "engine/render/frame.h"
#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/scene/tree_version.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <unordered_map>

namespace engine::ui {
namespace {

/// A node of a layer's tree with the parts of it the UI draws and hits, in drawing order; the nodes under it are
/// the entries up to `end`.
struct Entry {
    const Node* node = nullptr;
    const Canvas* canvas = nullptr;
    const CanvasGroup* group = nullptr;
    const RectMask* mask = nullptr;
    std::vector<Graphic*> graphics;
    // Lets a walk skip a subtree in one step. For a root with children A and B, where A has a
    // child A1, the order is root, A, A1, B and the ends are 4, 3, 3, 4.
    std::size_t end = 0;
};

void Collect(const Node& node, std::vector<Entry>& out)
{
    // The position is kept because the recursion below grows the vector and may move its entries;
    // the reference must not be used after that.
    const std::size_t at = out.size();
    Entry& e = out.emplace_back();
    e.node = &node;
    for (const auto& c : node.Components()) {
        Component* p = c.get();
        if (auto* g = dynamic_cast<Graphic*>(p))
            e.graphics.push_back(g);
        else if (!e.canvas)
            if (auto* canvas = dynamic_cast<const Canvas*>(p))
                e.canvas = canvas;
        // The first group and the first mask found on a node count; later ones are ignored.
        if (!e.group)
            if (auto* group = dynamic_cast<const CanvasGroup*>(p))
                e.group = group;
        if (!e.mask)
            if (auto* mask = dynamic_cast<const RectMask*>(p))
                e.mask = mask;
    }
    for (const auto& child : node.Children())
        Collect(*child, out);
    out[at].end = out.size();
}

// Returns the entry after the subtree of `i`.
std::size_t DrawEntry(const std::vector<Entry>& tree, std::size_t i, render::DrawList& list, float alpha,
                      bool isLayerRoot)
{
    const Entry& e = tree[i];
    const Node& node = *e.node;
    if (!node.ActiveInHierarchy())
        return e.end;
    // A nested canvas that sorts itself is drawn as its own layer.
    if (!isLayerRoot && e.canvas && e.canvas->Enabled() && e.canvas->OverrideSorting())
        return e.end;
    // Alpha multiplies down the tree: 0.5 inside 0.5 draws at 0.25. A group that ignores its
    // parents starts again from its own value.
    if (e.group && e.group->Enabled())
        alpha = e.group->IgnoreParentGroups() ? e.group->Alpha() : alpha * e.group->Alpha();
    if (alpha <= 0)
        return e.end;
    const bool clips = e.mask && e.mask->Enabled();
    for (Graphic* graphic : e.graphics)
        if (graphic->IsActiveAndEnabled())
            Guarded([&] { return graphic->Describe(); }, [&] { graphic->Draw(list, alpha); });
    // The clip is pushed after the node's own graphics, so a mask cuts what lies under it and not
    // the node itself. Each push needs its pop before returning.
    if (clips)
        list.PushClip(RectOf(const_cast<Node&>(node)).WorldRect());
    // Each call returns the end of the child's subtree, which is the index of the next sibling.
    for (std::size_t child = i + 1; child < e.end;)
        child = DrawEntry(tree, child, list, alpha, false);
    if (clips)
        list.PopClip();
    return e.end;
}

bool ClippedAway(const Node& node, glm::vec2 point, const Node& layerRoot)
{
    // Starts at the parent to match drawing, where a mask does not cut its own node. The layer's
    // root is tested before the loop stops, and masks above it are not consulted.
    for (const Node* n = node.Parent(); n; n = n->Parent()) {
        if (const auto* m = n->Get<RectMask>(); m && m->Enabled())
            if (!RectOf(const_cast<Node&>(*n)).ContainsWorldPoint(point))
                return true;
        if (n == &layerRoot)
            break;
    }
    return false;
}

// Collects hits in drawing order; the caller reverses them.
std::size_t HitEntry(const std::vector<Entry>& tree, std::size_t i, glm::vec2 point, Canvas& canvas,
                     std::vector<RaycastHit>& hits, bool isLayerRoot)
{
    const Entry& e = tree[i];
    if (!e.node->ActiveInHierarchy())
        return e.end;
    if (!isLayerRoot && e.canvas && e.canvas->Enabled() && e.canvas->OverrideSorting())
        return e.end;
    for (Graphic* graphic : e.graphics)
        if (graphic->IsActiveAndEnabled() && graphic->RaycastTarget() && graphic->HitTest(point))
            hits.push_back({graphic, &canvas});
    for (std::size_t child = i + 1; child < e.end;)
        child = HitEntry(tree, child, point, canvas, hits, false);
    return e.end;
}

} // namespace

struct UISystem::Trees {
    std::uint64_t version = 0;
    std::unordered_map<const Node*, std::vector<Entry>> byRoot;

    const std::vector<Entry>& Of(const Node& root)
    {
        // The tree is collected only when the root is new to the map; later calls in the same
        // version reuse it.
        auto [it, added] = byRoot.try_emplace(&root);
        if (added)
            Collect(root, it->second);
        return it->second;
    }
};

UISystem::Trees& UISystem::TreesNow() const
{
    if (!trees)
        trees = std::make_shared<Trees>();
    if (trees->version != TreeVersion()) {
        // The entries hold raw node and component pointers, so a changed version discards them all
        // instead of updating them in place.
        trees->byRoot.clear();
        trees->version = TreeVersion();
    }
    return *trees;
}

UISystem& UISystem::Of(World& world)
{
    if (auto* s = world.GetSystem<UISystem>())
        return *s;
    render::Frame::Of(world);
    auto& ui = world.AddSystem<UISystem>();
    EventSystem::Of(world);
    return ui;
}

void UISystem::Register(Canvas& canvas)
{
    if (std::ranges::none_of(canvases, [&](const Ref<Canvas>& c) { return c.Same(&canvas); }))
        canvases.emplace_back(&canvas);
}

void UISystem::Unregister(Canvas& canvas)
{
    // Also clears out references to canvases that have died.
    std::erase_if(canvases, [&](const Ref<Canvas>& c) { return c.Same(&canvas) || !c; });
}

void UISystem::AddLateHook(const Trackable* owner, std::function<void()> hook)
{
    lateHooks.push_back({Ref<Trackable>(const_cast<Trackable*>(owner)), std::move(hook)});
}

std::vector<Canvas*> UISystem::Layers() const
{
    std::vector<Canvas*> out;
    for (const auto& r : canvases)
        if (Canvas* c = r.Get(); c && c->IsActiveAndEnabled() && c->IsLayer())
            out.push_back(c);
    // A stable sort keeps registration order among equals: A, B, C with orders 0, 1, 0 come out as
    // A, C, B.
    std::ranges::stable_sort(out, {}, [](const Canvas* c) { return c->LayerOrder(); });
    return out;
}

void UISystem::LateFrame()
{
    const glm::vec2 screen = World::Current().Screen().Size();
    // Canvases take the screen's size first, so the layout pass that follows works from the new
    // rectangles.
    for (Canvas* c : Layers())
        c->FitScreen(screen);
    LayoutRebuilder::RebuildDirty();
    std::erase_if(lateHooks, [](const Hook& h) { return !h.owner; });
    // A hook may add another hook and so reallocate the vector. Indexing survives that, and the
    // copied function stays valid while it runs. A hook added here still runs this frame, and the
    // owner is looked up again because an earlier hook may have destroyed it.
    for (std::size_t i = 0; i < lateHooks.size(); ++i) {
        auto run = lateHooks[i].run;
        Trackable* owner = lateHooks[i].owner.Get();
        if (owner)
            Guarded([&] { return owner->Describe(); }, run);
    }
}

void UISystem::DrawCanvas(const Canvas& canvas, render::DrawList& list) const
{
    const Node& root = canvas.Node();
    float alpha = 1;
    // A nested layer is walked from its own root, so the alpha of the groups above must be brought
    // in here. Asking the parent leaves out the canvas's own group, which DrawEntry applies
    // itself.
    if (!canvas.IsRoot())
        alpha = GroupStateOf(*root.Parent()).alpha;
    DrawEntry(TreesNow().Of(root), 0, list, alpha, true);
}

void UISystem::Render()
{
    World& world = World::Current();
    render::Frame& frame = render::Frame::Of(world);
    const auto layers = Layers();
    // Nothing below the topmost layer that covers the screen shows.
    auto first = layers.begin();
    // The last match wins: if A and B of A, B, C both hide what is below, drawing starts at B.
    // With no match it starts at the bottom layer.
    for (auto it = layers.begin(); it != layers.end(); ++it)
        if ((*it)->HidesBelow())
            first = it;
    for (auto it = first; it != layers.end(); ++it)
        DrawCanvas(**it, frame.Add((*it)->LayerOrder()));
}

std::vector<RaycastHit> UISystem::Raycast(glm::vec2 screenPoint) const
{
    std::vector<RaycastHit> result;
    auto layers = Layers();
    for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
        Canvas& canvas = **it;
        std::vector<RaycastHit> hits;
        HitEntry(TreesNow().Of(canvas.Node()), 0, screenPoint, canvas, hits, true);
        // Reversing both the layers and the hits within each makes the whole result topmost first.
        for (auto h = hits.rbegin(); h != hits.rend(); ++h) {
            const Node& n = h->graphic->Node();
            const GroupState g = GroupStateOf(n);
            if (!g.blocksRaycasts || ClippedAway(n, screenPoint, canvas.Node()))
                continue;
            result.push_back(*h);
        }
    }
    return result;
}

} // namespace engine::ui
