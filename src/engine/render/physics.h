#pragma once

#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/layers.h"
#include "engine/scene/component.h"
#include "engine/scene/trackable.h"

#include <limits>
#include <optional>
#include <vector>

namespace engine {
class Node;
}

namespace engine::render {

/// An axis-aligned box in world space.
struct Bounds {
    glm::vec3 center{0};
    glm::vec3 size{0};
    glm::vec3 Min() const { return center - size * 0.5f; }
    glm::vec3 Max() const { return center + size * 0.5f; }
    bool Contains(glm::vec3 p) const;
};

class Collider;
class Collider2D;

struct RaycastHit {
    Ref<engine::Node> node;
    /// A Collider or a Collider2D.
    Ref<Component> collider;
    glm::vec3 point{0};
    glm::vec3 normal{0};
    float distance = 0;
};

/// A 3D box in its node's space, for ray casts. Colliders register in OnEnable and OnDisable; a
/// subclass that overrides them calls the base.
class BoxCollider : public Component {
public:
    glm::vec3 center{0};
    glm::vec3 size{1};

    /// The world-space box around the rotated, scaled collider.
    render::Bounds Bounds() const;
    std::optional<RaycastHit> Intersect(const Ray& ray) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// A flat shape in its node's x-y plane, offset from the node's origin.
class Collider2D : public Component {
public:
    glm::vec2 offset{0};

    /// Whether the world point (x, y), taken at the node's depth, is inside.
    bool OverlapPoint(glm::vec2 world) const;
    /// Whether the shape meets the world rectangle.
    bool OverlapRect(const Rect& world) const;
    /// Where a ray meets the shape's plane inside the shape.
    std::optional<RaycastHit> Intersect(const Ray& ray) const;
    /// The world rectangle around the shape.
    Rect Bounds() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Whether a point of the node's plane, relative to the offset, is inside.
    virtual bool ContainsLocal(glm::vec2 p) const = 0;
    /// The outline in the node's plane, relative to the offset (a circle gives a polygon).
    virtual std::vector<glm::vec2> Outline() const = 0;
};

class BoxCollider2D : public Collider2D {
public:
    glm::vec2 size{1, 1};

protected:
    bool ContainsLocal(glm::vec2 p) const override;
    std::vector<glm::vec2> Outline() const override;
};

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

protected:
    bool ContainsLocal(glm::vec2 p) const override;
    std::vector<glm::vec2> Outline() const override;
};

/// A polygon, convex or not, given by its corners in order.
class PolygonCollider2D : public Collider2D {
public:
    std::vector<glm::vec2> points;

protected:
    bool ContainsLocal(glm::vec2 p) const override;
    std::vector<glm::vec2> Outline() const override { return points; }
};

/// Queries over the enabled colliders on active nodes whose layer is in the mask.
class Physics {
public:
    static constexpr float infinity = std::numeric_limits<float>::infinity();

    /// The nearest 3D box hit within `maxDistance`.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = infinity, LayerMask mask = allLayers);
    /// Every 3D box hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = infinity, LayerMask mask = allLayers);
    /// The nearest 2D shape that the ray meets within `maxDistance`.
    static std::optional<RaycastHit> GetRayIntersection(const Ray& ray, float maxDistance = infinity,
                                                        LayerMask mask = allLayers);
    /// The first 2D shape holding the world point.
    static Collider2D* OverlapPoint(glm::vec2 point, LayerMask mask = allLayers);
    /// The 2D shapes meeting an axis-aligned world box given by its centre and size.
    static std::vector<Collider2D*> OverlapBox(glm::vec2 center, glm::vec2 size, LayerMask mask = allLayers);
    /// The nearest 3D box or 2D shape under a screen point (pixels, y up), within the camera's far clip.
    static std::optional<RaycastHit> RaycastFromScreen(const Camera& camera, glm::vec2 screenPoint,
                                                       LayerMask mask = allLayers);
};

} // namespace engine::render
