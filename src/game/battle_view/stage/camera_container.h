#pragma once

#include "engine/scene/component.h"
#include "engine/scene/trackable.h"

#include <glm/vec3.hpp>

class LerpedShaker;

/// A second camera rig a scene may carry: a base that is moved and a camera under it that is
/// turned, each stepped towards its goal by whoever drives it, once a frame, at rates scaled by
/// the two modifiers. Nothing in the battle drives it; scene data binds its operations.
class CameraContainer : public engine::Component {
public:
    static CameraContainer* Instance();

    /// The rig's base, moved; its own node when unset.
    engine::Ref<engine::Node> _baseTransform;
    /// The camera under the base, turned.
    engine::Ref<engine::Node> _cameraTransform;
    engine::Ref<LerpedShaker> lerpedShaker;
    float _lookRateMod = 1;
    float _moveRateMod = 1;

    void SetCameraSpeeds(float lookRate, float moveRate);
    /// Points the camera's forward axis along `direction` at once.
    void SnapCameraToward(glm::vec3 direction);
    /// Puts the base at `pos` at once.
    void SnapCameraPosition(glm::vec3 pos);
    /// One step of a spherical blend of the camera's forward axis towards `direction`, by the
    /// frame time times the look rate.
    void FaceCameraToward(glm::vec3 direction);
    /// One step of a spherical blend of the base's position towards `newPos`, by the frame time
    /// times the move rate.
    void SetContainerPosition(glm::vec3 newPos);
    void ShakeCamera();

protected:
    void Awake() override;

private:
    engine::Node& Base();
};
