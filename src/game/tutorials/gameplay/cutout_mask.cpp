/*
 * Draws dark masks as plain rectangles that leave gaps where cut-outs lie. Cut-outs put themselves
 * in one shared list while enabled; the interface mask takes those without a world size and the
 * board mask those with one. Both turn their cut-outs into rectangles in their own local space and
 * draw what SubtractRects leaves. The interface mask keeps its holes between frames and rebuilds
 * its mesh on a change, while the board mask works them out anew at each Emit.
 */
#include "game/tutorials/gameplay/cutout_mask.h"

#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>

namespace KTR::Tutorials {

namespace {

// Entries come in OnEnable and go in OnDisable, so the list is in order of enabling. The interface
// mask compares its holes in this order, so a reordering alone would cost it a rebuild.
engine::Static<std::vector<engine::Ref<MaskCutout>>> cutouts;

// Rectangles that miss each other or merely touch give an empty result, not a negative size. {0,
// 0, 10, 10} with {6, 4, 10, 10} gives {6, 4, 4, 6}.
engine::Rect Intersect(engine::Rect a, engine::Rect b)
{
    const glm::vec2 lo = glm::max(a.Min(), b.Min());
    const glm::vec2 hi = glm::min(a.Max(), b.Max());
    if (hi.x <= lo.x || hi.y <= lo.y)
        return {};
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Needs at least one point, because front() of an empty span is undefined. Points of a turned
// shape give its axis-aligned box.
engine::Rect Bounding(std::span<const glm::vec2> points)
{
    glm::vec2 lo = points.front();
    glm::vec2 hi = points.front();
    for (glm::vec2 p : points) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

} // namespace

// Bounds {0, 0, 10, 10} with the hole {4, 4, 2, 2} are cut at 0, 4, 6 and 10 both ways. The first
// row merges into {0, 0, 10, 4}, the middle one leaves {0, 4, 4, 2} and {6, 4, 4, 2}, and the last
// gives {0, 6, 10, 4}.
std::vector<engine::Rect> SubtractRects(engine::Rect bounds, std::span<const engine::Rect> holes)
{
    // Cut the bounds along every hole edge and keep the cells that no hole covers.
    std::vector<float> xs{bounds.x, bounds.x + bounds.width};
    std::vector<float> ys{bounds.y, bounds.y + bounds.height};
    std::vector<engine::Rect> clipped;
    for (const engine::Rect& hole : holes) {
        // Clipping first keeps the cut lines of a hole that sticks out from adding cells beyond
        // the bounds.
        const engine::Rect r = Intersect(hole, bounds);
        if (r.width <= 0 || r.height <= 0)
            continue;
        clipped.push_back(r);
        xs.insert(xs.end(), {r.x, r.x + r.width});
        ys.insert(ys.end(), {r.y, r.y + r.height});
    }
    std::ranges::sort(xs);
    std::ranges::sort(ys);
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    std::vector<engine::Rect> out;
    for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
        for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
            // No hole edge runs through the inside of a cell, so its centre answers for the whole
            // cell and stays clear of doubtful edge cases.
            const glm::vec2 centre{(xs[i] + xs[i + 1]) * 0.5f, (ys[j] + ys[j + 1]) * 0.5f};
            if (std::ranges::any_of(clipped, [&](const engine::Rect& r) { return r.Contains(centre); }))
                continue;
            // Runs of free cells in a row become one rectangle.
            if (!out.empty() && out.back().y == ys[j] && out.back().x + out.back().width == xs[i] &&
                out.back().height == ys[j + 1] - ys[j])
                out.back().width += xs[i + 1] - xs[i];
            else
                out.push_back({xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]});
        }
    }
    return out;
}

std::vector<MaskCutout*> MaskCutout::All()
{
    std::vector<MaskCutout*> out;
    for (const auto& ref : *cutouts)
        if (MaskCutout* c = ref.Get(); c && c->Node().ActiveInHierarchy())
            out.push_back(c);
    return out;
}

void MaskCutout::OnEnable()
{
    cutouts->emplace_back(this);
}

void MaskCutout::OnDisable()
{
    // Entries whose cut-out is already gone are dropped in the same pass.
    std::erase_if(*cutouts, [this](const engine::Ref<MaskCutout>& c) { return !c || c.Get() == this; });
}

void CutoutMaskGraphic::Awake()
{
    Graphic::Awake();
    SetRaycastTarget(false);
}

void CutoutMaskGraphic::LateUpdate()
{
    std::vector<engine::Rect> now;
    for (MaskCutout* cutout : MaskCutout::All()) {
        if (cutout->worldSize)
            continue;
        auto* rect = cutout->Node().Get<engine::ui::RectTransform>();
        if (!rect)
            continue;
        // Canvases' world space is screen pixels, so any canvas's element maps into this one.
        std::vector<glm::vec2> local;
        for (const glm::vec3& corner : rect->WorldCorners())
            local.emplace_back(Node().InverseTransformPoint(corner));
        now.push_back(Bounding(local));
    }
    // Rebuilding waits for a real change: BuildMesh reads the stored holes, so they must be
    // replaced before the mesh is marked dirty.
    if (now != holes) {
        holes = std::move(now);
        SetDirty();
    }
}

void CutoutMaskGraphic::BuildMesh(engine::ui::MeshBuilder& mesh)
{
    // The pieces do not overlap, which matters for a translucent colour: a doubly covered spot
    // would come out darker.
    for (const engine::Rect& r : SubtractRects(Rect().LocalRect(), holes))
        mesh.AddQuad(r.Min(), r.Max(), {0, 0}, {1, 1}, GetColor());
}

void CutoutMaskRenderer::Emit(const engine::render::Projector& camera, engine::render::DrawList& out) const
{
    if (color.a <= 0)
        return;
    const engine::Node& node = Node();
    std::vector<engine::Rect> holes;
    for (MaskCutout* cutout : MaskCutout::All()) {
        if (!cutout->worldSize)
            continue;
        const glm::vec3 centre = cutout->Node().Position();
        const glm::vec2 half = *cutout->worldSize * 0.5f;
        // The size is in world units, so the hole is converted to the node's space: on a node
        // scaled by 2, a tile 1 wide makes a hole 0.5 wide.
        const glm::vec2 corners[] = {glm::vec2(node.InverseTransformPoint(centre - glm::vec3(half, 0))),
                                     glm::vec2(node.InverseTransformPoint(centre + glm::vec3(half, 0)))};
        holes.push_back(Bounding(corners));
    }
    const engine::Rect bounds{-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
    const std::array<glm::vec2, 4> uv{glm::vec2(0, 1), glm::vec2(1, 1), glm::vec2(1, 0), glm::vec2(0, 0)};
    for (const engine::Rect& r : SubtractRects(bounds, holes)) {
        const std::array<glm::vec3, 4> corners{
            node.TransformPoint({r.x, r.y, 0}), node.TransformPoint({r.x + r.width, r.y, 0}),
            node.TransformPoint({r.x + r.width, r.y + r.height, 0}), node.TransformPoint({r.x, r.y + r.height, 0})};
        EmitQuad(camera, out, engine::render::whiteTexture, engine::render::Blend::Alpha, corners, uv, color);
    }
}

} // namespace KTR::Tutorials
