/*
 * Collects triangles into runs of equal texture and blend, and draws a graphic from two cached
 * stages. Rebuild fills the local mesh through BuildMesh and the active mesh effects; DrawMesh
 * turns it into screen vertices with the tint and grey effect applied. Draw refreshes a stage only
 * when something it depends on has changed. A setter therefore has to invalidate the right one:
 * dirty for what is baked into the mesh, screenValid for what is applied afterwards.
 */
#include "engine/ui/graphic.h"

#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/mesh_effect.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {
namespace {

engine::Static<std::uint64_t> meshesBuilt;

} // namespace

void MeshBuilder::Clear()
{
    // The white texture set below lets a mesh that never calls SetTexture draw in its plain vertex
    // colours.
    vertices.clear();
    indices.clear();
    runs.clear();
    texture = render::whiteTexture;
    blend = render::Blend::Alpha;
}

void MeshBuilder::SetTexture(render::TextureId t, render::Blend b)
{
    // Only remembered here; the run opens when geometry arrives, so a texture nobody draws with
    // leaves no empty run.
    texture = t;
    blend = b;
}

MeshBuilder::Run& MeshBuilder::CurrentRun()
{
    // A quad with texture A and then one with B give runs of indices 0-5 and 6-11. Only neighbours
    // merge: A, B, A stays three runs, which keeps the drawing order.
    if (runs.empty() || runs.back().texture != texture || runs.back().blend != blend)
        runs.push_back({texture, blend, static_cast<int>(indices.size()), 0});
    return runs.back();
}

void MeshBuilder::AddQuad(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, Color c)
{
    const glm::vec2 corners[4] = {{min.x, min.y}, {max.x, min.y}, {max.x, max.y}, {min.x, max.y}};
    // The lower corners take uvMax.y because v grows downwards while y grows upwards.
    const glm::vec2 uvs[4] = {{uvMin.x, uvMax.y}, {uvMax.x, uvMax.y}, {uvMax.x, uvMin.y}, {uvMin.x, uvMin.y}};
    AddQuad(corners, uvs, c);
}

void MeshBuilder::AddQuad(const glm::vec2 (&corners)[4], const glm::vec2 (&uvs)[4], Color c)
{
    const Color32 c32 = ToColor32(c);
    render::Vertex v[4];
    for (int i = 0; i < 4; ++i)
        v[i] = {corners[i], c32, uvs[i]};
    static constexpr int quad[] = {0, 1, 2, 0, 2, 3};
    AddTriangles(v, quad);
}

void MeshBuilder::AddTriangles(std::span<const render::Vertex> vs, std::span<const int> is)
{
    // Must come before the indices are added, since a new run takes the current index count as its
    // start.
    Run& run = CurrentRun();
    // Incoming indices count from the start of vs: after one quad the base is 4, so 0, 1, 2 are
    // stored as 4, 5, 6. vs must not point into this builder's own vertices, which the insert may
    // move.
    const int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), vs.begin(), vs.end());
    for (int i : is)
        indices.push_back(base + i);
    run.indexCount += static_cast<int>(is.size());
}

void MeshBuilder::AppendCopy(const MeshBuilder& source, glm::vec2 offset, std::optional<Color> color)
{
    // The source must be another builder, because adding runs here could invalidate the loop over
    // its runs.
    std::vector<render::Vertex> part;
    std::vector<int> partIndices;
    for (const Run& run : source.runs) {
        // An empty run has no smallest or largest index to read below.
        if (run.indexCount == 0)
            continue;
        const auto first = source.indices.begin() + run.firstIndex;
        const auto last = first + run.indexCount;
        // Only the vertex range the run uses is copied, and its indices are shifted to match: with
        // lo = 4, index 6 becomes 2.
        const int lo = *std::min_element(first, last);
        const int hi = *std::max_element(first, last);
        part.assign(source.vertices.begin() + lo, source.vertices.begin() + hi + 1);
        for (render::Vertex& v : part) {
            v.position += offset;
            if (color) {
                Color32 c = ToColor32(*color);
                // Alpha 128 over a vertex alpha of 128 gives 128 * 128 / 255 = 64, so soft edges
                // stay soft in the copy.
                c.a = static_cast<std::uint8_t>(c.a * v.color.a / 255);
                v.color = c;
            }
        }
        partIndices.clear();
        for (auto it = first; it != last; ++it)
            partIndices.push_back(*it - lo);
        SetTexture(run.texture, run.blend);
        AddTriangles(part, partIndices);
    }
}

// ---------------------------------------------------------------------------------------------

void Graphic::Awake()
{
    rect = &RectOf(Node());
}

RectTransform& Graphic::Rect() const
{
    // Before Awake has stored the pointer, the rectangle is looked up on each call.
    return rect ? *rect : RectOf(Node());
}

void Graphic::SetColor(Color value)
{
    // The colour is baked into the mesh, so a real change costs a rebuild and an equal one is
    // dropped.
    if (value == color)
        return;
    color = value;
    dirty = true;
}

void Graphic::SetEffectAmount(float value)
{
    // The effect is applied to the screen copy, so the local mesh stays valid.
    effectAmount = std::clamp(value, 0.0f, 1.0f);
    screenValid = false;
}

void Graphic::SetBrightnessAmount(float value)
{
    brightnessAmount = std::max(value, 0.0f);
    screenValid = false;
}

void Graphic::SetMaterialFloat(std::string_view name, float value)
{
    if (name == "_EffectAmount")
        SetEffectAmount(value);
    else if (name == "_BrightnessAmount")
        SetBrightnessAmount(value);
}

float Graphic::MaterialFloat(std::string_view name, float fallback) const
{
    if (name == "_EffectAmount")
        return effectAmount;
    if (name == "_BrightnessAmount")
        return brightnessAmount;
    return fallback;
}

void Graphic::Rebuild()
{
    mesh.Clear();
    BuildMesh(mesh);
    // Effects run in component order, each on the mesh the one before it left.
    for (const MeshEffect* effect : Node().GetAll<MeshEffect>())
        if (effect->IsActiveAndEnabled())
            effect->Modify(mesh);
    builtVersion = Rect().Version();
    // Cleared after the build, so a SetDirty made during BuildMesh has no effect.
    dirty = false;
    screenValid = false;
    ++*meshesBuilt;
}

std::uint64_t Graphic::MeshesBuilt()
{
    return *meshesBuilt;
}

void Graphic::Draw(render::DrawList& list, float alpha)
{
    // The rectangle's version catches size changes that nobody reported through SetDirty.
    if (dirty || builtVersion != Rect().Version() || MeshOutdated())
        Rebuild();
    DrawMesh(list, alpha);
    DrawLive(list, alpha);
}

void Graphic::DrawMesh(render::DrawList& list, float alpha)
{
    if (mesh.Empty())
        return;

    const Color tint = crossFade.WithAlpha(crossFade.a * alpha);
    const Color32 tint32 = ToColor32(tint);
    const std::uint64_t tv = Node().TransformVersion();
    // The tint is compared in 8 bits, so a fade step too small to change a byte doesn't redo the
    // vertices.
    if (!screenValid || tv != screenTransformVersion || tint32 != screenTint) {
        const glm::mat4& m = Node().LocalToWorld();
        const auto& local = mesh.Vertices();
        screenVertices.resize(local.size());
        const bool plain = tint32 == Color32{};
        for (std::size_t i = 0; i < local.size(); ++i) {
            render::Vertex v = local[i];
            v.position = glm::vec2(m * glm::vec4(v.position, 0, 1));
            if (!plain) {
                v.color.r = static_cast<std::uint8_t>(v.color.r * tint32.r / 255);
                v.color.g = static_cast<std::uint8_t>(v.color.g * tint32.g / 255);
                v.color.b = static_cast<std::uint8_t>(v.color.b * tint32.b / 255);
                v.color.a = static_cast<std::uint8_t>(v.color.a * tint32.a / 255);
            }
            // Comes after the tint, so the cross-fade colour is greyed too. The default values 0
            // and 1 skip the work.
            if (effectAmount > 0 || brightnessAmount != 1)
                v.color = Greyed(v.color);
            screenVertices[i] = v;
        }
        // Emptied even when no fade is needed, because the drawing below takes a non-empty list as
        // the sign to draw the colour picture too.
        fadedVertices.clear();
        if (GreysTextures() && effectAmount > 0 && effectAmount < 1) {
            fadedVertices = screenVertices;
            // At an effect amount of 0.25 an opaque vertex gets alpha 191 here, so the colour
            // picture covers three quarters of the grey one below it.
            for (render::Vertex& v : fadedVertices)
                v.color.a = static_cast<std::uint8_t>(std::lround(v.color.a * (1 - effectAmount)));
        }
        screenTransformVersion = tv;
        screenTint = tint32;
        screenValid = true;
    }
    const auto& indices = mesh.Indices();
    const bool grey = GreysTextures() && effectAmount > 0;
    for (const auto& run : mesh.Runs()) {
        const auto runIndices = std::span<const int>(indices).subspan(static_cast<std::size_t>(run.firstIndex),
                                                                      static_cast<std::size_t>(run.indexCount));
        // The white texture has no colours of its own to grey, and its vertex colours already are.
        // Indices count over the whole mesh, so each run is passed the full vertex list.
        if (!grey || run.texture == render::whiteTexture) {
            list.AddTriangles(run.texture, run.blend, screenVertices, runIndices);
            continue;
        }
        list.AddTriangles(render::Textures::Greyscale(run.texture), run.blend, screenVertices, runIndices);
        if (!fadedVertices.empty())
            list.AddTriangles(run.texture, run.blend, fadedVertices, runIndices);
    }
}

void Graphic::SetLayoutDirty()
{
    LayoutRebuilder::MarkLayoutForRebuild(Rect());
}

Color32 Graphic::Greyed(Color32 c) const
{
    const float r = c.r / 255.0f, g = c.g / 255.0f, b = c.b / 255.0f;
    // Weights the channels by perceived brightness. Pure red at amount 1 becomes 0.299 in all
    // three channels; at 0.5 it is about (0.65, 0.15, 0.15). Alpha isn't touched.
    const float grey = 0.299f * r + 0.587f * g + 0.114f * b;
    auto mix = [&](float x) { return (x + (grey - x) * effectAmount) * brightnessAmount; };
    return ToColor32({mix(r), mix(g), mix(b), c.a / 255.0f});
}

bool Graphic::HitTest(glm::vec2 worldPoint) const
{
    return Rect().ContainsWorldPoint(worldPoint);
}

} // namespace engine::ui
