/*
 * Builds the mesh of a picture or, without a sprite, of a plain coloured rectangle. Setters store
 * a value and mark the mesh dirty; on the next draw the base class calls BuildMesh, which picks
 * the texture, fits the rectangle to the picture's aspect if asked, and hands it to the builder
 * for the image type. The filled type either cuts a quad or, for radial methods, takes centre and
 * angles from RadialFor and cuts a fan out of the rectangle. The builders share one rule: y grows
 * upwards but texture v grows downwards.
 */
#include "engine/ui/image.h"

#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace engine::ui {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

// Where a ray from `p` (inside or on the edge of `r`) along `d` leaves the rectangle.
glm::vec2 Exit(const engine::Rect& r, glm::vec2 p, glm::vec2 d)
{
    // A ray almost parallel to an axis never meets that axis's edges, and dividing by so small a
    // number would be useless.
    constexpr float eps = 1e-6f;
    // The nearer edge wins. In a 10 by 10 rectangle, from (5, 5) along (0.6, 0.8), the right edge
    // is 8.33 away and the top 6.25, so the ray leaves at (8.75, 10).
    float t = 1e30f;
    if (d.x > eps)
        t = std::min(t, (r.x + r.width - p.x) / d.x);
    else if (d.x < -eps)
        t = std::min(t, (r.x - p.x) / d.x);
    if (d.y > eps)
        t = std::min(t, (r.y + r.height - p.y) / d.y);
    else if (d.y < -eps)
        t = std::min(t, (r.y - p.y) / d.y);
    // A direction of zero length hits no edge; the result is then p itself.
    if (t > 1e29f)
        t = 0;
    const glm::vec2 e = p + d * std::max(t, 0.0f);
    // Takes off rounding errors that would put the point just outside.
    return glm::clamp(e, r.Min(), r.Max());
}

glm::vec2 Direction(float angle)
{
    return {std::cos(angle), std::sin(angle)};
}

// The radial fill's centre, start angle (radians, counter-clockwise from +x) and full sweep.
struct Radial {
    glm::vec2 centre;
    float start;
    // Negative for a clockwise sweep.
    float sweep;
};

Radial RadialFor(FillMethod method, int origin, bool clockwise, const engine::Rect& r)
{
    const float quarter = pi / 2;
    const auto k = static_cast<float>(origin);
    switch (method) {
    case FillMethod::Radial90: {
        // Clockwise from the lower-left, so each next origin starts a quarter turn further on.
        // Origin 0 sweeps clockwise from 90 degrees (up) to 0 (right); the other direction starts
        // at 0 and ends at 90. The origin must be 0 to 3, which SetFillOrigin sees to.
        const glm::vec2 corners[4] = {r.Min(), {r.x, r.y + r.height}, r.Max(), {r.x + r.width, r.y}};
        const float cw = quarter - quarter * k;
        return clockwise ? Radial{corners[origin], cw, -quarter} : Radial{corners[origin], cw - quarter, quarter};
    }
    case FillMethod::Radial180: {
        const glm::vec2 c = r.Center();
        // Bottom, left, top, right. From the bottom a clockwise sweep starts at 180 degrees,
        // passes straight up and ends at 0.
        const glm::vec2 sides[4] = {{c.x, r.y}, {r.x, c.y}, {c.x, r.y + r.height}, {r.x + r.width, c.y}};
        const float cw = 2 * quarter - quarter * k;
        return clockwise ? Radial{sides[origin], cw, -2 * quarter}
                         : Radial{sides[origin], cw - 2 * quarter, 2 * quarter};
    }
    default: {
        // Here the origins are bottom, right, top, left, and both directions start from the same
        // angle.
        const float s = -quarter + quarter * k;
        return {r.Center(), s, clockwise ? -4 * quarter : 4 * quarter};
    }
    }
}

} // namespace

void Image::SetSprite(const render::Sprite& value)
{
    sprite = value;
    hasSprite = true;
    SetDirty();
    SetLayoutDirty();
}

void Image::ClearSprite()
{
    sprite = {};
    hasSprite = false;
    SetDirty();
}

void Image::SetOverrideSprite(const render::Sprite& value)
{
    overrideSprite = value;
    SetDirty();
    SetLayoutDirty();
}

void Image::ClearOverrideSprite()
{
    overrideSprite.reset();
    SetDirty();
    SetLayoutDirty();
}

void Image::SetType(ImageType value)
{
    type = value;
    SetDirty();
}

void Image::SetPreserveAspect(bool value)
{
    preserveAspect = value;
    SetDirty();
}

void Image::SetBorderScale(float value)
{
    borderScale = value;
    SetDirty();
}

void Image::SetFillMethod(FillMethod value)
{
    fillMethod = value;
    // The new method may have fewer origins: going from a radial fill with origin 3 to a
    // horizontal one leaves origin 1. The method must be stored first, since the clamp reads it.
    SetFillOrigin(fillOrigin);
    SetDirty();
}

void Image::SetFillAmount(float value)
{
    // Clamping would let NaN through, and as NaN equals nothing it would also defeat the check for
    // an unchanged value.
    const float clamped = std::isnan(value) ? 0 : std::clamp(value, 0.0f, 1.0f);
    if (clamped == fillAmount)
        return;
    fillAmount = clamped;
    SetDirty();
}

void Image::SetFillOrigin(int value)
{
    const bool linear = fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical;
    fillOrigin = std::clamp(value, 0, linear ? 1 : 3);
    SetDirty();
}

void Image::SetFillClockwise(bool value)
{
    fillClockwise = value;
    SetDirty();
}

float Image::PreferredWidth() const
{
    const render::Sprite& s = ActiveSprite();
    // A picture 200 pixels wide at 100 pixels per unit asks for 2 units. A density of zero or less
    // counts as 1, and -1 tells the layout there is no preference.
    return HasSprite() ? s.size.x / (s.pixelsPerUnit > 0 ? s.pixelsPerUnit : 1) : -1;
}

float Image::PreferredHeight() const
{
    const render::Sprite& s = ActiveSprite();
    return HasSprite() ? s.size.y / (s.pixelsPerUnit > 0 ? s.pixelsPerUnit : 1) : -1;
}

void Image::BuildMesh(MeshBuilder& mesh)
{
    const render::Sprite& s = ActiveSprite();
    mesh.SetTexture(HasSprite() ? s.texture : render::whiteTexture);
    const engine::Rect r = DrawRect(Rect().LocalRect());
    switch (type) {
    case ImageType::Sliced:
        // Without a border there is nothing to hold fixed, so one stretched quad does the job.
        if (HasSprite() && s.border != glm::vec4(0))
            BuildSliced(mesh, r);
        else
            BuildSimple(mesh, r);
        break;
    case ImageType::Tiled:
        BuildTiled(mesh, r);
        break;
    case ImageType::Filled:
        BuildFilled(mesh, r);
        break;
    case ImageType::Simple:
        BuildSimple(mesh, r);
        break;
    }
}

engine::Rect Image::DrawRect(const engine::Rect& r) const
{
    const render::Sprite& s = ActiveSprite();
    if (!preserveAspect || !HasSprite() || s.size.x <= 0 || s.size.y <= 0)
        return r;
    const float aspect = s.size.x / s.size.y;
    glm::vec2 size = r.Size();
    // A 200 by 100 picture in a 300 by 100 rectangle: 3 is wider than 2, so the width shrinks to
    // 200 and centring leaves 50 free on either side.
    if (size.x / std::max(size.y, 1e-6f) > aspect)
        size.x = size.y * aspect;
    else
        size.y = size.x / aspect;
    const glm::vec2 min = r.Center() - size * 0.5f;
    return {min.x, min.y, size.x, size.y};
}

void Image::BuildSimple(MeshBuilder& mesh, const engine::Rect& r) const
{
    const render::Sprite& s = ActiveSprite();
    mesh.AddQuad(r.Min(), r.Max(), s.uvMin, s.uvMax, GetColor());
}

// Nine quads: corners keep the picture's border size, edges stretch one way, the middle both.
void Image::BuildSliced(MeshBuilder& mesh, const engine::Rect& r) const
{
    const render::Sprite& sprite = ActiveSprite();
    const float ppu = sprite.pixelsPerUnit > 0 ? sprite.pixelsPerUnit : 1;
    glm::vec4 b = sprite.border * (borderScale / ppu); // left, bottom, right, top in canvas units
    // Borders larger than the rectangle shrink in proportion.
    const float sx = b.x + b.z > r.width && b.x + b.z > 0 ? r.width / (b.x + b.z) : 1;
    // The axes shrink separately. Borders of 30 and 30 in a length of 40 are scaled by 2/3 to 20
    // and 20, which leaves no middle.
    const float sy = b.y + b.w > r.height && b.y + b.w > 0 ? r.height / (b.y + b.w) : 1;
    b.x *= sx;
    b.z *= sx;
    b.y *= sy;
    b.w *= sy;

    const float xs[4] = {r.x, r.x + b.x, r.x + r.width - b.z, r.x + r.width};
    const float ys[4] = {r.y, r.y + b.y, r.y + r.height - b.w, r.y + r.height};
    const glm::vec2 uvSize = sprite.uvMax - sprite.uvMin;
    // Taken from the unshrunk border, so a corner made smaller still shows its whole part of the
    // picture.
    const glm::vec4 ub = sprite.border / glm::vec4(sprite.size.x, sprite.size.y, sprite.size.x, sprite.size.y);
    const float us[4] = {sprite.uvMin.x, sprite.uvMin.x + ub.x * uvSize.x, sprite.uvMax.x - ub.z * uvSize.x,
                         sprite.uvMax.x};
    // Texture v grows downwards: the bottom edge of the picture is uvMax.y.
    const float vs[4] = {sprite.uvMax.y, sprite.uvMax.y - ub.y * uvSize.y, sprite.uvMin.y + ub.w * uvSize.y,
                         sprite.uvMin.y};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // Cells without area, such as a side with no border or a middle squeezed away, add no
            // quad.
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j])
                continue;
            // vs falls as ys rises, so the cell's upper edge, j + 1, has the smaller v.
            mesh.AddQuad({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j + 1]}, {us[i + 1], vs[j]}, GetColor());
        }
}

// Whole copies of the picture at its own size from the lower-left corner; the last column and
// row are cut, not squeezed.
void Image::BuildTiled(MeshBuilder& mesh, const engine::Rect& r) const
{
    const render::Sprite& s = ActiveSprite();
    glm::vec2 tile{PreferredWidth(), PreferredHeight()};
    // Without a sprite the preferred size is -1, so this also catches images that have nothing to
    // repeat.
    if (!HasSprite() || tile.x <= 0 || tile.y <= 0 || r.width <= 0 || r.height <= 0) {
        BuildSimple(mesh, r);
        return;
    }
    // A tiny picture over a big rectangle would make a huge mesh: past this many tiles they grow.
    constexpr float maxTiles = 4096;
    const float count = std::ceil(r.width / tile.x) * std::ceil(r.height / tile.y);
    // Tiles of 1 unit over 128 by 128 would be 16384, four times the limit; doubling their side
    // brings the count to 4096.
    if (count > maxTiles)
        tile *= std::sqrt(count / maxTiles);
    const glm::vec2 uvSize = s.uvMax - s.uvMin;
    // The small margin keeps rounding in the repeated additions from adding a sliver of a tile at
    // the end.
    for (float y = r.y; y < r.y + r.height - 1e-4f; y += tile.y) {
        const float h = std::min(tile.y, r.y + r.height - y);
        // A cut tile keeps its lower part, so v is measured back from the bottom edge, uvMax.y.
        const float vTop = s.uvMax.y - uvSize.y * (h / tile.y);
        for (float x = r.x; x < r.x + r.width - 1e-4f; x += tile.x) {
            const float w = std::min(tile.x, r.x + r.width - x);
            // For a width of 25 and tiles of 10, the columns are 10, 10 and 5 wide, and the last
            // shows the left half of the picture.
            const float uRight = s.uvMin.x + uvSize.x * (w / tile.x);
            mesh.AddQuad({x, y}, {x + w, y + h}, {s.uvMin.x, vTop}, {uRight, s.uvMax.y}, GetColor());
        }
    }
}

glm::vec2 Image::UvAt(const engine::Rect& r, glm::vec2 p) const
{
    const render::Sprite& s = ActiveSprite();
    // The position as a fraction of the rectangle; the lower bound on the size avoids dividing by
    // zero.
    const glm::vec2 f = (p - r.Min()) / glm::max(r.Size(), glm::vec2(1e-6f));
    return {s.uvMin.x + (s.uvMax.x - s.uvMin.x) * f.x, s.uvMax.y - (s.uvMax.y - s.uvMin.y) * f.y};
}

void Image::BuildFilled(MeshBuilder& mesh, const engine::Rect& r) const
{
    if (fillAmount <= 0 || r.width <= 0 || r.height <= 0)
        return;
    if (fillMethod != FillMethod::Horizontal && fillMethod != FillMethod::Vertical) {
        BuildRadial(mesh, r);
        return;
    }
    // The quad is cut and its texture coordinates with it, so the picture is uncovered rather than
    // squeezed: 200 wide at 0.25 from the left shows its first 50.
    glm::vec2 min = r.Min(), max = r.Max();
    if (fillMethod == FillMethod::Horizontal) {
        const float w = r.width * fillAmount;
        if (fillOrigin == static_cast<int>(OriginHorizontal::Left))
            max.x = min.x + w;
        else
            min.x = max.x - w;
    } else {
        const float h = r.height * fillAmount;
        if (fillOrigin == static_cast<int>(OriginVertical::Bottom))
            max.y = min.y + h;
        else
            min.y = max.y - h;
    }
    // The lower corner has the larger v, so the two y values change places to give AddQuad its
    // smallest and largest coordinates.
    const glm::vec2 uvLow = UvAt(r, min), uvHigh = UvAt(r, max);
    mesh.AddQuad(min, max, {uvLow.x, uvHigh.y}, {uvHigh.x, uvLow.y}, GetColor());
}

// The part of the rectangle swept by a ray turning about the fill's centre: a fan from the centre
// through the ray's start and end on the border and every corner in between.
void Image::BuildRadial(MeshBuilder& mesh, const engine::Rect& r) const
{
    const Radial radial = RadialFor(fillMethod, fillOrigin, fillClockwise, r);
    const float sweep = radial.sweep * fillAmount;
    // Multiplying by the turn makes distances along the sweep positive in either direction, so the
    // rest needs no separate clockwise case.
    const float turn = sweep < 0 ? -1.0f : 1.0f;

    struct Stop {
        float along;
        glm::vec2 point;
    };
    std::vector<Stop> stops{{0, Exit(r, radial.centre, Direction(radial.start))}};
    const glm::vec2 corners[4] = {r.Min(), {r.x + r.width, r.y}, r.Max(), {r.x, r.y + r.height}};
    for (const glm::vec2& c : corners) {
        const glm::vec2 d = c - radial.centre;
        // A quarter fill turns about a corner, and that corner has no angle as seen from itself.
        if (glm::length(d) < 1e-4f)
            continue;
        float along = turn * (std::atan2(d.y, d.x) - radial.start);
        along = std::fmod(along, 2 * pi);
        // fmod keeps the sign, so a negative result is moved into the range from 0 to a full turn.
        if (along < 0)
            along += 2 * pi;
        // A corner lying on the start or end ray would repeat that point and give a triangle
        // without area.
        if (along > 1e-5f && along < std::abs(sweep) - 1e-5f)
            stops.push_back({along, c});
    }
    std::ranges::sort(stops, {}, &Stop::along);
    // Added after sorting, as it lies furthest along. A square filled to 0.25 clockwise from the
    // bottom has the stops bottom middle, lower-left corner and left middle, so two triangles.
    stops.push_back({std::abs(sweep), Exit(r, radial.centre, Direction(radial.start + sweep))});

    const Color32 c = ToColor32(GetColor());
    std::vector<render::Vertex> vertices{{radial.centre, c, UvAt(r, radial.centre)}};
    std::vector<int> indices;
    for (const Stop& s : stops)
        vertices.push_back({s.point, c, UvAt(r, s.point)});
    // Vertex 0 is the centre, and each pair of neighbouring stops closes one triangle with it. A
    // full turn from the bottom has six stops and so five triangles.
    for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i) {
        indices.push_back(0);
        indices.push_back(i);
        indices.push_back(i + 1);
    }
    mesh.AddTriangles(vertices, indices);
}

} // namespace engine::ui
