/*
 * Collects triangles into shared vertex and index arrays, cut into batches by texture, blend and
 * clip. Both adding paths go through BatchFor, then append their indices and raise the batch's
 * indexCount. Batches therefore cover the index array in order, without gaps, and none stays
 * empty.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

namespace engine::render {
namespace {

// Rectangles that do not meet give zero size, not a negative one: x from 0 to 10 against 20 to 25
// gives a width of max(0, 10 - 20) = 0.
Rect Intersect(const Rect& a, const Rect& b)
{
    const float x0 = std::max(a.x, b.x);
    const float y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width);
    const float y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

} // namespace

void DrawList::Clear()
{
    vertices.clear();
    indices.clear();
    batches.clear();
    clips.clear();
}

// Stores the result already intersected, so PopClip restores the outer clip just by dropping the
// last entry.
void DrawList::PushClip(Rect r)
{
    clips.push_back(clips.empty() ? r : Intersect(clips.back(), r));
}

void DrawList::PopClip()
{
    if (!clips.empty())
        clips.pop_back();
}

std::optional<Rect> DrawList::CurrentClip() const
{
    if (clips.empty())
        return std::nullopt;
    return clips.back();
}

// Compares with the last batch only, since joining an earlier one would change the paint order.
// The reference holds until the next batch is added.
DrawList::Batch& DrawList::BatchFor(TextureId texture, Blend blend)
{
    const auto clip = CurrentClip();
    if (batches.empty() || batches.back().texture != texture || batches.back().blend != blend ||
        batches.back().clip != clip)
        batches.push_back({texture, blend, clip, static_cast<int>(indices.size()), 0});
    return batches.back();
}

void DrawList::AddQuad(TextureId texture, Blend blend, const std::array<Vertex, 4>& corners)
{
    static constexpr int quad[] = {0, 1, 2, 0, 2, 3};
    AddTriangles(texture, blend, corners, quad);
}

void DrawList::AddTriangles(TextureId texture, Blend blend, std::span<const Vertex> vs, std::span<const int> is)
{
    if (is.empty())
        return;
    if (const auto clip = CurrentClip(); clip && (clip->width <= 0 || clip->height <= 0))
        return;
    Batch& b = BatchFor(texture, blend);
    const int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), vs.begin(), vs.end());
    // Callers number vertices from 0 within their own span; base shifts them to their place here.
    for (int i : is)
        indices.push_back(base + i);
    b.indexCount += static_cast<int>(is.size());
}

// Goes batch by batch, so the other list's clips are narrowed by the clip in force here and its
// first batch can join the last one here.
void DrawList::Append(const DrawList& other)
{
    for (const Batch& b : other.batches) {
        if (b.clip)
            PushClip(*b.clip);
        const auto first = other.indices.begin() + b.firstIndex;
        Batch& mine = BatchFor(b.texture, b.blend);
        const int base = static_cast<int>(vertices.size());
        // Copies just the vertex range this batch uses. With indices 8 to 11 and 100 vertices
        // already here, index 9 becomes 100 + 9 - 8 = 101.
        int lowest = *std::min_element(first, first + b.indexCount);
        int highest = *std::max_element(first, first + b.indexCount);
        vertices.insert(vertices.end(), other.vertices.begin() + lowest, other.vertices.begin() + highest + 1);
        for (auto it = first; it != first + b.indexCount; ++it)
            indices.push_back(base + (*it - lowest));
        mine.indexCount += b.indexCount;
        if (b.clip)
            PopClip();
    }
}

void DrawList::Tint(Color tint)
{
    if (tint == Color::White())
        return;
    const Color32 t = ToColor32(tint);
    // Adding 127 rounds to nearest, so 255 times t gives exactly t.
    auto times = [](std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>((a * b + 127) / 255); };
    for (Vertex& v : vertices)
        v.color = {times(v.color.r, t.r), times(v.color.g, t.g), times(v.color.b, t.b), times(v.color.a, t.a)};
}

} // namespace engine::render
