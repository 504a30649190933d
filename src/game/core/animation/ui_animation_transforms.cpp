/*
 * Animates the transforms of nodes through routines that compute a position, rotation or scale,
 * write it and wait. Rotation, scale and shake run for a duration and raise onEndAnim when done.
 * The follower and the waypoint traveller repeat for as long as `continueLooping` holds and raise
 * no end event. Targets are checked again at each write, so one that goes away stops being moved
 * while the routine runs on.
 */
#include "game/core/animation/ui_animation_transforms.h"

#include "engine/math/mathf.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"

using animation_math::Lerp;

void UIAnimation_Rotate::PlayAnim(float /*delay*/)
{
    _spinCoroutine.Restart(this, Spin());
}

void UIAnimation_Rotate::StopAnim()
{
    _spinCoroutine.Stop();
}

engine::Routine UIAnimation_Rotate::Spin()
{
    LerpRoutineData clock{_animDuration};
    for (;;) {
        // Checked ahead of the update, so the last rotation gets its frame step before the end
        // event. The negated comparison also ends the spin when the step is NaN.
        if (!(clock.lerpStep < 1)) {
            onEndAnim.Raise();
            co_return;
        }
        clock.UpdateValues();
        if (_baseTransform)
            _baseTransform->SetRotation(engine::mathf::Euler(Lerp(_startEuler, _endEuler, clock.lerpStep)));
        co_await FrameStep();
    }
}

engine::Node* UIAnimation_Scale::Target() const
{
    // The image's node takes precedence; `_baseTransform` serves only when no image is set.
    if (_targetImage)
        return &_targetImage->Node();
    return _baseTransform.Get();
}

void UIAnimation_Scale::PlayAnim(float /*delay*/)
{
    onStartAnim.Raise();
    // On an inactive object no routine is started: the end is reported at once and the scale stays
    // as it was, so a listener still hears of completion.
    if (Node().ActiveInHierarchy())
        PlayAnimCoroutine(Grow());
    else
        onEndAnim.Raise();
}

engine::Routine UIAnimation_Scale::Grow()
{
    float animTime = 0;
    for (;;) {
        animTime += engine::Time().DeltaTime();
        const float lerpVal = SumStep(animTime);
        if (engine::Node* target = Target())
            target->SetLocalScale(Lerp(_startScale, _endScale, lerpVal));
        co_await FrameStep();
        if (lerpVal >= 1)
            break;
    }
    onEndAnim.Raise();
}

void UIAnimation_Shake::PlayAnim(float /*delay*/)
{
    if (_targetImage)
        _basePosition = _targetImage->Node().LocalPosition();
    _shakeIntensity = _startingShakeIntensity;
    onStartAnim.Raise();
    PlayAnimCoroutine(Shake());
}

engine::Routine UIAnimation_Shake::Shake()
{
    float elapsedTime = 0;
    for (;;) {
        elapsedTime += engine::Time().DeltaTime();
        // A duration of 0 counts as finished, which gives one pass at zero intensity instead of a
        // division by zero.
        float lerpStep = _animDuration > 0 ? elapsedTime / _animDuration : 1;
        if (lerpStep < 0)
            lerpStep = 0;
        // The strength fades evenly: a start of 10 is down to 5 halfway through.
        _shakeIntensity = Lerp(_startingShakeIntensity, 0.0f, lerpStep);
        // Two independent draws, one for each axis.
        const float x = engine::Rng().InsideUnitCircle().x * _shakeIntensity;
        const float y = engine::Rng().InsideUnitCircle().y * _shakeIntensity;
        if (_targetImage)
            _targetImage->Node().SetLocalPosition(_basePosition + glm::vec3(x, y, 0));
        co_await FrameStep();
        if (lerpStep >= 1)
            break;
    }
    // Puts the node back exactly where the shake found it.
    if (_targetImage)
        _targetImage->Node().SetLocalPosition(_basePosition);
    onEndAnim.Raise();
}

void UIAnimation_DelayedFollow::PlayAnim(float /*delay*/)
{
    // The earlier routine is stopped first, or two would write the same position.
    activeCoroutine.Stop();
    activeCoroutine = StartRoutine(Follow());
}

engine::Routine UIAnimation_DelayedFollow::Follow()
{
    while (continueLooping) {
        // The position is sampled before the wait and applied after it, so the follower trails by
        // `_delayedWait` seconds and moves in jumps, missing whatever happened in between.
        if (_toFollow)
            _targetPosition = _toFollow->LocalPosition();
        co_await engine::Seconds{_delayedWait};
        if (_baseTransform)
            _baseTransform->SetLocalPosition(_targetPosition);
    }
}

void UIAnimation_Waypoints::PlayAnim(float /*delay*/)
{
    onStartAnim.Raise();
    activeCoroutine.Stop();
    activeCoroutine = StartRoutine(Travel());
}

glm::vec3 UIAnimation_Waypoints::PathPoint() const
{
    const int count = static_cast<int>(_wayPoints.size());
    // With no usable waypoint the answer is the current position, so writing it back moves
    // nothing.
    if (count == 0 || _waypointIndex < 0 || _waypointIndex >= count)
        return _baseTransform ? _baseTransform->LocalPosition() : glm::vec3(0);
    const auto& from = _wayPoints[static_cast<std::size_t>(_waypointIndex)];
    // The remainder closes the path: of 3 points, index 2 leads back to index 0.
    const auto& to = _wayPoints[static_cast<std::size_t>((_waypointIndex + 1) % count)];
    if (!from || !to)
        return _baseTransform ? _baseTransform->LocalPosition() : glm::vec3(0);
    return Lerp(from->LocalPosition(), to->LocalPosition(), _lerpData.lerpStep);
}

void UIAnimation_Waypoints::NextIndex()
{
    ++_waypointIndex;
    if (_waypointIndex >= static_cast<int>(_wayPoints.size()))
        _waypointIndex = 0;
}

void UIAnimation_Waypoints::DebugTest()
{
    // Places the transform at the current step of the path without advancing the clock.
    if (_baseTransform)
        _baseTransform->SetLocalPosition(PathPoint());
}

engine::Routine UIAnimation_Waypoints::Travel()
{
    while (continueLooping) {
        // Clock and index are members, so playing again carries on along the current leg. Each leg
        // takes the same duration, whatever its length.
        _lerpData.UpdateValues();
        if (_baseTransform)
            _baseTransform->SetLocalPosition(PathPoint());
        // The leg's end is written before the clock resets, and time beyond the duration is
        // dropped: a 1 s leg that reaches 1.02 s starts the next one at 0.
        if (!(_lerpData.lerpStep < 1)) {
            _lerpData.Reinit();
            NextIndex();
        }
        co_await FrameStep();
    }
}
