#pragma once

#include "engine/animation/curve.h"
#include "engine/input/gestures.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

#include <glm/vec3.hpp>

/// The orbit rig of the hero and gear viewers' stage. The rig's own node rises and turns; `zoomHandle`, a
/// child, moves along the rig's depth. Targets are set as fractions of the ranges and eased toward each
/// frame; between RegisterGesture and UnregisterGesture a one-finger hold turns and raises it and a pinch
/// zooms it.
class CameraHandleMovement : public engine::Component {
public:
    float zoomMin = -10;
    float zoomMax = -40;
    float elevateMin = 1.5f;
    float elevateMax = 5;
    /// The share of the remaining gap closed each frame, so the speed follows the frame rate.
    float smoothing = 0.7f;
    engine::Ref<engine::Node> zoomHandle;
    /// The node the stage looks at when no target is given.
    engine::Ref<engine::Node> defaultLookAtPos;
    float currentZoomLerp = 0.5f;
    float currentZoomVal = 0;
    float currentElevateVal = 0;
    float currentRotateVal = 0;
    glm::vec3 zoomPos{0, 0, -1.8f};
    glm::vec3 elevatePos{0};
    glm::vec3 rotateAngle{0};

    /// Each a fraction 0..1, clamped; the pinch fraction is kept.
    void SetValues(float elevate, float rotate, float zoom);
    void RegisterGesture();
    void UnregisterGesture();
    /// What the stage looks at: the node, or the default target without one.
    void SetLootAtTarget(engine::Node* target);
    /// Moves the default target to the world position and looks at it.
    void SetLootAtTarget(glm::vec3 position);
    engine::Node* LookAtTarget() const { return lookAt.Get(); }

    void OnOneTouchHoldGesture(engine::GestureState state, float deltaX, float deltaY);
    void SetRotate(float value);
    /// Dragging up lowers the rig.
    void SetElevate(float value);
    /// An outward pinch (scale above 1) moves toward zoomMin.
    void OnZoomGesture(float scale);

protected:
    void LateUpdate() override;
    void OnDestroy() override { UnregisterGesture(); }

private:
    engine::Ref<engine::Node> lookAt;
    bool registered = false;
};

/// Moves one node to a local position along `animationCurve` (time fraction to blend fraction) over a
/// given time; a new move replaces the running one and starts from wherever the node is.
class CameraTransition : public engine::Component {
public:
    engine::Ref<engine::Node> target;
    engine::anim::Curve animationCurve = engine::anim::Curve::EaseInOut(0, 0, 1, 1);

    void PlayTransitionTo(glm::vec3 endPosition, float duration);

private:
    engine::Routine Move(glm::vec3 endPosition, float duration);
    engine::RoutineSlot transitionCoroutine;
};
