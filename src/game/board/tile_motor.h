#pragma once

#include "engine/animation/curve.h"
#include "engine/animation/tween.h"
#include "engine/events/multicast.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/core/animation/lerp_routine_data.h"

#include <glm/vec3.hpp>

namespace engine {
class Node;
}

namespace HalvernCore::Match {

/// Moves a tile's node to a world position with one of two reusable tweens: by speed (world units
/// a second) or by duration. A move of no length starts nothing.
class TileMotor : public engine::Component {
public:
    /// The node that moves (the motor's own when unset).
    engine::Ref<engine::Node> target;
    /// Seconds per move, or units per second when speed-based.
    float durationOrSpeed = 0;
    bool speedBased = true;
    engine::Event<> OnMoveStarted;
    engine::Event<> OnMoveFinished;
    /// The overshoot after an elastic move, over 0..1 of `elasticDuration`.
    engine::anim::Curve elasticAnimCurve = DefaultElasticCurve();
    float elasticDuration = 0.5f;
    float elasticIntensity = 0.25f;

    /// A move that ends with a small overshoot past `newPosition` and back.
    virtual void MoveElasticEffect(glm::vec3 newPosition);
    virtual void Move(glm::vec3 newPosition);
    virtual void Move(glm::vec3 newPosition, float moveDurationOrSpeed, bool moveSpeedBased);
    /// With `instant` the speed-based move completes at once.
    virtual void Move(glm::vec3 newPosition, bool instant);
    /// Nothing for this motor; the curved motor animates.
    virtual void Move_TowardsTile(glm::vec3 tilePosition);
    virtual void Pause();
    virtual void Unpause();

    bool IsMoving() const;

    static engine::anim::Curve DefaultElasticCurve();

protected:
    void Awake() override;
    engine::Node& Target() const;

private:
    void MoveCompleted();
    void StartOvershoot();
    engine::Routine Overshoot(glm::vec3 start, glm::vec3 end, float duration);

    engine::anim::Tween tweenerSpeedBase;
    engine::anim::Tween tweenerDurationBased;
    engine::RoutineSlot elasticCoroutine;
    bool elasticPending = false;
    glm::vec3 elasticStart{0};
    glm::vec3 elasticEnd{0};
};

/// A motor whose Move_TowardsTile follows an animation curve over a fixed duration.
class TileMotorCurved : public TileMotor {
public:
    LerpRoutineData _animData{0.25f};
    engine::anim::Curve _animCurve = engine::anim::Curve::EaseInOut(0, 0, 1, 1);

    void Move_TowardsTile(glm::vec3 tilePosition) override;

private:
    engine::Routine Towards();

    glm::vec3 _lastDesiredPosition{0};
    glm::vec3 _lastStartPosition{0};
    engine::RoutineSlot _activeCoroutine;
};

} // namespace HalvernCore::Match
