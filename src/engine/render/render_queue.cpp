/*
 * Turns the enabled world renderers into draw lists, one for each screen camera. Enabling a
 * renderer puts it in a shared list; DrawCamera filters that list for one camera, sorts it and
 * calls Emit on what is left. Emit can come back through EmitQuad, which projects corners to
 * pixels, and EmitScreenQuad, which applies the material and adds the quads.
 */
#include "engine/render/render_queue.h"

#include "engine/render/frame.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/statics.h"

#include <algorithm>

namespace engine::render {
namespace {

Static<std::vector<WorldRenderer*>> enabledRenderers;

// The distance is measured once per renderer, so the sort need not work it out at each comparison.
struct Entry {
    const WorldRenderer* renderer;
    float distance;
};

// True only when all four corners lie beyond the same edge. With a viewport from x 0 to 100, a
// quad from -50 to 150 is kept although no corner is inside.
bool Outside(const Rect& r, const std::array<glm::vec2, 4>& p)
{
    auto allBy = [&](auto pred) { return std::ranges::all_of(p, pred); };
    return allBy([&](glm::vec2 v) { return v.x < r.x; }) || allBy([&](glm::vec2 v) { return v.x > r.x + r.width; }) ||
           allBy([&](glm::vec2 v) { return v.y < r.y; }) || allBy([&](glm::vec2 v) { return v.y > r.y + r.height; });
}

void AddQuad(DrawList& out, TextureId texture, Blend blend, const std::array<glm::vec2, 4>& p,
             const std::array<glm::vec2, 4>& uv, Color color)
{
    const Color32 c = ToColor32(color);
    out.AddQuad(texture, blend,
                {Vertex{p[0], c, uv[0]}, Vertex{p[1], c, uv[1]}, Vertex{p[2], c, uv[2]}, Vertex{p[3], c, uv[3]}});
}

} // namespace

glm::vec3 WorldRenderer::SortPoint() const
{
    return Node().Position();
}

void WorldRenderer::OnEnable()
{
    // The order of enabling matters: it settles ties in DrawCamera's stable sort.
    enabledRenderers->push_back(this);
}

void WorldRenderer::OnDisable()
{
    // The list holds plain pointers, so a renderer has to leave it before it is destroyed.
    std::erase(*enabledRenderers, this);
}

void WorldRenderer::EmitQuad(const Projector& camera, DrawList& out, TextureId texture, Blend blend,
                             const std::array<glm::vec3, 4>& corners, const std::array<glm::vec2, 4>& uv, Color color,
                             Color highlight) const
{
    std::array<glm::vec2, 4> screen;
    for (std::size_t i = 0; i < 4; ++i) {
        const glm::vec3 s = camera.ToScreen(corners[i]);
        // One corner nearer than the near plane drops the whole quad, as nothing here cuts it at
        // the plane.
        if (!camera.orthographic && s.z < camera.nearClip)
            return;
        screen[i] = {s.x, s.y};
    }
    EmitScreenQuad(camera, out, texture, blend, screen, uv, color, highlight);
}

void WorldRenderer::EmitScreenQuad(const Projector& camera, DrawList& out, TextureId texture, Blend blend,
                                   const std::array<glm::vec2, 4>& screen, const std::array<glm::vec2, 4>& uv,
                                   Color color, Color highlight) const
{
    // Tested before shading, so a quad out of view never causes a greyscale copy to be made.
    if (Outside(camera.pixelRect, screen))
        return;
    const Shading shade = Shade(color, material, sharedMaterial.get());
    // A partial greyscale is two layers: at 0.25 the grey copy is drawn at full alpha, then the
    // coloured picture over it at 0.75 of its alpha.
    if (shade.greyscale > 0)
        AddQuad(out, Textures::Greyscale(texture), blend, screen, uv, shade.color);
    if (shade.greyscale < 1)
        AddQuad(out, texture, blend, screen, uv, shade.color.WithAlpha(shade.color.a * (1 - shade.greyscale)));
    if (highlight.a > 0)
        AddQuad(out, texture, Blend::Additive, screen, uv, highlight);
}

RenderQueue& RenderQueue::Of(World& world)
{
    if (RenderQueue* q = world.GetSystem<RenderQueue>())
        return *q;
    return world.AddSystem<RenderQueue>(world);
}

int RenderQueue::DrawCamera(const Camera& camera, DrawList& out)
{
    return DrawCamera(camera, camera.MakeProjector(), out);
}

int RenderQueue::DrawCamera(const Camera& camera, const Projector& p, DrawList& out)
{
    out.PushClip(p.pixelRect);
    if (camera.clearFlags == ClearFlags::SolidColor) {
        const Rect& r = p.pixelRect;
        // Alpha is forced to 1 so that the background fully covers what was drawn beneath.
        const Color32 c = ToColor32(camera.backgroundColor.WithAlpha(1));
        out.AddQuad(whiteTexture, Blend::Alpha,
                    {Vertex{{r.x, r.y}, c, {0, 1}}, Vertex{{r.x + r.width, r.y}, c, {1, 1}},
                     Vertex{{r.x + r.width, r.y + r.height}, c, {1, 0}}, Vertex{{r.x, r.y + r.height}, c, {0, 0}}});
    }
    std::vector<Entry> entries;
    for (const WorldRenderer* r : *enabledRenderers) {
        if (!Layers::InMask(camera.cullingMask, r->Node().Layer()))
            continue;
        const float distance = p.orthographic ? 0 : glm::length(r->SortPoint() - p.Position());
        // Only the sort point is tested, so a large quad goes or stays as a whole.
        if (!p.orthographic && (p.ToCamera(r->SortPoint()).z > p.farClip))
            continue;
        entries.push_back({r, distance});
    }
    // Layer 0 with order 5 comes before layer 1 with order 0. Within equal orders distance 12
    // comes before 3, so nearer pictures blend over farther ones.
    std::ranges::stable_sort(entries, [](const Entry& a, const Entry& b) {
        if (a.renderer->sortingLayer != b.renderer->sortingLayer)
            return a.renderer->sortingLayer < b.renderer->sortingLayer;
        if (a.renderer->orderInLayer != b.renderer->orderInLayer)
            return a.renderer->orderInLayer < b.renderer->orderInLayer;
        return a.distance > b.distance;
    });
    int drew = 0;
    for (const Entry& e : entries) {
        // Growth of the index list shows whether Emit added anything; a renderer counts once
        // however many quads it adds.
        const std::size_t before = out.Indices().size();
        Guarded([&] { return e.renderer->Describe(); }, [&] { e.renderer->Emit(p, out); });
        drew += out.Indices().size() > before ? 1 : 0;
    }
    out.PopClip();
    return drew;
}

void RenderQueue::Render()
{
    // Summed over cameras, so a renderer seen by two of them counts twice.
    drawn = 0;
    Frame& frame = Frame::Of(*world);
    for (const Camera* c : Camera::ScreenCameras())
        drawn += DrawCamera(*c, frame.Add(1000.0 * static_cast<double>(c->depth)));
}

} // namespace engine::render
