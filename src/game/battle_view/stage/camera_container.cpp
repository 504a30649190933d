/*
 * Moves a camera rig in two parts: position goes to the base node, rotation to the camera node.
 * Snaps apply at once, while the stepped operations cover part of the remaining way per call and
 * so rely on repeated calls. Awake publishes the component as the shared instance, replacing an
 * earlier one.
 */
#include "game/battle_view/stage/camera_container.h"

#include "engine/math/mathf.h"
#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "game/battle_view/fx/lerped_shaker.h"

#include <glm/geometric.hpp>

namespace {
engine::Static<engine::Ref<CameraContainer>> instance;

// A zero direction has no heading to face; the caller's last one stays.
bool HasHeading(glm::vec3 direction)
{
    return glm::length(direction) > 1e-6f;
}
} // namespace

CameraContainer* CameraContainer::Instance()
{
    return instance->Get();
}

void CameraContainer::Awake()
{
    *instance = this;
}

engine::Node& CameraContainer::Base()
{
    return _baseTransform ? *_baseTransform : Node();
}

void CameraContainer::SetCameraSpeeds(float lookRate, float moveRate)
{
    _lookRateMod = lookRate;
    _moveRateMod = moveRate;
}

void CameraContainer::SnapCameraToward(glm::vec3 direction)
{
    if (_cameraTransform && HasHeading(direction))
        _cameraTransform->SetRotation(engine::mathf::LookRotation(glm::normalize(direction)));
}

void CameraContainer::SnapCameraPosition(glm::vec3 pos)
{
    Base().SetPosition(pos);
}

void CameraContainer::FaceCameraToward(glm::vec3 direction)
{
    if (!_cameraTransform || !HasHeading(direction))
        return;
    // A fraction of the remaining turn, not an angle: a 0.02 s frame at rate 5 gives 0.1, so the
    // turn slows near its goal.
    const float step = engine::Time().DeltaTime() * _lookRateMod;
    const glm::vec3 forward = engine::mathf::Slerp(_cameraTransform->Forward(), glm::normalize(direction), step);
    if (HasHeading(forward))
        _cameraTransform->SetRotation(engine::mathf::LookRotation(glm::normalize(forward)));
}

void CameraContainer::SetContainerPosition(glm::vec3 newPos)
{
    const float step = engine::Time().DeltaTime() * _moveRateMod;
    // Both positions are blended as vectors from the world origin, so the base follows an arc
    // about that origin, not a straight line.
    Base().SetPosition(engine::mathf::Slerp(Base().Position(), newPos, step));
}

void CameraContainer::ShakeCamera()
{
    if (lerpedShaker)
        lerpedShaker->PlayShake();
}
