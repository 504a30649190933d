/*
 * Turns interface stencils and stencilled world renderers into screen rectangles and draws the
 * menu mask around them. LateUpdate stores a fresh Collect in holes, MeshOutdated compares that
 * with what the last mesh was built from, and BuildMesh cuts the mask accordingly. HitTest reads
 * the same holes, so touch and picture follow one list. World renderers reach Collect only through
 * the shared list that AddRenderer and RemoveRenderer maintain, while ScreenBoundsOf walks a
 * node's children and does not consult that list.
 */
#include "game/tutorials/framework/stencil_holes.h"

#include "engine/render/camera.h"
#include "engine/render/layers.h"
#include "engine/render/quad_renderer.h"
#include "engine/render/render_queue.h"
#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/ui/rect_transform.h"
#include "game/tutorials/framework/menu_mask.h"
#include "game/tutorials/framework/user_interface_stencils.h"

#include <algorithm>

namespace KTR::Tutorials {

namespace {

engine::Static<std::vector<engine::Ref<engine::render::WorldRenderer>>> stencilledRenderers;

/// The camera that draws `node` last: the topmost camera whose culling mask holds its layer.
const engine::render::Camera* CameraFor(const engine::Node& node)
{
    const engine::render::Camera* found = nullptr;
    // Later matches overwrite earlier ones, so the last camera in depth order wins, and null is
    // returned when none matches. Cameras that film into an image are passed over.
    for (const engine::render::Camera* camera : engine::render::Camera::AllByDepth())
        if (!camera->filmsIntoImage && engine::render::Layers::InMask(camera->cullingMask, node.Layer()))
            found = camera;
    return found;
}

std::optional<engine::Rect> ScreenBounds(const engine::render::WorldRenderer& renderer)
{
    const engine::Node& node = renderer.Node();
    const engine::render::Camera* camera = CameraFor(node);
    if (!camera)
        return std::nullopt;
    const engine::render::Projector projector = camera->MakeProjector();
    std::vector<glm::vec3> corners;
    // Only a quad offers corners to measure. Any other renderer counts as the single point of its
    // node, which the minimum size below turns into a 48 by 48 hole.
    if (const auto* quad = dynamic_cast<const engine::render::QuadRenderer*>(&renderer)) {
        const auto four = quad->WorldCorners();
        corners.assign(four.begin(), four.end());
    } else {
        corners.push_back(node.Position());
    }
    glm::vec2 low{1e9f}, high{-1e9f};
    for (const glm::vec3& corner : corners) {
        const glm::vec3 screen = projector.ToScreen(corner);
        // One corner nearer than the near plane drops the whole renderer, because its projected
        // position could not bound the shape.
        if (screen.z < projector.nearClip)
            return std::nullopt;
        low = glm::min(low, glm::vec2(screen));
        high = glm::max(high, glm::vec2(screen));
    }
    // A renderer without area still gets a hole a finger can find.
    constexpr float least = 48;
    // The widening keeps the centre. Corners spanning x 100 to 110 and y 200 to 300 have half
    // sizes 5 and 50, which become 24 and 50, so the result starts at (81, 200) and measures 48 by
    // 100.
    const glm::vec2 centre = (low + high) * 0.5f;
    const glm::vec2 half = glm::max((high - low) * 0.5f, glm::vec2(least * 0.5f));
    return engine::Rect{centre.x - half.x, centre.y - half.y, half.x * 2, half.y * 2};
}

bool Overlaps(const engine::Rect& a, const engine::Rect& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

engine::Rect Intersect(const engine::Rect& a, const engine::Rect& b)
{
    const glm::vec2 low = glm::max(a.Min(), b.Min());
    const glm::vec2 high = glm::min(a.Max(), b.Max());
    return {low.x, low.y, std::max(0.0f, high.x - low.x), std::max(0.0f, high.y - low.y)};
}

engine::Rect Union(const engine::Rect& a, const engine::Rect& b)
{
    const glm::vec2 low = glm::min(a.Min(), b.Min());
    const glm::vec2 high = glm::max(a.Max(), b.Max());
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

} // namespace

void StencilHoles::AddRenderer(engine::render::WorldRenderer& renderer)
{
    auto& list = *stencilledRenderers;
    // Expired references are swept out on each add. The "_Stencil" value is not looked at here:
    // Collect reads it each time, so a registered renderer may be switched on and off without
    // leaving the list.
    std::erase_if(list, [](const auto& ref) { return !ref; });
    if (std::ranges::find(list, engine::Ref<engine::render::WorldRenderer>(&renderer)) == list.end())
        list.emplace_back(&renderer);
}

void StencilHoles::RemoveRenderer(engine::render::WorldRenderer& renderer)
{
    std::erase_if(*stencilledRenderers, [&](const auto& ref) { return !ref || ref.Get() == &renderer; });
}

std::vector<engine::Rect> StencilHoles::Collect()
{
    std::vector<engine::Rect> holes;
    for (const UserInterfaceStencil* stencil : UserInterfaceStencil::Enabled())
        if (const engine::ui::RectTransform* rect = stencil->RectTransform())
            holes.push_back(rect->WorldRect());
    for (const auto& ref : *stencilledRenderers)
        if (const engine::render::WorldRenderer* renderer = ref.Get();
            renderer && renderer->IsActiveAndEnabled() && renderer->material.GetFloat("_Stencil") > 0.5f)
            if (auto bounds = ScreenBounds(*renderer))
                holes.push_back(*bounds);
    return holes;
}

std::optional<engine::Rect> StencilHoles::ScreenBoundsOf(const engine::Node& node)
{
    // Where the node shows through the mask, when it does: its stencilled renderers, which cut the hole.
    std::optional<engine::Rect> first, stencilled;
    for (const engine::render::WorldRenderer* renderer : node.GetAllInChildren<engine::render::WorldRenderer>()) {
        const auto bounds = renderer->IsActiveAndEnabled() ? ScreenBounds(*renderer) : std::nullopt;
        if (!bounds)
            continue;
        if (!first)
            first = bounds;
        // Several stencilled renderers merge into one box, gaps included: x 10 to 60 and x 80 to
        // 120 give x 10 to 120.
        if (renderer->material.GetFloat("_Stencil") > 0.5f)
            stencilled = stencilled ? Union(*stencilled, *bounds) : *bounds;
    }
    return stencilled ? stencilled : first;
}

bool MenuMaskGraphic::HitTest(glm::vec2 worldPoint) const
{
    // A mask on its way out is already gone for the fingers.
    if (const MenuMask* mask = Node().Get<MenuMask>(); mask && !mask->IsShowing())
        return false;
    if (GetColor().a <= 0.01f || !Rect().ContainsWorldPoint(worldPoint))
        return false;
    return std::ranges::none_of(holes, [&](const engine::Rect& hole) { return hole.Contains(worldPoint); });
}

// The holes are cut in screen space, so the mask's own place on screen counts too.
bool MenuMaskGraphic::MeshOutdated() const
{
    return holes != builtHoles || Rect().WorldRect() != builtPlace;
}

void MenuMaskGraphic::LateUpdate()
{
    holes = StencilHoles::Collect();
}

void MenuMaskGraphic::BuildMesh(engine::ui::MeshBuilder& mesh)
{
    // Both snapshots are taken before the early return, so a mask without area is not reported
    // outdated again until something changes.
    builtHoles = holes;
    const engine::ui::RectTransform& rect = Rect();
    const engine::Rect local = rect.LocalRect();
    const engine::Rect world = rect.WorldRect();
    builtPlace = world;
    if (world.width <= 0 || world.height <= 0)
        return;
    // Canvases are never turned, so world and local space differ by a scale and an offset.
    const glm::vec2 scale = local.Size() / world.Size();
    auto toLocal = [&](glm::vec2 p) { return local.Min() + (p - world.Min()) * scale; };

    std::vector<engine::Rect> cut;
    for (const engine::Rect& hole : holes)
        if (Overlaps(hole, world))
            cut.push_back(Intersect(hole, world));
    // Split the rectangle along every hole edge and fill each cell that no hole covers.
    std::vector<float> xs{world.x, world.x + world.width}, ys{world.y, world.y + world.height};
    for (const engine::Rect& hole : cut) {
        xs.insert(xs.end(), {hole.x, hole.x + hole.width});
        ys.insert(ys.end(), {hole.y, hole.y + hole.height});
    }
    std::ranges::sort(xs);
    std::ranges::sort(ys);
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    const engine::Color color = GetColor();
    for (std::size_t i = 0; i + 1 < xs.size(); ++i)
        for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
            // Since every hole edge is also a grid line, a cell lies wholly inside or wholly
            // outside each hole, and testing its centre decides for all of it. Overlapping holes
            // therefore need no merging.
            const glm::vec2 centre{(xs[i] + xs[i + 1]) * 0.5f, (ys[j] + ys[j + 1]) * 0.5f};
            if (std::ranges::any_of(cut, [&](const engine::Rect& hole) { return hole.Contains(centre); }))
                continue;
            mesh.AddQuad(toLocal({xs[i], ys[j]}), toLocal({xs[i + 1], ys[j + 1]}), {0, 0}, {1, 1}, color);
        }
}

} // namespace KTR::Tutorials
