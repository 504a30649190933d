/*
 * Finds what a script names on the screen and decides whether a pointer would really reach it.
 * Targets resolves a point, a quoted text, an object path or a path with a text by walking the
 * active nodes of the loaded scenes, then tests the result with the same UI raycast and handler
 * search that input relies on. World figures take a separate route through the main camera and a
 * physics ray. The listing methods apply the same tests to all nodes, and Signature and Look turn
 * those lists into text.
 */
#include "drive/targets.h"

#include "engine/render/camera.h"
#include "engine/render/physics.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>

namespace drive {
namespace {

using engine::Node;

// Visits a parent before its children and drops the whole subtree below an inactive node. Find
// relies on this order when it takes later nodes as drawn on top.
template <class F> void Walk(Node& node, F& f)
{
    if (!node.ActiveInHierarchy())
        return;
    f(node);
    for (const auto& child : node.Children())
        Walk(*child, f);
}

template <class F> void WalkWorld(engine::World& world, F&& f)
{
    for (const auto& scene : world.Scenes())
        for (const auto& root : scene->Roots())
            Walk(*root, f);
}

} // namespace

// Matches a bare name or whole trailing path parts. For the path `Canvas/Panel/OkButton`, the
// target `Panel/OkButton` matches because index 21 - 14 - 1 = 6 is a slash, while `Button` does
// not, as index 14 is a letter.
bool EndsWithPath(const Node& node, std::string_view target)
{
    if (node.Name() == target)
        return true;
    const std::string path = node.Path();
    if (!path.ends_with(target))
        return false;
    // The whole path, or its end from a separator on.
    return path.size() == target.size() || path[path.size() - target.size() - 1] == '/';
}

namespace {

// Both halves must be numbers to their last character, so `540,960` is a point, while a name that
// contains a comma falls through to the name search. A space after the comma also makes it no
// point.
std::optional<glm::vec2> ParsePoint(std::string_view target)
{
    const auto comma = target.find(',');
    if (comma == std::string_view::npos)
        return std::nullopt;
    float x = 0, y = 0;
    const auto xs = target.substr(0, comma), ys = target.substr(comma + 1);
    const auto [px, ex] = std::from_chars(xs.data(), xs.data() + xs.size(), x);
    const auto [py, ey] = std::from_chars(ys.data(), ys.data() + ys.size(), y);
    if (ex != std::errc() || ey != std::errc() || px != xs.data() + xs.size() || py != ys.data() + ys.size())
        return std::nullopt;
    return glm::vec2(x, y);
}

glm::vec2 CenterOf(Node& node)
{
    if (auto* rt = node.Get<engine::ui::RectTransform>())
        return rt->WorldRect().Center();
    return glm::vec2(node.Position());
}

} // namespace

// Tells whether a node could be seen, not whether something covers it; CheckReachable answers
// that. A node partly on the screen counts, one that only touches an edge from outside does not,
// and a node without a RectTransform or a Canvas above it is never visible.
bool IsVisible(const Node& node)
{
    if (!node.ActiveInHierarchy())
        return false;
    const auto* rt = node.Get<engine::ui::RectTransform>();
    if (!rt)
        return false;
    const engine::Rect r = rt->WorldRect();
    if (r.width <= 0.5f || r.height <= 0.5f)
        return false;
    const engine::Screen& screen = engine::World::Current().Screen();
    if (r.x + r.width <= 0 || r.y + r.height <= 0 || r.x >= static_cast<float>(screen.width) ||
        r.y >= static_cast<float>(screen.height))
        return false;
    if (!node.GetInParent<engine::ui::Canvas>())
        return false;
    if (engine::ui::GroupStateOf(node).alpha <= 0.01f)
        return false;
    // A leaf that draws nothing, clear or switched off (a toggle's mark when off), is not seen.
    if (const auto* g = node.Get<engine::ui::Graphic>();
        g && node.ChildCount() == 0 && (!g->IsActiveAndEnabled() || g->Alpha() <= 0.01f))
        return false;
    return true;
}

// Looks only at the node's own enabled components; a handler on a parent does not count, so a
// button is listed once and not again for its label.
bool HandlesTaps(const Node& node)
{
    for (const auto& c : node.Components())
        if (c->IsActiveAndEnabled() && (dynamic_cast<engine::ui::PointerClickHandler*>(c.get()) ||
                                        dynamic_cast<engine::ui::PointerDownHandler*>(c.get())))
            return true;
    return false;
}

bool HandlesDrags(const Node& node)
{
    for (const auto& c : node.Components())
        if (c->IsActiveAndEnabled() && dynamic_cast<engine::ui::BeginDragHandler*>(c.get()))
            return true;
    return false;
}

// The group state can refuse first. After that the nearest Selectable, on the node or above it,
// decides alone, and with none the answer is yes.
bool IsInteractable(const Node& node)
{
    if (!engine::ui::GroupStateOf(node).interactable)
        return false;
    for (const Node* n = &node; n; n = n->Parent())
        if (const auto* s = n->Get<engine::ui::Selectable>())
            return s->IsInteractable();
    return true;
}

// Scales by the last root canvas in the layer list, so at a scale of 0.5 the point 540,960 becomes
// 270,480. Without a root canvas the point passes unchanged.
glm::vec2 Targets::CanvasToScreen(glm::vec2 canvasPoint) const
{
    const auto layers = engine::ui::UISystem::Of(world).Layers();
    float scale = 1;
    for (auto it = layers.rbegin(); it != layers.rend(); ++it)
        if ((*it)->IsRoot()) {
            scale = (*it)->ScaleFactor();
            break;
        }
    return canvasPoint * scale;
}

// Collects the matches in walk order without checking visibility. byText is set for a fully quoted
// target only, and tells CheckReachable to be more lenient about what the ray hits.
std::vector<Node*> Targets::Candidates(std::string_view target, bool& byText) const
{
    std::vector<Node*> out;
    byText = target.size() >= 2 && target.front() == '"' && target.back() == '"';
    const std::string_view text = byText ? target.substr(1, target.size() - 2) : target;
    // Name="text": the named object while it shows exactly that text.
    if (const auto equals = target.find("=\""); !byText && equals != std::string_view::npos && target.back() == '"') {
        const std::string_view path = target.substr(0, equals);
        // Drops the equals sign and both quotes: `Title="Go"` has 10 characters with the equals
        // sign at 5, so the text starts at 7 and is 10 - 5 - 3 = 2 long.
        const std::string_view shown = target.substr(equals + 2, target.size() - equals - 3);
        WalkWorld(world, [&](Node& n) {
            const auto* t = n.Get<engine::ui::Text>();
            if (t && t->IsActiveAndEnabled() && t->VisibleText() == shown && EndsWithPath(n, path))
                out.push_back(&n);
        });
        return out;
    }
    WalkWorld(world, [&](Node& n) {
        if (byText) {
            const auto* t = n.Get<engine::ui::Text>();
            if (t && t->IsActiveAndEnabled() && t->VisibleText() == text)
                out.push_back(&n);
        } else if (EndsWithPath(n, text)) {
            out.push_back(&n);
        }
    });
    return out;
}

// Returns why a pointer at this point would miss the node, or an empty string when it would act on
// it. Only the topmost hit counts.
std::string Targets::CheckReachable(Node& node, glm::vec2 point, bool byText, Use use) const
{
    const auto hits = engine::ui::UISystem::Of(world).Raycast(point);
    if (hits.empty())
        return "nothing takes a tap there";
    Node& top = hits.front().graphic->Node();
    // A hit on a child is as good as one on the node. For a target named by its text, a hit on an
    // ancestor is accepted too, since a label often leaves the raycast to the button around it.
    const bool ours = &top == &node || top.IsChildOf(node) || (byText && node.IsChildOf(top));
    if (!ours)
        return "covered by " + top.Path();
    // The pointer goes to the nearest handler above what was hit.
    Node* handlerNode = nullptr;
    // The first search that succeeds fills handlerNode and ends the chain. A drag also accepts
    // click and press handlers; the drag handler is only an addition to them.
    if (!engine::ui::FindHandler<engine::ui::PointerClickHandler>(&top, &handlerNode) &&
        !engine::ui::FindHandler<engine::ui::PointerDownHandler>(&top, &handlerNode) &&
        !(use == Use::Drag && engine::ui::FindHandler<engine::ui::BeginDragHandler>(&top, &handlerNode)))
        return use == Use::Drag ? "nothing there acts on a drag" : "nothing there acts on a tap";
    // Asks the node that would receive the event, which may be a parent of the one named.
    if (!IsInteractable(*handlerNode))
        return "not interactable";
    return {};
}

// Tries a point first, then figures with a box collider, then interface nodes. Problems come back
// in the Found together with the node where there is one, and with tappable false the reachability
// tests are skipped.
Found Targets::Find(std::string_view target, bool tappable, Use use) const
{
    if (const auto point = ParsePoint(target)) {
        const glm::vec2 screen = CanvasToScreen(*point);
        const auto hits = engine::ui::UISystem::Of(world).Raycast(screen);
        Found f{hits.empty() ? nullptr : &hits.front().graphic->Node(), screen, {}};
        if (!f.node && tappable)
            f.problem = "nothing takes a tap there";
        return f;
    }
    bool byText = false;
    const auto candidates = Candidates(target, byText);
    if (candidates.empty())
        return {nullptr, {}, "not found"};
    // A figure in the world is named by a node with a box collider: the pointer goes where the
    // main camera sees the box's centre, and must reach the box there, not the interface.
    for (Node* n : candidates) {
        // The first active candidate with a box settles the search, even when it is covered;
        // interface nodes of the same name are then not tried.
        const auto* box = n->Get<engine::render::BoxCollider>();
        const engine::render::Camera* camera = engine::render::Camera::Main();
        if (!box || !camera || !n->ActiveInHierarchy())
            continue;
        const glm::vec2 p = camera->WorldToScreenPoint(box->Bounds().center);
        if (tappable && !engine::ui::UISystem::Of(world).Raycast(p).empty())
            return {n, p, "covered by the interface"};
        const auto hit = engine::render::Physics::RaycastFromScreen(*camera, p);
        // The ray may strike a collider on a child of the figure, which counts as the figure
        // itself.
        if (tappable && (!hit || !hit->node || (hit->node.Get() != n && !hit->node->IsChildOf(*n))))
            return {n, p, "another figure is in front"};
        return {n, p, {}};
    }
    // Prefer, in order: one that can be tapped, one that is visible, the last drawn.
    Found best{candidates.back(), CenterOf(*candidates.back()), "hidden"};
    for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
        Node& n = **it;
        if (!IsVisible(n))
            continue;
        const glm::vec2 p = CenterOf(n);
        if (!tappable)
            return {&n, p, {}};
        std::string problem = CheckReachable(n, p, byText, use);
        if (problem.empty())
            return {&n, p, {}};
        // The text "hidden" doubles as the mark that no visible candidate has been met yet. Only
        // the first failure replaces it, so the report concerns the candidate drawn last;
        // rewording it in one place alone would break this.
        if (best.problem == "hidden")
            best = {&n, p, std::move(problem)};
    }
    return best;
}

// For a node already in hand, so nothing is searched by name. Text leniency is off: a hit on the
// parent counts as covered.
Found Targets::Reach(Node& node, Use use) const
{
    if (!IsVisible(node))
        return {&node, CenterOf(node), "hidden"};
    const glm::vec2 p = CenterOf(node);
    return {&node, p, CheckReachable(node, p, false, use)};
}

std::vector<std::string> Targets::VisibleTexts() const
{
    std::vector<std::string> out;
    WalkWorld(world, [&](Node& n) {
        if (const auto* t = n.Get<engine::ui::Text>(); t && t->IsActiveAndEnabled() && IsVisible(n)) {
            std::string s = t->VisibleText();
            if (!s.empty())
                out.push_back(std::move(s));
        }
    });
    return out;
}

// Tests each handler at its centre only, so one whose centre is covered is left out even if an
// edge could still be tapped.
std::vector<Node*> Targets::Tappables() const
{
    std::vector<Node*> out;
    WalkWorld(world, [&](Node& n) {
        if (HandlesTaps(n) && IsVisible(n) && CheckReachable(n, CenterOf(n), false, Use::Tap).empty())
            out.push_back(&n);
    });
    return out;
}

std::vector<Found> Targets::Figures() const
{
    std::vector<Found> out;
    const engine::render::Camera* camera = engine::render::Camera::Main();
    if (!camera)
        return out;
    const engine::Screen& screen = world.Screen();
    WalkWorld(world, [&](Node& n) {
        const auto* box = n.Get<engine::render::BoxCollider>();
        if (!box || !box->IsActiveAndEnabled())
            return;
        const glm::vec3 p = camera->WorldToScreenPoint(box->Bounds().center);
        // A depth of zero or less lies behind the camera, where the projected x and y could still
        // fall inside the screen.
        if (p.z <= 0 || p.x < 0 || p.y < 0 || p.x >= static_cast<float>(screen.width) ||
            p.y >= static_cast<float>(screen.height))
            return;
        const glm::vec2 point{p.x, p.y};
        // The interface takes the pointer before the world does, so a figure under it cannot be
        // tapped.
        if (!engine::ui::UISystem::Of(world).Raycast(point).empty())
            return;
        const auto hit = engine::render::Physics::RaycastFromScreen(*camera, point);
        if (hit && hit->node && (hit->node.Get() == &n || hit->node->IsChildOf(n)))
            out.push_back({&n, point, {}});
    });
    return out;
}

std::vector<Node*> Targets::Draggables() const
{
    std::vector<Node*> out;
    WalkWorld(world, [&](Node& n) {
        if (HandlesDrags(n) && IsVisible(n) && CheckReachable(n, CenterOf(n), false, Use::Drag).empty())
            out.push_back(&n);
    });
    return out;
}

// Meant for comparing two moments: equal strings mean the same scenes, visible texts and tappable
// paths in the same order. Movement that changes none of these goes unnoticed.
std::string Targets::Signature() const
{
    std::string out;
    for (const auto& scene : world.Scenes())
        out += scene->Name() + "|";
    for (const auto& text : VisibleTexts())
        out += text + "|";
    for (const auto& path : TappablePaths())
        out += path + "|";
    return out;
}

std::vector<std::string> Targets::TappablePaths() const
{
    std::vector<std::string> out;
    for (Node* n : Tappables())
        out.push_back(n->Path());
    return out;
}

// Lists the same three things for a reader, with a star after the active scene, as in `scenes:
// Menu* Popup`.
std::string Targets::Look() const
{
    std::string out = "scenes:";
    for (const auto& s : world.Scenes())
        out += " " + s->Name() + (&world.ActiveScene() == s.get() ? "*" : "");
    out += "\ntexts:\n";
    for (const auto& t : VisibleTexts())
        out += fmt::format("  \"{}\"\n", t);
    out += "tappable:\n";
    for (const auto& p : TappablePaths())
        out += "  " + p + "\n";
    return out;
}

} // namespace drive
