/*
 * Moves, turns and shakes the battle camera. Position, rotation and look direction each run as a
 * routine in a slot of their own, so a turn can run beside a move. Each routine notes its start
 * pose when it begins, blends once a frame along an authored curve and then sets its exact target.
 * Rotation and look routines both write the node's rotation. A waypoint change applies the
 * handler's snap view, and the end of the move running after it is reported through a static
 * event.
 */
#include "game/battle_view/stage/rpg_camera.h"

#include "engine/math/mathf.h"
#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "game/battle_view/stage/environment_manager.h"
#include "game/battle_view/stage/rpg_camera_handler.h"
#include "game/core/animation/generic_animation.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace {
engine::Static<engine::Ref<RPGCamera>> instance;
engine::Static<engine::Event<>> movementEnded;

// The clock difference is taken in double before narrowing, and the clamp keeps an overshooting
// curve from carrying the camera past start or target. A 2 second move begun at 10 evaluates the
// curve at 0.25 when the time is 10.5. The duration must not be 0, which the callers' loops
// ensure.
float Progress(const engine::anim::Curve& curve, double start, float duration)
{
    const double elapsed = engine::Time().Time() - start;
    return std::clamp(curve.Evaluate(static_cast<float>(elapsed / duration)), 0.0f, 1.0f);
}
} // namespace

RPGCamera* RPGCamera::Instance()
{
    return instance->Get();
}

engine::Event<>& RPGCamera::OnCameraMovementEnded()
{
    return *movementEnded;
}

void RPGCamera::Awake()
{
    *instance = this;
}

// The stage is looked up once, here; with none present, no subscription is made.
void RPGCamera::Start()
{
    if (EnvironmentManager* stage = EnvironmentManager::Instance())
        stage->onWayPointChanged.Add(this, &RPGCamera::MoveToWaypoint);
}

void RPGCamera::ShakeCamera(float delay)
{
    if (_shakeAnim)
        _shakeAnim->PlayAnim(delay);
}

void RPGCamera::ShakeCamera_Strong(float delay)
{
    if (_shakeAnimStrong)
        _shakeAnimStrong->PlayAnim(delay);
}

void RPGCamera::StopShake()
{
    if (_shakeAnim)
        _shakeAnim->StopAnim();
    if (_shakeAnimStrong)
        _shakeAnimStrong->StopAnim();
}

// Both branches end in the same plain move, so `isCharacterPos` does not change the motion.
void RPGCamera::MoveCamToPos(glm::vec3 worldPos, float duration, bool isCharacterPos)
{
    if (isCharacterPos)
        MoveLerp_Character(worldPos, duration);
    else
        MoveLerp_Environment(worldPos, duration);
}

void RPGCamera::MoveLerp_Character(glm::vec3 targetPos, float duration)
{
    StartMove(targetPos, duration, {}, MoveKind::Plain);
}

void RPGCamera::MoveLerp_Environment(glm::vec3 targetPos, float duration, std::function<void()> callback)
{
    StartMove(targetPos, duration, std::move(callback), MoveKind::Plain);
}

void RPGCamera::MoveLerp_Waypoint(glm::vec3 targetPos, float duration, std::function<void()> callback)
{
    StartMove(targetPos, duration, std::move(callback), MoveKind::Waypoint);
}

void RPGCamera::StartMove(glm::vec3 target, float duration, std::function<void()> callback, MoveKind kind)
{
    // Cleared for every new move, so an unrelated move cannot report a waypoint's arrival.
    // MoveToWaypoint must therefore set the flag after its own move has passed through here.
    reportWaypointArrival = false;
    moveLerpCoroutine.Restart(this, MoveRoutine(target, duration, std::move(callback), kind));
}

engine::Routine RPGCamera::MoveRoutine(glm::vec3 target, float duration, std::function<void()> callback, MoveKind kind)
{
    const glm::vec3 from = Node().Position();
    const double start = engine::Time().Time();
    // A duration of 0 or less skips the loop, so the camera lands on the target without a division
    // by zero.
    while (engine::Time().Time() < start + duration) {
        Node().SetPosition(glm::mix(from, target, Progress(moveLerpCurve, start, duration)));
        co_await engine::NextFrame{};
    }
    Node().SetPosition(target);
    if (callback)
        callback();
    if (kind == MoveKind::Waypoint)
        onWaypointMoveFinished.Raise();
    if (reportWaypointArrival) {
        // Cleared before raising, so a listener that causes another waypoint change can set the
        // flag again without losing it.
        reportWaypointArrival = false;
        OnCameraMovementEnded().Raise();
    }
}

void RPGCamera::RotLerp(glm::quat targetRotation, float duration)
{
    rotationLerpCoroutine.Restart(this, RotationRoutine(targetRotation, duration));
}

engine::Routine RPGCamera::RotationRoutine(glm::quat target, float duration)
{
    const glm::quat from = Node().Rotation();
    const double start = engine::Time().Time();
    while (engine::Time().Time() < start + duration) {
        // A component-wise blend of two unit quaternions is shorter than unit length, so it is
        // normalised before use as a rotation.
        Node().SetRotation(glm::normalize(glm::lerp(from, target, Progress(rotLerpCurve, start, duration))));
        co_await engine::NextFrame{};
    }
    Node().SetRotation(target);
}

void RPGCamera::LookLerp(glm::vec3 forward, float duration)
{
    lookLerpCoroutine.Restart(this, LookRoutine(forward, duration));
}

engine::Routine RPGCamera::LookRoutine(glm::vec3 target, float duration)
{
    const glm::vec3 from = Node().Forward();
    const double start = engine::Time().Time();
    while (engine::Time().Time() < start + duration) {
        const glm::vec3 forward = glm::mix(from, target, Progress(rotLerpCurve, start, duration));
        // Blending opposite directions can pass through zero: (0,0,1) to (0,0,-1) at one half
        // gives no direction to normalise. Such a frame keeps the previous rotation.
        if (glm::length(forward) > 1e-5f)
            Node().SetRotation(engine::mathf::LookRotation(glm::normalize(forward)));
        co_await engine::NextFrame{};
    }
    if (glm::length(target) > 1e-5f)
        Node().SetRotation(engine::mathf::LookRotation(glm::normalize(target)));
}

// The default view is resolved at the time of the call, relative to its preset's focus, and the
// handler's active event stays as it is.
void RPGCamera::ResetToOrigPos(float duration)
{
    if (RPGCameraHandler* handler = RPGCameraHandler::Instance())
        MoveLerp_Environment(handler->defaultCameraPos(), duration);
}

void RPGCamera::ResetToOrigRot(float duration)
{
    if (RPGCameraHandler* handler = RPGCameraHandler::Instance())
        RotLerp(handler->defaultCameraRotation(), duration);
}

void RPGCamera::MoveToWaypoint(engine::Node* /*waypoint*/)
{
    RPGCameraHandler* handler = RPGCameraHandler::Instance();
    if (!handler)
        return;
    // This reaches StartMove, which clears the report flag, so the flag is set only afterwards. If
    // no move is running by then, the event is raised at once and its listeners are not left
    // waiting.
    handler->SetCam_Default_Snap();
    // Tutorials wait for the end of the move that answers a new waypoint.
    reportWaypointArrival = moveLerpCoroutine.Running();
    if (!reportWaypointArrival)
        OnCameraMovementEnded().Raise();
}
