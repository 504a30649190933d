#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace engine::render {
class ParticleSystem;
}

namespace HalvernCore::Match {

class MatchGrid;
class PossibleMoveList;
struct PossibleMove;

/// Raises a random possible move after a countdown, and again every interval plus countdown,
/// until stopped. An empty list raises nothing and keeps waiting.
class HintManager : public engine::Component {
public:
    /// The list the hints come from; set by the board (its possible-move list).
    PossibleMoveList* possibleMoveList = nullptr;
    engine::Event<const PossibleMove&> onRandomPossibleMove;
    float intervalDuration = 5;

    void StartCountdown(float countdownDuration);
    void StopCountdown() { countdown.Stop(); }
    bool CountingDown() const { return countdown.Running(); }

private:
    engine::Routine Countdown(float countdownDuration);

    engine::RoutineHandle countdown;
};

/// Shows a hinted move: the target tile's own hint particle, and a marker between the two cells
/// turned along the swap. A hint goes as soon as a move starts.
class HintReceiver : public engine::Component {
public:
    engine::Ref<engine::render::ParticleSystem> hintParticle;
    engine::Ref<HalvernCore::Match::MatchGrid> matchGrid;

    void OnRandomPossibleMove(const PossibleMove& move);
    void ShowHint(const PossibleMove& move);
    void StopHint();
    /// atan2(y2 - y1, x2 - x1), in radians.
    static float RadBetweenVector2(float x1, float y1, float x2, float y2);

protected:
    void Start() override;
    void OnDisable() override;
};

} // namespace HalvernCore::Match
