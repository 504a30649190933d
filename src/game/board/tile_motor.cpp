/*
 * Slides a tile's node to a position with two tweens built once in Awake, one by speed and one by
 * duration. Move starts one and pauses the other. Both end in MoveCompleted, which reports the
 * arrival and, for an elastic move, starts a routine that swings the node past its goal and back.
 * The curved motor adds a routine of its own that uses neither tween.
 */
#include "game/board/tile_motor.h"

#include "engine/animation/node_tweens.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <limits>

namespace HalvernCore::Match {

// Rises from 0 to 1 in the first quarter, then falls back to 0; over the default 0.5 seconds the
// peak comes at 0.125.
engine::anim::Curve TileMotor::DefaultElasticCurve()
{
    return engine::anim::Curve({{0, 0, 0, 5}, {0.25f, 1, 0, 0}, {1, 0, 0, 0}});
}

engine::Node& TileMotor::Target() const
{
    return target ? *target : Node();
}

void TileMotor::Awake()
{
    // AutoKill is off so the tweens outlast each move, and the zero goals stand in until Move sets
    // real ones. The tweens are bound to the target found here, so it must be set before Awake.
    tweenerSpeedBase = engine::anim::Move(Target(), {0, 0, 0}, durationOrSpeed);
    tweenerSpeedBase.SetSpeedBased(true).SetEase(engine::anim::Ease::Linear).SetAutoKill(false).Pause();
    tweenerSpeedBase.OnComplete(this, &TileMotor::MoveCompleted);
    tweenerDurationBased = engine::anim::Move(Target(), {0, 0, 0}, durationOrSpeed);
    tweenerDurationBased.SetEase(engine::anim::Ease::Linear).SetAutoKill(false).Pause();
    tweenerDurationBased.OnComplete(this, &TileMotor::MoveCompleted);
}

void TileMotor::Move(glm::vec3 newPosition, float moveDurationOrSpeed, bool moveSpeedBased)
{
    // The latest move wins: an earlier one still under way (a picked tile sent home just before its
    // swap) must not carry the tile off the cell it was just sent to.
    engine::anim::Tween& tween = moveSpeedBased ? tweenerSpeedBase : tweenerDurationBased;
    engine::anim::Tween& other = moveSpeedBased ? tweenerDurationBased : tweenerSpeedBase;
    // denorm_min is the smallest positive float, so only a computed distance of 0 passes. A
    // running move then stops and reports its end; an idle motor raises nothing.
    if (glm::distance(Target().Position(), newPosition) < std::numeric_limits<float>::denorm_min()) {
        if (tween.IsPlaying() || other.IsPlaying()) {
            tween.Pause();
            other.Pause();
            elasticPending = false;
            OnMoveFinished.Raise();
        }
        return;
    }
    other.Pause();
    tween.ChangeValues<glm::vec3>(Target().Position(), newPosition, moveDurationOrSpeed).Restart();
    OnMoveStarted.Raise();
}

void TileMotor::Move(glm::vec3 newPosition)
{
    Move(newPosition, durationOrSpeed, speedBased);
}

void TileMotor::Move(glm::vec3 newPosition, bool instant)
{
    Move(newPosition);
    if (instant)
        tweenerSpeedBase.Complete();
}

void TileMotor::Move_TowardsTile(glm::vec3 /*tilePosition*/) {}

void TileMotor::Pause()
{
    tweenerSpeedBase.Pause();
}

void TileMotor::Unpause()
{
    tweenerSpeedBase.Play();
}

bool TileMotor::IsMoving() const
{
    return tweenerSpeedBase.IsPlaying() || tweenerDurationBased.IsPlaying() || elasticCoroutine.Running();
}

void TileMotor::MoveElasticEffect(glm::vec3 newPosition)
{
    if (Target().Position() == newPosition)
        return;
    // Kept before Move changes the position, since the swing's direction comes from it.
    elasticStart = Target().Position();
    elasticEnd = newPosition;
    // Only the latest elastic move overshoots: a newer one replaces the pending listener.
    elasticPending = true;
    Move(newPosition, durationOrSpeed, speedBased);
}

// Listeners hear OnMoveFinished on arrival, before the overshoot starts.
void TileMotor::MoveCompleted()
{
    OnMoveFinished.Raise();
    if (elasticPending)
        StartOvershoot();
}

void TileMotor::StartOvershoot()
{
    elasticCoroutine.Restart(this, Overshoot(elasticStart, elasticEnd, elasticDuration));
}

engine::Routine TileMotor::Overshoot(glm::vec3 start, glm::vec3 end, float duration)
{
    const glm::vec3 direction = end - start;
    const float length = glm::length(direction);
    // The swing's size does not depend on the distance: a move from y 0 to y -3 at intensity 0.25
    // peaks at y -3.25. The length test avoids dividing by zero.
    const glm::vec3 offset = length > 0 ? direction / length * elasticIntensity : glm::vec3(0);
    float t = 0;
    while (duration > 0 && t < duration) {
        Target().SetPosition(end + offset * std::clamp(elasticAnimCurve.Evaluate(t / duration), 0.0f, 1.0f));
        co_await engine::NextFrame{};
        t += engine::Time().DeltaTime();
    }
    // Frames need not hit the curve's end exactly, so the goal is set outright.
    Target().SetPosition(end);
    elasticPending = false;
}

void TileMotorCurved::Move_TowardsTile(glm::vec3 tilePosition)
{
    _lastStartPosition = Node().Position();
    _lastDesiredPosition = tilePosition;
    _activeCoroutine.Restart(this, Towards());
}

engine::Routine TileMotorCurved::Towards()
{
    // A finished run leaves lerpStep at 1 or more, which would end the loop at once.
    _animData.Reinit();
    while (_animData.lerpStep < 1) {
        _animData.UpdateValues();
        const float f = std::clamp(_animCurve.Evaluate(_animData.lerpStep), 0.0f, 1.0f);
        Target().SetPosition(_lastStartPosition + (_lastDesiredPosition - _lastStartPosition) * f);
        co_await engine::NextFrame{};
    }
}

} // namespace HalvernCore::Match
