#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

#include <functional>
#include <glm/vec3.hpp>

class CharacterInstanceWorld;

/// Records who attacks whom on the stage and the line between them: an attack clip fixes the two
/// models at its start, detached strikes land at the line's end, and the camera's defender focus
/// follows the defender. It can also carry the attacker along the line.
class MeleeTravelManager : public engine::Component {
public:
    static MeleeTravelManager* Instance();

    engine::Ref<CharacterInstanceWorld> _attackerInstance;
    engine::Ref<CharacterInstanceWorld> _defenderInstance;
    glm::vec3 _lerpStartPosition{0};
    glm::vec3 _lerpEndPosition{0};

    engine::Node* attackerTransform() const;
    engine::Node* defenderTransform() const;
    bool areActorsValid() const;

    /// The attack manager's current attacker and target models (a hero has none: stays empty).
    void UpdateActors();
    /// The attacker's and defender's positions become the line's ends; an absent one keeps its end.
    void UpdateLerpPositions();
    /// The point at `lerpStep` along the line, clamped to it.
    glm::vec3 LerpedPositionAt(float lerpStep) const;
    /// Puts the attacker at `f` along the line.
    void SetLerpedPosition(float f);

    /// Carries the attacker from `lerpStart` to `lerpEnd` of the line over `duration` seconds,
    /// replacing a running travel; `callback` runs once it has arrived.
    void StartNewMeleeTravel(float lerpStart, float lerpEnd, float duration, std::function<void()> callback = {});
    /// The same, handing back the line's ends.
    void StartNewMeleeTravel(float lerpStart, float lerpEnd, float duration, glm::vec3& origin, glm::vec3& targetPos);
    bool isTravelling() const { return _activeMeleeTravel.Running(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine NewMeleeTravel(float lerpStart, float lerpEnd, float duration, std::function<void()> callback);

    engine::RoutineSlot _activeMeleeTravel;
};
