#include "drive/driver.h"
#include "drive/targets.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "game/battle/manager/rpg_game_manager.h"
#include "game/battle/manager/turn_manager.h"
#include "game/battle/sides/entity_group_rpg.h"
#include "game/battle/sides/entity_manager_rpg.h"
#include "game/battle/units/character_instance.h"
#include "game/board/auto_match_ai.h"
#include "game/board/board_variables.h"
#include "game/board/grid_manager.h"
#include "game/board/match_grid_tile.h"
#include "game/board/match_grid_touch_handler_swipe.h"
#include "game/board/possible_moves.h"
#include "game/board/timer_based_movement.h"
#include "game/core/popups/message_box_popup.h"
#include "game/data/definitions/level_star_requirement.h"
#include "game/devtools/battle_autopilot.h"
#include "game/devtools/battle_soak.h"
#include "game/tutorials/dialogue/dialogue_screen.h"

#include <fmt/format.h>
#include <iostream>
#include <optional>

namespace drive {

std::vector<std::pair<BoardCell, BoardCell>> BoardMoves()
{
    std::vector<std::pair<BoardCell, BoardCell>> out;
    const RPGGameManager* battle = RPGGameManager::Instance();
    GridManager* grid = GridManager::Instance();
    const auto* timer = HalvernCore::Match::TimerBasedMovementManager::Instance();
    if (!battle || !grid || !timer || !battle->isMatchInputAllowed || !timer->TurnRunning())
        return out;
    auto* variables = grid->Node().Get<HalvernCore::Match::BoardVariables>();
    if (!variables)
        return out;
    for (const auto& move : variables->Moves("PossibleMoves").Value()) {
        const auto* from = move.TargetTile.Get();
        const auto* to = move.DestinationTile.Get();
        if (!from || !to)
            continue;
        const auto a = from->CurrentRectPoint();
        const auto b = to->CurrentRectPoint();
        out.emplace_back(BoardCell{a.x, a.y}, BoardCell{b.x, b.y});
    }
    return out;
}

std::optional<std::pair<BoardCell, BoardCell>> NextBoardMove()
{
    auto moves = BoardMoves();
    // A player swipes what the board takes: while a lesson lets only some tiles move, one of theirs.
    const auto* manager = GridManager::Instance();
    const auto* swipe =
        manager ? dynamic_cast<const HalvernCore::Match::MatchGridTouchHandlerSwipe*>(manager->TouchHandler())
                : nullptr;
    if (swipe)
        std::erase_if(moves, [swipe](const auto& move) {
            return !swipe->AcceptsTouch({move.first.column, move.first.row}) ||
                   !swipe->AcceptsTouch({move.second.column, move.second.row});
        });
    if (moves.empty())
        return std::nullopt;
    return moves.front();
}

namespace {

/// Whether a message box with an answer to give (not a mere wait box) is up.
bool AskingBox(const engine::World& world)
{
    for (const MessageBoxPopup* box : world.FindObjectsOfType<MessageBoxPopup>())
        if (const auto* ok = box->GetButton_OfType(MessageBoxPopup::ButtonType::Yes_Ok);
            ok && ok->Node().ActiveInHierarchy())
            return true;
    return false;
}

} // namespace

std::string Driver::Swipe(float maxSeconds)
{
    constexpr float frame = 1.0f / 60.0f;
    for (float waited = 0; waited < maxSeconds; waited += frame) {
        if (!RPGGameManager::Instance())
            return "no battle is loaded";
        if (const auto move = NextBoardMove())
            return Move(move->first, move->second);
        Step();
    }
    return fmt::format("the battle took no swipe within {:.0f} s", maxSeconds);
}

std::string Driver::Charge(int slot, float maxSeconds)
{
    constexpr float frame = 1.0f / 60.0f;
    for (float waited = 0; waited < maxSeconds; waited += frame) {
        RPGGameManager* battle = RPGGameManager::Instance();
        if (!battle)
            return "no battle is loaded";
        const auto& groups = battle->playerEntityManager().entityGroupInstances();
        if (slot < 0 || slot >= static_cast<int>(groups.size()))
            return fmt::format("the party has no hero in slot {}", slot);
        const CharacterInstance* hero = groups[static_cast<std::size_t>(slot)]->characterInstance();
        if (!hero || !hero->isAlive())
            return fmt::format("the hero in slot {} has fallen", slot);
        if (BattleAutopilot::CanFireSkill(*hero))
            return {};
        if (battle->isGameOverCalled)
            return "the battle ended before the skill was ready";
        if (const auto move = NextBoardMove()) {
            if (std::string problem = Move(move->first, move->second); !problem.empty())
                return problem;
        } else {
            Step();
        }
    }
    return fmt::format("the skill of the hero in slot {} was not ready within {:.0f} s", slot, maxSeconds);
}

// A figure or strike on the stage has no box to be seen by: it shows while its node is active.
bool Driver::Shown(const std::string& target) const
{
    if (Targets(*world).Find(target, false))
        return true;
    const engine::Node* node = world->Find(target);
    return node && node->ActiveInHierarchy();
}

// The battle plays itself as in the soak: the board's automatic player swipes and ready heroes fire
// their skills. Auto play is switched off again at the end, so the screens after it take taps.
std::string Driver::Fight(int maxMoves, float maxSeconds, const std::string& until)
{
    if (!RPGGameManager::Instance())
        return "no battle is loaded";
    engine::Node& node = world->CreateNode("BattleAutopilot");
    const engine::Ref<BattleAutopilot> pilot(&node.Add<BattleAutopilot>());
    auto stop = [&node, &pilot] {
        if (auto* automatic = HalvernCore::Match::AutoMatchAI::Instance())
            automatic->SetIsActivated(false);
        if (pilot)
            node.Destroy();
    };
    std::string problem;
    for (float waited = 0;; waited += BattleSoak::frameSeconds) {
        Step();
        if (!pilot || !RPGGameManager::Instance()) {
            problem = "the battle scene closed before its outcome";
            break;
        }
        if (!until.empty() && Shown(until)) {
            stop();
            return {};
        }
        if (pilot->outcome) {
            if (!until.empty())
                problem = fmt::format("the battle ended before {} showed", until);
            break;
        }
        // A dialogue that holds the battle (a sequence between two waves) ends the fight here too, for the
        // script to read it.
        if (world->FindObjectOfType<HalvernCore::Dialogue::DialogueScreen>()) {
            stop();
            std::cout << "fight: a dialogue holds the battle\n";
            return {};
        }
        // A question put to the player (a reward that could not be collected, say) ends the fight
        // here, so the script can answer it.
        if (AskingBox(*world)) {
            stop();
            std::cout << "fight: a message box waits for the player\n";
            return {};
        }
        if (pilot->swipes >= maxMoves || waited >= maxSeconds || pilot->Stalled(BattleSoak::stallSeconds)) {
            problem = until.empty() ? fmt::format("fight stopped after {} swipes and {:.0f} s without an outcome",
                                                  pilot->swipes, waited)
                                    : fmt::format("{} did not show within {:.0f} s of play", until, waited);
            break;
        }
    }
    if (!problem.empty()) {
        stop();
        return problem;
    }
    const bool won = *pilot->outcome;
    const int swipes = pilot->swipes;
    stop();
    const int turns = RPGGameManager::Instance()->TurnManager().totalTurnCycles;
    const int stars = won ? LevelStarRequirement::GetStarCount(turns) : 0;
    std::cout << fmt::format("fight: {} after {} swipes, {} turns, {} stars\n", won ? "victory" : "defeat", swipes,
                             turns, stars);
    return {};
}

} // namespace drive
