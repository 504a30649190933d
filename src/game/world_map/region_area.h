#pragma once

#include "engine/scene/component.h"

#include <glm/vec3.hpp>

/// A box in its object's space, given as a centre and half sizes.
struct AreaBounds {
    glm::vec3 center{0};
    glm::vec3 extents{0};
    glm::vec3 Min() const { return center - extents; }
    glm::vec3 Max() const { return center + extents; }
};

/// One region's stretch of a 3D map: a box whose corners, ground rectangle and ground edge
/// midpoints it keeps in world space, recomputed every frame so that moving the area moves them.
/// Front is the near side (lower z), top is the upper side (higher y).
class RegionArea : public engine::Component {
public:
    AreaBounds m_Bounds;

    const AreaBounds& RegionBounds() const { return m_Bounds; }
    glm::vec3 TopLeft() const { return m_TopLeft; }
    glm::vec3 TopRight() const { return m_TopRight; }
    glm::vec3 BottomLeft() const { return m_BottomLeft; }
    glm::vec3 BottomRight() const { return m_BottomRight; }
    glm::vec3 Top() const { return m_Top; }
    glm::vec3 Bottom() const { return m_Bottom; }
    glm::vec3 Left() const { return m_Left; }
    glm::vec3 Right() const { return m_Right; }
    glm::vec3 FrontTopLeft() const { return m_FrontTopLeft; }
    glm::vec3 FrontTopRight() const { return m_FrontTopRight; }
    glm::vec3 FrontBottomLeft() const { return m_FrontBottomLeft; }
    glm::vec3 FrontBottomRight() const { return m_FrontBottomRight; }
    glm::vec3 BackTopLeft() const { return m_BackTopLeft; }
    glm::vec3 BackTopRight() const { return m_BackTopRight; }
    glm::vec3 BackBottomLeft() const { return m_BackBottomLeft; }
    glm::vec3 BackBottomRight() const { return m_BackBottomRight; }

    /// Recomputes every point from the bounds and the object's place.
    void SetRegionAreaDirty();

private:
    void Awake() override { SetRegionAreaDirty(); }
    void Update() override { SetRegionAreaDirty(); }

    glm::vec3 m_FrontTopLeft{0}, m_FrontTopRight{0}, m_FrontBottomLeft{0}, m_FrontBottomRight{0};
    glm::vec3 m_BackTopLeft{0}, m_BackTopRight{0}, m_BackBottomLeft{0}, m_BackBottomRight{0};
    glm::vec3 m_TopLeft{0}, m_TopRight{0}, m_BottomLeft{0}, m_BottomRight{0};
    glm::vec3 m_Top{0}, m_Bottom{0}, m_Left{0}, m_Right{0};
};
