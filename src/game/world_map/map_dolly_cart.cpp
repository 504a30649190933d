/*
 * Turns a 0..1 share into a pose on the path, caches it, then writes it to its own node and to the
 * camera node if one is set. SetPosition() only stores the share; the cart moves at the update
 * chosen by m_UpdateMethod or on a direct UpdateCartPosition() call.
 */
#include "game/world_map/map_dolly_cart.h"

#include "engine/scene/node.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <spdlog/spdlog.h>

void MapDollyCart::SetPosition(float value)
{
    m_Position = std::clamp(value, 0.0f, 1.0f);
}

void MapDollyCart::Update()
{
    if (m_UpdateMethod == UpdateMethod::Update)
        UpdateCartPosition();
}

void MapDollyCart::LateUpdate()
{
    if (m_UpdateMethod == UpdateMethod::LateUpdate)
        UpdateCartPosition();
    spdlog::trace("dolly cart path {}", m_Path ? m_Path->Node().Path() : std::string("none"));
}

void MapDollyCart::UpdateCartPosition()
{
    if (!m_Path)
        return;
    // The share runs over path units, not distance: with five waypoints MaxPos() is 4, so 0.25
    // gives 1, the second waypoint, however unevenly they are spaced.
    const float p = m_Path->MinPos() + (m_Path->MaxPos() - m_Path->MinPos()) * m_Position;
    cartPosCache = m_Path->EvaluatePosition(p);
    cartRotCache = m_Path->EvaluateOrientation(p);
    Node().SetPosition(cartPosCache);
    Node().SetRotation(cartRotCache);
    if (!targetCam)
        return;
    // The camera sits once the turned offset away from the cart, looking the cart's way tilted by
    // the angle offset.
    targetCam->SetPosition(cartPosCache + cartRotCache * targetCamPosOffset);
    targetCam->SetRotation(cartRotCache * glm::quat(glm::radians(targetCamRotOffset)));
}
