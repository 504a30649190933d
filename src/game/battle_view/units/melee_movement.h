#pragma once

#include "engine/scene/component.h"

#include <glm/vec3.hpp>

/// Moves a unit's model toward its attack's target and back over the seconds its clip asks for.
/// The dash stops `reach` of the way there, so a figure lunges at a target near the camera
/// without filling the view.
class MeleeMovement : public engine::Component {
public:
    float reach = 0.55f;

    /// Toward the attack manager's current target; the model's own place is remembered first.
    void MoveToTarget(float duration);
    void MoveToOrigin(float duration);
    void MoveTo(glm::vec3 start, glm::vec3 end, float duration);
    bool isMoving() const { return moving; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    glm::vec3 origin{0};
    glm::vec3 from{0};
    glm::vec3 to{0};
    float elapsed = 0;
    float length = 0;
    bool moving = false;
};
