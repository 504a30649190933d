#include "drive/driver.h"
#include "engine/scene/world.h"
#include "game/battle/manager/game_state_handler.h"
#include "game/battle/manager/rpg_game_manager.h"
#include "game/battle/manager/turn_manager.h"
#include "game/board/board_variables.h"
#include "game/board/grid_manager.h"
#include "game/board/match_grid_tile.h"
#include "game/board/possible_moves.h"
#include "game/board/timer_based_movement.h"
#include "game/data/definitions/level_star_requirement.h"

#include <fmt/format.h>
#include <iostream>

namespace drive {

namespace {

/// The board's first possible move while the battle waits for the player's swipe.
std::optional<std::pair<BoardCell, BoardCell>> NextMove()
{
    const RPGGameManager* battle = RPGGameManager::Instance();
    GridManager* grid = GridManager::Instance();
    const auto* timer = HalvernCore::Match::TimerBasedMovementManager::Instance();
    if (!battle || !grid || !timer || !battle->isMatchInputAllowed || !timer->TurnRunning())
        return std::nullopt;
    auto* variables = grid->Node().Get<HalvernCore::Match::BoardVariables>();
    if (!variables)
        return std::nullopt;
    for (const auto& move : variables->Moves("PossibleMoves").Value()) {
        const auto* from = move.TargetTile.Get();
        const auto* to = move.DestinationTile.Get();
        if (!from || !to)
            continue;
        const auto a = from->CurrentRectPoint();
        const auto b = to->CurrentRectPoint();
        return std::pair{BoardCell{a.x, a.y}, BoardCell{b.x, b.y}};
    }
    return std::nullopt;
}

} // namespace

std::string Driver::Swipe(float maxSeconds)
{
    constexpr float frame = 1.0f / 60.0f;
    for (float waited = 0; waited < maxSeconds; waited += frame) {
        if (!RPGGameManager::Instance())
            return "no battle is loaded";
        if (const auto move = NextMove())
            return Move(move->first, move->second);
        Step();
    }
    return fmt::format("the battle took no swipe within {:.0f} s", maxSeconds);
}

std::string Driver::Fight(int maxMoves, float maxSeconds)
{
    if (!RPGGameManager::Instance())
        return "no battle is loaded";
    int moves = 0;
    float waited = 0;
    constexpr float frame = 1.0f / 60.0f;
    for (;;) {
        RPGGameManager* battle = RPGGameManager::Instance();
        if (!battle || battle->CurrentState() == RPGGameManager::State::GameDone)
            break;
        if (moves >= maxMoves || waited >= maxSeconds)
            return fmt::format("fight stopped after {} swipes and {:.0f} s without an outcome", moves, waited);
        if (const auto move = NextMove()) {
            if (std::string problem = Move(move->first, move->second); !problem.empty())
                return problem;
            ++moves;
            // Give the board time to take the swipe before looking for the next one.
            for (int i = 0; i < 30 && RPGGameManager::Instance() && RPGGameManager::Instance()->isMatchInputAllowed;
                 ++i)
                Step();
            waited += 0.5f;
            continue;
        }
        Step();
        waited += frame;
    }
    RPGGameManager* battle = RPGGameManager::Instance();
    if (!battle)
        return "the battle scene closed before its outcome";
    const bool won = battle->isEnemyDead() && !battle->isPlayerDead();
    const int turns = battle->TurnManager().totalTurnCycles;
    const int stars = won ? LevelStarRequirement::GetStarCount(turns) : 0;
    std::cout << fmt::format("fight: {} after {} swipes, {} turns, {} stars\n", won ? "victory" : "defeat", moves,
                             turns, stars);
    return {};
}

} // namespace drive
