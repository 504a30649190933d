/*
 * On waking, looks up the camera on its own node and the dolly on the virtual camera's node, and
 * keeps both for the accessors below.
 */
#include "game/world_map/level_select_camera_perspective.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "game/world_map/map_smooth_path.h"

#include <cmath>

engine::Predicate<std::string_view>& LevelSelectCameraPerspective::OnAnyPicked()
{
    static engine::Static<engine::Predicate<std::string_view>> veto;
    return *veto;
}

void LevelSelectCameraPerspective::Awake()
{
    m_Camera = Node().Get<engine::render::Camera>();
    // Without a virtual camera assigned, the dolly is looked for on this node.
    engine::Node* virtualCamera = m_VirtualCamera ? m_VirtualCamera.Get() : &Node();
    m_TrackedDolly = virtualCamera->Get<MapTrackedDolly>();
    // Kept as a distance without sign: an offset of -120 is stored as 120.
    if (m_TrackedDolly)
        m_LastRegionOffsetZ = std::abs(m_TrackedDolly->m_AutoDolly.positionOffset);
}

engine::render::Camera* LevelSelectCameraPerspective::Camera() const
{
    return m_Camera.Get();
}

MapTrackedDolly* LevelSelectCameraPerspective::TrackedDolly() const
{
    return m_TrackedDolly.Get();
}
