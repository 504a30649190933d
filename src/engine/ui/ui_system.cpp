#include "engine/ui/ui_system.h"

#include "engine/render/frame.h"
#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>

namespace engine::ui {
namespace {

void DrawNode(const Node& node, render::DrawList& list, float alpha, bool isLayerRoot)
{
    if (!node.ActiveInHierarchy())
        return;
    // A nested canvas that sorts itself is drawn as its own layer.
    if (!isLayerRoot)
        if (const auto* c = node.Get<Canvas>(); c && c->Enabled() && c->OverrideSorting())
            return;
    if (const auto* g = node.Get<CanvasGroup>(); g && g->Enabled())
        alpha = g->IgnoreParentGroups() ? g->Alpha() : alpha * g->Alpha();
    if (alpha <= 0)
        return;
    const auto* mask = node.Get<RectMask>();
    const bool clips = mask && mask->Enabled();
    for (const auto& c : node.Components())
        if (auto* graphic = dynamic_cast<Graphic*>(c.get()); graphic && graphic->IsActiveAndEnabled())
            Guarded([&] { return graphic->Describe(); }, [&] { graphic->Draw(list, alpha); });
    if (clips)
        list.PushClip(RectOf(const_cast<Node&>(node)).WorldRect());
    for (const auto& child : node.Children())
        DrawNode(*child, list, alpha, false);
    if (clips)
        list.PopClip();
}

bool ClippedAway(const Node& node, glm::vec2 point, const Node& layerRoot)
{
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
void HitNode(const Node& node, glm::vec2 point, Canvas& canvas, std::vector<RaycastHit>& hits, bool isLayerRoot)
{
    if (!node.ActiveInHierarchy())
        return;
    if (!isLayerRoot)
        if (const auto* c = node.Get<Canvas>(); c && c->Enabled() && c->OverrideSorting())
            return;
    for (const auto& c : node.Components())
        if (auto* graphic = dynamic_cast<Graphic*>(c.get());
            graphic && graphic->IsActiveAndEnabled() && graphic->RaycastTarget() && graphic->HitTest(point))
            hits.push_back({graphic, &canvas});
    for (const auto& child : node.Children())
        HitNode(*child, point, canvas, hits, false);
}

} // namespace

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
    std::ranges::stable_sort(out, {}, [](const Canvas* c) { return c->LayerOrder(); });
    return out;
}

void UISystem::LateFrame()
{
    const glm::vec2 screen = World::Current().Screen().Size();
    for (Canvas* c : Layers())
        c->FitScreen(screen);
    LayoutRebuilder::RebuildDirty();
    std::erase_if(lateHooks, [](const Hook& h) { return !h.owner; });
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
    if (!canvas.IsRoot())
        alpha = GroupStateOf(*root.Parent()).alpha;
    DrawNode(root, list, alpha, true);
}

void UISystem::Render()
{
    World& world = World::Current();
    render::Frame& frame = render::Frame::Of(world);
    for (Canvas* c : Layers())
        DrawCanvas(*c, frame.Add(c->LayerOrder()));
}

std::vector<RaycastHit> UISystem::Raycast(glm::vec2 screenPoint) const
{
    std::vector<RaycastHit> result;
    auto layers = Layers();
    for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
        Canvas& canvas = **it;
        std::vector<RaycastHit> hits;
        HitNode(canvas.Node(), screenPoint, canvas, hits, true);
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
