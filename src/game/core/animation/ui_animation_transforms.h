#pragma once

#include "game/core/animation/generic_animation.h"
#include "game/core/animation/lerp_routine_data.h"

#include <vector>

namespace engine::ui {
class Graphic;
}

/// Turns the element's world rotation between two sets of Euler angles (degrees), then raises
/// onEndAnim.
class UIAnimation_Rotate : public UIAnimation {
public:
    glm::vec3 _startEuler{0};
    glm::vec3 _endEuler{0};

    void PlayAnim(float delay = 0) override;
    /// Also halts the spin where it is.
    void StopAnim() override;

private:
    engine::Routine Spin();

    engine::RoutineSlot _spinCoroutine;
};

/// Scales a graphic's node (the element's, without one) between two scales, then raises
/// onEndAnim. On an inactive object it ends at once and leaves the scale alone.
class UIAnimation_Scale : public UIAnimation {
public:
    engine::Ref<engine::ui::Graphic> _targetImage;
    glm::vec3 _startScale{1};
    glm::vec3 _endScale{1};

    void PlayAnim(float delay = 0) override;

private:
    engine::Routine Grow();
    engine::Node* Target() const;
};

/// Shakes a graphic around where it stood, the shake dying away over the run; then puts it back
/// and raises onEndAnim.
class UIAnimation_Shake : public UIAnimation {
public:
    engine::Ref<engine::ui::Graphic> _targetImage;
    /// Canvas units at the start of the run.
    float _startingShakeIntensity = 10;

    void PlayAnim(float delay = 0) override;
    float ShakeIntensity() const { return _shakeIntensity; }

private:
    engine::Routine Shake();

    float _shakeIntensity = 0;
    glm::vec3 _basePosition{0};
};

/// Repeats another element's local position `_delayedWait` seconds late, in steps, for as long
/// as continueLooping holds. It never raises onEndAnim.
class UIAnimation_DelayedFollow : public UIAnimation {
public:
    bool continueLooping = true;
    float _delayedWait = 0.1f;
    engine::Ref<engine::Node> _toFollow;

    void PlayAnim(float delay = 0) override;

private:
    engine::Routine Follow();

    glm::vec3 _targetPosition{0};
};

/// Moves the element round its waypoints endlessly, one leg per `_lerpData.duration`, for as
/// long as continueLooping holds. It never raises onEndAnim.
class UIAnimation_Waypoints : public UIAnimation {
public:
    std::vector<engine::Ref<engine::Node>> _wayPoints;
    LerpRoutineData _lerpData{1};
    bool continueLooping = true;

    void PlayAnim(float delay = 0) override;
    /// Moves on to the next leg.
    void NextIndex();
    /// Places the element where the path stands now, once.
    void DebugTest();
    int WaypointIndex() const { return _waypointIndex; }

private:
    engine::Routine Travel();
    glm::vec3 PathPoint() const;

    int _waypointIndex = 0;
};
