/*
 * Answers ray and overlap queries by testing each registered collider in turn. Enabling a collider
 * adds it to one of two lists, 3D boxes or 2D shapes, and disabling takes it out; `Physics` walks
 * those lists, filters by state and layer and calls the collider's own test. Tests carry the ray
 * or point into the node's space, where the shape is simple, and report hits in world space. The
 * 2D shapes supply just `ContainsLocal` and `Outline`, on which `Collider2D` builds its bounds,
 * overlap and ray tests.
 */
#include "engine/render/physics.h"

#include "engine/scene/node.h"
#include "engine/scene/statics.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <span>

namespace engine::render {
namespace {

// These are plain pointers without ownership, so a collider has to be disabled before it is
// destroyed. The order is that of enabling, and it settles ties in the queries.
Static<std::vector<BoxCollider*>> boxes;
Static<std::vector<Collider2D*>> shapes;

bool InMask(const Component& c, LayerMask mask)
{
    return c.IsActiveAndEnabled() && Layers::InMask(mask, c.Node().Layer());
}

float Cross(glm::vec2 a, glm::vec2 b)
{
    return a.x * b.y - a.y * b.x;
}

bool SegmentsCross(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d)
{
    const float d1 = Cross(b - a, c - a), d2 = Cross(b - a, d - a);
    const float d3 = Cross(d - c, a - c), d4 = Cross(d - c, b - c);
    // The segments cross when each one's ends lie on different sides of the other's line.
    // Collinear segments give zeros throughout and don't count as crossing, even when they
    // overlap.
    return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0));
}

bool InsidePolygon(std::span<const glm::vec2> poly, glm::vec2 p)
{
    bool inside = false;
    // Counts the edges to the right of the point; an odd count means inside. In a square from 0 to
    // 4, the point (1, 2) has just the right edge on that side. For an empty polygon j wraps
    // round, but the loop never runs.
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const glm::vec2 a = poly[i], b = poly[j];
        // The first test skips horizontal edges, which keeps the division from meeting a zero. Its
        // strict comparison counts a corner shared by two edges once as the outline passes
        // through.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return !poly.empty() && inside;
}

} // namespace

bool Bounds::Contains(glm::vec3 p) const
{
    const glm::vec3 lo = Min(), hi = Max();
    return p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y && p.z <= hi.z;
}

// --- 3D ---------------------------------------------------------------------------------------

void BoxCollider::OnEnable()
{
    boxes->push_back(this);
}

void BoxCollider::OnDisable()
{
    std::erase(*boxes, this);
}

render::Bounds BoxCollider::Bounds() const
{
    glm::vec3 lo{std::numeric_limits<float>::max()}, hi{std::numeric_limits<float>::lowest()};
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 corner =
            center + size * glm::vec3{i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f};
        const glm::vec3 w = Node().TransformPoint(corner);
        lo = glm::min(lo, w);
        hi = glm::max(hi, w);
    }
    return {(lo + hi) * 0.5f, hi - lo};
}

std::optional<RaycastHit> BoxCollider::Intersect(const Ray& ray) const
{
    // Slabs in the node's space, where the box is axis-aligned.
    const glm::mat4 toLocal = Node().WorldToLocal();
    const glm::vec3 o = glm::vec3(toLocal * glm::vec4(ray.origin, 1));
    // w = 0 leaves the translation out. The direction isn't normalised, so t means the same point
    // along the ray in local and world space.
    const glm::vec3 d = glm::vec3(toLocal * glm::vec4(ray.direction, 0));
    const glm::vec3 lo = center - size * 0.5f, hi = center + size * 0.5f;
    // Starting at 0 rejects boxes behind the origin, whose exit t is negative. If the origin is
    // inside, axis stays -1 and the hit lies at the origin.
    float tNear = 0, tFar = std::numeric_limits<float>::max();
    int axis = -1;
    float sign = 0;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this slab can't be divided by d[i]; it misses if it starts outside the
        // slab and is otherwise unrestricted by it.
        if (std::abs(d[i]) < 1e-12f) {
            if (o[i] < lo[i] || o[i] > hi[i])
                return std::nullopt;
            continue;
        }
        // The entry and exit of this slab. For a unit box at the origin, a ray from z = -3 along
        // +z gets 2.5 and 3.5, so it hits at 2.5 with normal -z.
        float t0 = (lo[i] - o[i]) / d[i], t1 = (hi[i] - o[i]) / d[i];
        // Entry is through the low face, whose normal is negative, unless the swap shows that the
        // ray comes from the high side.
        float s = -1;
        if (t0 > t1) {
            std::swap(t0, t1);
            s = 1;
        }
        if (t0 > tNear) {
            tNear = t0;
            axis = i;
            sign = s;
        }
        tFar = std::min(tFar, t1);
        if (tNear > tFar)
            return std::nullopt;
    }
    RaycastHit hit;
    hit.point = Node().TransformPoint(o + d * tNear);
    // Measured in world space, because the node's scale may differ from 1.
    hit.distance = glm::length(hit.point - ray.origin);
    glm::vec3 n{0};
    if (axis >= 0)
        n[axis] = sign;
    else
        n = -glm::normalize(d);
    const glm::vec3 wn = Node().TransformDirection(n);
    hit.normal = glm::length(wn) > 0 ? glm::normalize(wn) : wn;
    hit.node = &Node();
    hit.collider = const_cast<BoxCollider*>(this);
    return hit;
}

// --- 2D ---------------------------------------------------------------------------------------

void Collider2D::OnEnable()
{
    shapes->push_back(this);
}

void Collider2D::OnDisable()
{
    std::erase(*shapes, this);
}

bool Collider2D::OverlapPoint(glm::vec2 world) const
{
    const glm::vec3 local = Node().InverseTransformPoint({world, Node().Position().z});
    // `ContainsLocal` expects points relative to the offset.
    return ContainsLocal(glm::vec2(local) - offset);
}

Rect Collider2D::Bounds() const
{
    glm::vec2 lo{std::numeric_limits<float>::max()}, hi{std::numeric_limits<float>::lowest()};
    for (glm::vec2 p : Outline()) {
        const glm::vec2 w{Node().TransformPoint({p + offset, 0})};
        lo = glm::min(lo, w);
        hi = glm::max(hi, w);
    }
    // With no outline points the limits keep their inverted starting values, which marks the shape
    // as empty.
    if (lo.x > hi.x)
        return {};
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool Collider2D::OverlapRect(const Rect& r) const
{
    const Rect b = Bounds();
    // A cheap rejection by bounds before the outline is built. Touching edges pass on to the finer
    // tests.
    if (b.x > r.x + r.width || r.x > b.x + b.width || b.y > r.y + r.height || r.y > b.y + b.height)
        return false;
    std::vector<glm::vec2> outline;
    for (glm::vec2 p : Outline())
        outline.push_back(glm::vec2(Node().TransformPoint({p + offset, 0})));
    const std::array<glm::vec2, 4> box{r.Min(), glm::vec2{r.x + r.width, r.y}, r.Max(), glm::vec2{r.x, r.y + r.height}};
    // Covers a rectangle lying inside the shape; the next test covers a shape lying inside the
    // rectangle.
    if (std::ranges::any_of(box, [&](glm::vec2 p) { return OverlapPoint(p); }))
        return true;
    if (std::ranges::any_of(outline, [&](glm::vec2 p) { return r.Contains(p); }))
        return true;
    // Two long bars crossing like a plus have no corner inside each other, so only their edges
    // reveal the overlap.
    for (std::size_t i = 0; i < outline.size(); ++i)
        for (std::size_t j = 0; j < 4; ++j)
            if (SegmentsCross(outline[i], outline[(i + 1) % outline.size()], box[j], box[(j + 1) % 4]))
                return true;
    return false;
}

std::optional<RaycastHit> Collider2D::Intersect(const Ray& ray) const
{
    const glm::vec3 normal = Node().TransformDirection({0, 0, 1});
    const float facing = glm::dot(ray.direction, normal);
    // The ray runs along the plane, and dividing by facing would fail.
    if (std::abs(facing) < 1e-9f)
        return std::nullopt;
    const float t = glm::dot(Node().Position() - ray.origin, normal) / facing;
    if (t < 0)
        return std::nullopt;
    const glm::vec3 point = ray.At(t);
    const glm::vec3 local = Node().InverseTransformPoint(point);
    if (!ContainsLocal(glm::vec2(local) - offset))
        return std::nullopt;
    RaycastHit hit;
    hit.point = point;
    // t equals the distance when the ray's direction has unit length, and `RaycastFromScreen`
    // compares it with distances measured on boxes.
    hit.distance = t;
    // The shape can be hit from both sides, so the normal is turned towards the ray's origin.
    hit.normal = glm::normalize(facing > 0 ? -normal : normal);
    hit.node = &Node();
    hit.collider = const_cast<Collider2D*>(this);
    return hit;
}

bool BoxCollider2D::ContainsLocal(glm::vec2 p) const
{
    return std::abs(p.x) <= size.x * 0.5f && std::abs(p.y) <= size.y * 0.5f;
}

std::vector<glm::vec2> BoxCollider2D::Outline() const
{
    const glm::vec2 h = size * 0.5f;
    return {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
}

bool CircleCollider2D::ContainsLocal(glm::vec2 p) const
{
    return glm::dot(p, p) <= radius * radius;
}

std::vector<glm::vec2> CircleCollider2D::Outline() const
{
    // The corners lie on the circle and the edges slightly inside it. Points 0, 6, 12 and 18 fall
    // on the axes, so an unrotated circle still gets its full bounds.
    constexpr int sides = 24;
    std::vector<glm::vec2> out;
    for (int i = 0; i < sides; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / sides;
        out.push_back({std::cos(a) * radius, std::sin(a) * radius});
    }
    return out;
}

bool PolygonCollider2D::ContainsLocal(glm::vec2 p) const
{
    return InsidePolygon(points, p);
}

// --- queries ----------------------------------------------------------------------------------

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask)
{
    std::vector<RaycastHit> hits;
    for (const BoxCollider* b : *boxes)
        if (InMask(*b, mask))
            if (auto hit = b->Intersect(ray); hit && hit->distance <= maxDistance)
                hits.push_back(*hit);
    // A stable sort keeps hits at equal distance in registration order, which also decides what
    // `Raycast` returns.
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask mask)
{
    auto hits = RaycastAll(ray, maxDistance, mask);
    if (hits.empty())
        return std::nullopt;
    return hits.front();
}

std::optional<RaycastHit> Physics::GetRayIntersection(const Ray& ray, float maxDistance, LayerMask mask)
{
    std::optional<RaycastHit> best;
    for (const Collider2D* s : *shapes)
        if (InMask(*s, mask))
            if (auto hit = s->Intersect(ray);
                hit && hit->distance <= maxDistance && (!best || hit->distance < best->distance))
                best = hit;
    return best;
}

Collider2D* Physics::OverlapPoint(glm::vec2 point, LayerMask mask)
{
    // Registration order decides between overlapping shapes, not depth.
    for (Collider2D* s : *shapes)
        if (InMask(*s, mask) && s->OverlapPoint(point))
            return s;
    return nullptr;
}

std::vector<Collider2D*> Physics::OverlapBox(glm::vec2 center, glm::vec2 size, LayerMask mask)
{
    // Converts the centre to the low corner: centre (2, 3) and size (4, 2) give x 0, y 2.
    const Rect r{center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
    std::vector<Collider2D*> out;
    for (Collider2D* s : *shapes)
        if (InMask(*s, mask) && s->OverlapRect(r))
            out.push_back(s);
    return out;
}

std::optional<RaycastHit> Physics::RaycastFromScreen(const Camera& camera, glm::vec2 screenPoint, LayerMask mask)
{
    const Ray ray = camera.ScreenPointToRay(screenPoint);
    const float reach = camera.farClip - camera.nearClip;
    auto hit = Raycast(ray, reach, mask);
    auto flat = GetRayIntersection(ray, reach, mask);
    // At equal distance the 3D box wins.
    if (flat && (!hit || flat->distance < hit->distance))
        return flat;
    return hit;
}

} // namespace engine::render
