#pragma once

#include "engine/animation/curve.h"
#include "engine/events/multicast.h"
#include "engine/scene/component.h"
#include "engine/scene/trackable.h"

#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

class GenericAnimation;

/// The battle camera's own motion: moves, turns and shakes, each over a duration along an
/// authored curve. RPGCameraHandler decides where it goes.
class RPGCamera : public engine::Component {
public:
    static RPGCamera* Instance();
    /// Raised when the move that answered a change of the stage's waypoint has ended.
    static engine::Event<>& OnCameraMovementEnded();

    /// Elapsed fraction of a move (0..1) to the blend between start and target.
    engine::anim::Curve moveLerpCurve = engine::anim::Curve::EaseInOut(0, 0, 1, 1);
    /// The same for rotations and look directions.
    engine::anim::Curve rotLerpCurve = engine::anim::Curve::EaseInOut(0, 0, 1, 1);
    engine::Ref<GenericAnimation> _shakeAnim;
    engine::Ref<GenericAnimation> _shakeAnimStrong;
    /// Raised when a waypoint move ends, after its own callback.
    engine::Event<> onWaypointMoveFinished;

    void ShakeCamera(float delay);
    void ShakeCamera_Strong(float delay);
    void StopShake();

    void MoveCamToPos(glm::vec3 worldPos, float duration, bool isCharacterPos);
    void MoveLerp_Character(glm::vec3 targetPos, float duration);
    void MoveLerp_Environment(glm::vec3 targetPos, float duration, std::function<void()> callback = {});
    void MoveLerp_Waypoint(glm::vec3 targetPos, float duration, std::function<void()> callback = {});
    void RotateCamToQuat(glm::quat rotation, float duration) { RotLerp(rotation, duration); }
    void RotateCamToVec(glm::vec3 forward, float duration) { LookLerp(forward, duration); }
    void RotLerp(glm::quat targetRotation, float duration);
    /// Turns the camera's forward axis to `forward` (world up kept up).
    void LookLerp(glm::vec3 forward, float duration);
    void ResetToOrigPos(float duration);
    void ResetToOrigRot(float duration);
    /// The stage's waypoint changed: the camera takes its default view at once.
    void MoveToWaypoint(engine::Node* waypoint);

    bool IsMoving() const { return moveLerpCoroutine.Running(); }
    bool IsLooking() const { return lookLerpCoroutine.Running() || rotationLerpCoroutine.Running(); }

protected:
    void Awake() override;
    void Start() override;

private:
    enum class MoveKind { Plain, Waypoint };
    engine::Routine MoveRoutine(glm::vec3 target, float duration, std::function<void()> callback, MoveKind kind);
    engine::Routine RotationRoutine(glm::quat target, float duration);
    engine::Routine LookRoutine(glm::vec3 target, float duration);
    void StartMove(glm::vec3 target, float duration, std::function<void()> callback, MoveKind kind);

    engine::RoutineSlot moveLerpCoroutine;
    engine::RoutineSlot rotationLerpCoroutine;
    engine::RoutineSlot lookLerpCoroutine;
    bool reportWaypointArrival = false;
};
