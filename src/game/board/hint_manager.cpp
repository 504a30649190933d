/*
 * Times the hints and draws them. The countdown loop picks one move at random from the current
 * list and raises it; a receiver handed that move clears its old marker and places a new one
 * between the two cells. The receiver also drops its marker when a match starts or when it is
 * disabled.
 */
#include "game/board/hint_manager.h"

#include "engine/render/particle_system.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/board/grid_manager.h"
#include "game/board/match_grid.h"
#include "game/board/match_grid_tile.h"
#include "game/board/possible_moves.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace HalvernCore::Match {

void HintManager::StartCountdown(float countdownDuration)
{
    // Stopped first, so that a second call restarts the wait and two loops never raise hints side
    // by side.
    countdown.Stop();
    countdown = StartRoutine(Countdown(countdownDuration));
}

engine::Routine HintManager::Countdown(float countdownDuration)
{
    for (;;) {
        // With a countdown of 3 and an interval of 5, hints come after 3, 11 and 19 seconds.
        co_await engine::Seconds{countdownDuration};
        if (possibleMoveList && !possibleMoveList->Value().empty()) {
            const auto& moves = possibleMoveList->Value();
            // Taken by value, so the move given to listeners stays whole even if one of them
            // changes the list.
            const PossibleMove move =
                moves[static_cast<std::size_t>(engine::Rng().Range(0, static_cast<int>(moves.size())))];
            onRandomPossibleMove.Raise(move);
        }
        co_await engine::Seconds{intervalDuration};
    }
}

void HintReceiver::Start()
{
    if (auto* manager = GridManager::Instance())
        manager->onMatchStarted.Add(this, &HintReceiver::StopHint);
}

void HintReceiver::OnDisable()
{
    StopHint();
}

void HintReceiver::OnRandomPossibleMove(const PossibleMove& move)
{
    // The event can still reach a disabled receiver, which must not show a marker again after
    // OnDisable hid it.
    if (!IsActiveAndEnabled())
        return;
    StopHint();
    ShowHint(move);
}

float HintReceiver::RadBetweenVector2(float x1, float y1, float x2, float y2)
{
    return std::atan2(y2 - y1, x2 - x1);
}

void HintReceiver::ShowHint(const PossibleMove& move)
{
    MatchGridTile* target = move.TargetTile.Get();
    MatchGridTile* destination = move.DestinationTile.Get();
    if (!target || !destination)
        return;
    // Played before the marker is checked, so the tile still gives its hint when no marker or grid
    // is set.
    target->PlayHintParticle();
    auto* particle = hintParticle.Get();
    auto* grid = matchGrid.Get();
    if (!particle || !grid)
        return;
    const glm::vec3 a = grid->WorldPosition(target->CurrentRectPoint());
    const glm::vec3 b = grid->WorldPosition(destination->CurrentRectPoint());
    // From (1, 1) to (1, 2) the angle is atan2(1, 0), a quarter turn, and the marker sits at (1,
    // 1.5).
    const float angle = RadBetweenVector2(a.x, a.y, b.x, b.y);
    particle->Node().SetPosition((a + b) * 0.5f);
    particle->Node().SetRotation(glm::angleAxis(angle, glm::vec3(0, 0, 1)));
    particle->Node().SetActive(true);
    particle->Clear();
    particle->Play();
}

void HintReceiver::StopHint()
{
    if (auto* particle = hintParticle.Get()) {
        particle->Stop(true);
        particle->Node().SetActive(false);
    }
}

} // namespace HalvernCore::Match
