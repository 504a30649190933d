#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

#include <functional>
#include <glm/vec3.hpp>

/// Dashes a unit's model at its attack's target and back over the seconds its clip asks for.
/// The dash stops `reach` of the way there, so a figure lunges at a target near the camera
/// without filling the view.
class MeleeMovement : public engine::Component {
public:
    float reach = 0.55f;

    /// Toward the attack manager's current target model, as it stands now.
    void MoveToTarget(float duration);
    /// Back to where the model stood when this was enabled.
    void MoveToOrigin(float duration);
    /// From `startPos` to `endPos` (world points) over `duration` seconds, replacing a running
    /// move; the model lands exactly on the end a frame after its last step and then
    /// `callbackOnEnd` runs.
    void MoveTo(glm::vec3 startPos, glm::vec3 endPos, float duration, std::function<void()> callbackOnEnd = {});
    bool isMoving() const { return _activeMovementRoutine.Running(); }
    /// Whether the model stands away from its origin (a dash not brought back).
    bool isAway() const;
    glm::vec3 originPosition() const { return _originPosition; }

    /// Steps `mover` from `startPos` to `endPos` over `duration` seconds, one frame at a time, and
    /// puts it exactly on the end a frame after its last step. Ends early if `mover` goes.
    static engine::Routine Glide(engine::Ref<engine::Node> mover, glm::vec3 startPos, glm::vec3 endPos, float duration);

protected:
    void OnEnable() override;

private:
    engine::Routine Move(glm::vec3 startPos, glm::vec3 endPos, float duration, std::function<void()> callbackOnEnd);

    engine::RoutineSlot _activeMovementRoutine;
    glm::vec3 _originPosition{0};
};
