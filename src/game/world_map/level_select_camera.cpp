/*
 * Turns pointer drags into a lead value for the camera, while movement is allowed.
 */
#include "game/world_map/level_select_camera.h"

#include "game/core/input/mouse_input_delta.h"

#include <glm/geometric.hpp>

void LevelSelectCamera::Initialize()
{
    if (_mouseInputDelta) {
        // Removed before it is added, so repeated calls leave one subscription.
        _mouseInputDelta->onMouseDeltaChanged.Remove(this, &LevelSelectCamera::MouseDelta_MoveCamera);
        _mouseInputDelta->onMouseDeltaChanged.Add(this, &LevelSelectCamera::MouseDelta_MoveCamera);
    }
    SetCameraMoveable(true);
}

void LevelSelectCamera::OnDestroy()
{
    if (_mouseInputDelta)
        _mouseInputDelta->onMouseDeltaChanged.Remove(this, &LevelSelectCamera::MouseDelta_MoveCamera);
}

void LevelSelectCamera::MouseDelta_MoveCamera(glm::vec2 mouseDelta)
{
    // The minimum length also keeps a zero vector from being normalized below.
    if (!_allowCameramovement || glm::length(mouseDelta) < minimumDrag)
        return;
    TryToStop_MoveRoutine();
    // Only direction counts: at sensitivity 1, drags of (0, 30) and (0, 300) both lower the value
    // by 1.
    const glm::vec2 lead = glm::normalize(mouseDelta) * _mouseSensitivity;
    cameraLerpVal_Z -= lead.y;
}

void LevelSelectCamera::MoveToNode(const engine::Node&)
{
    activeMoveRoutine.Restart(this, MoveRoutine());
}

engine::Routine LevelSelectCamera::MoveRoutine()
{
    co_await engine::EndOfFrame{};
}
