/*
 * Derives the area's corner and edge points from its bounds in local space, then converts them all
 * to world space in one final pass.
 */
#include "game/world_map/region_area.h"

#include "engine/scene/node.h"

void RegionArea::SetRegionAreaDirty()
{
    const glm::vec3 lo = m_Bounds.Min();
    const glm::vec3 hi = m_Bounds.Max();

    // The ground rectangle lies at local y = 0, whatever the box's own height range.
    m_TopLeft = {lo.x, 0, hi.z};
    m_TopRight = {hi.x, 0, hi.z};
    m_BottomLeft = {lo.x, 0, lo.z};
    m_BottomRight = {hi.x, 0, lo.z};
    // Midpoints average corners that are still local, so this must come before the conversion
    // below.
    m_Top = (m_TopRight + m_TopLeft) * 0.5f;
    m_Bottom = (m_BottomRight + m_BottomLeft) * 0.5f;
    m_Left = (m_BottomLeft + m_TopLeft) * 0.5f;
    m_Right = (m_BottomRight + m_TopRight) * 0.5f;

    m_FrontTopLeft = {lo.x, hi.y, lo.z};
    m_FrontTopRight = {hi.x, hi.y, lo.z};
    m_FrontBottomLeft = {lo.x, lo.y, lo.z};
    m_FrontBottomRight = {hi.x, lo.y, lo.z};
    m_BackTopLeft = {lo.x, hi.y, hi.z};
    m_BackTopRight = {hi.x, hi.y, hi.z};
    m_BackBottomLeft = {lo.x, lo.y, hi.z};
    m_BackBottomRight = {hi.x, lo.y, hi.z};

    // Each point appears once in this list; a repeated one would be transformed twice, and one
    // left out would stay in local space.
    for (glm::vec3* p : {&m_TopLeft, &m_TopRight, &m_BottomLeft, &m_BottomRight, &m_Top, &m_Bottom, &m_Left, &m_Right,
                         &m_FrontTopLeft, &m_FrontTopRight, &m_FrontBottomLeft, &m_FrontBottomRight, &m_BackTopLeft,
                         &m_BackTopRight, &m_BackBottomLeft, &m_BackBottomRight})
        *p = Node().TransformPoint(*p);
}
