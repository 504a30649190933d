/*
 * Drives the viewer stage's camera rig and its scripted moves. Gestures and SetValues only write
 * targets for height, turn and depth; LateUpdate is the one place that eases the kept positions
 * toward those targets and writes them to the nodes. Gestures reach the rig only between
 * registering and unregistering. CameraTransition works apart from this, moving its own target
 * node in a routine that advances once a frame.
 */
#include "game/heroes/viewer/card_viewer_camera.h"

#include "engine/math/mathf.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/core/input/gesture_listener.h"

#include <algorithm>

using engine::mathf::Clamp01;
using engine::mathf::Lerp;
using engine::mathf::LerpUnclamped;

void CameraHandleMovement::SetValues(float elevate, float rotate, float zoom)
{
    currentElevateVal = Lerp(elevateMin, elevateMax, Clamp01(elevate));
    currentRotateVal = Lerp(0, 360, Clamp01(rotate));
    // Folds the angle already reached into one turn, so easing to the new target does not unwind
    // the turns that drags have piled up: 730 becomes 10.
    rotateAngle.y = engine::mathf::Repeat(rotateAngle.y, 360);
    currentZoomVal = Lerp(zoomMin, zoomMax, Clamp01(zoom));
}

void CameraHandleMovement::RegisterGesture()
{
    auto* gestures = GestureListener::Instance();
    // The flag keeps a second call from adding the handlers twice. Without a listener it stays
    // false, so a later call can still register.
    if (gestures == nullptr || registered)
        return;
    gestures->OnOneTouchHoldGesture.Add(this, &CameraHandleMovement::OnOneTouchHoldGesture);
    gestures->OnZoomGesture.Add(this, &CameraHandleMovement::OnZoomGesture);
    registered = true;
}

void CameraHandleMovement::UnregisterGesture()
{
    auto* gestures = GestureListener::Instance();
    if (gestures == nullptr || !registered)
        return;
    gestures->OnOneTouchHoldGesture.Remove(this, &CameraHandleMovement::OnOneTouchHoldGesture);
    gestures->OnZoomGesture.Remove(this, &CameraHandleMovement::OnZoomGesture);
    registered = false;
}

void CameraHandleMovement::SetLootAtTarget(engine::Node* target)
{
    lookAt = target != nullptr ? engine::Ref<engine::Node>(target) : defaultLookAtPos;
}

void CameraHandleMovement::SetLootAtTarget(glm::vec3 position)
{
    // Moves the default node itself, so a later call with a null node looks at this position too.
    if (defaultLookAtPos)
        defaultLookAtPos->SetPosition(position);
    lookAt = defaultLookAtPos;
}

void CameraHandleMovement::OnOneTouchHoldGesture(engine::GestureState state, float deltaX, float deltaY)
{
    if (state == engine::GestureState::Possible)
        return;
    // The target is set from the angle reached so far, not from the previous target: a delta of 10
    // at angle 90 aims at 120.
    currentRotateVal = deltaX * 3 + rotateAngle.y;
    SetElevate(deltaY);
}

void CameraHandleMovement::SetRotate(float value)
{
    currentRotateVal = value * 3 + rotateAngle.y;
}

void CameraHandleMovement::SetElevate(float value)
{
    // Also counts from the node's present height: at 3, a delta of 10 aims at 2, and the default
    // range stops it at 1.5.
    currentElevateVal = std::clamp(Node().LocalPosition().y + value * -0.1f, elevateMin, elevateMax);
}

void CameraHandleMovement::OnZoomGesture(float scale)
{
    // With the default range, a scale of 1.2 takes the fraction from 0.5 to 0.3, which is a depth
    // of -19.
    currentZoomLerp = Clamp01(currentZoomLerp - (scale - 1));
    currentZoomVal = Lerp(zoomMin, zoomMax, currentZoomLerp);
}

void CameraHandleMovement::LateUpdate()
{
    // With smoothing at 0.7, a gap of 10 shrinks to 3, then 0.9. The whole vector is written back,
    // so x and y come from zoomPos and not from the node.
    zoomPos.z = LerpUnclamped(zoomPos.z, currentZoomVal, smoothing);
    if (zoomHandle)
        zoomHandle->SetLocalPosition(zoomPos);
    elevatePos.y = LerpUnclamped(elevatePos.y, currentElevateVal, smoothing);
    Node().SetLocalPosition(elevatePos);
    rotateAngle.y = LerpUnclamped(rotateAngle.y, currentRotateVal, smoothing);
    Node().SetLocalEulerAngles(rotateAngle);
}

void CameraTransition::PlayTransitionTo(glm::vec3 endPosition, float duration)
{
    transitionCoroutine.Restart(this, Move(endPosition, duration));
}

engine::Routine CameraTransition::Move(glm::vec3 endPosition, float duration)
{
    if (!target)
        co_return;
    const glm::vec3 origin = target->LocalPosition();
    // Jumps straight to the end, which also keeps the division by duration below away from zero.
    if (duration <= 0) {
        target->SetLocalPosition(endPosition);
        co_return;
    }
    target->SetLocalPosition(glm::mix(origin, endPosition, animationCurve.Evaluate(0)));
    for (float t = 0;;) {
        co_await engine::NextFrame{};
        // The node may have gone during the wait, so it is checked again after each frame.
        if (!target)
            co_return;
        t += engine::Time().SmoothDeltaTime();
        if (t >= duration) {
            // Lands exactly on the end position, whatever value the curve has at 1.
            target->SetLocalPosition(endPosition);
            co_return;
        }
        target->SetLocalPosition(glm::mix(origin, endPosition, animationCurve.Evaluate(t / duration)));
    }
}
