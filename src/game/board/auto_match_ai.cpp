/*
 * Plays the board by itself: after a random delay it chooses a swap of two tiles and raises it
 * through OnMoveFound. MakeReady starts one such wait, and MakeReadyRoutine holds it until the
 * battle accepts a match, then picks either a known move or a random one. The active setting
 * supplies the delays and chances, and the move count, reset at each timer start, decides how long
 * known moves are preferred outright. Activation is mirrored to the swipe handler and the toggle.
 */
#include "game/board/auto_match_ai.h"

#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "engine/ui/toggle.h"
#include "game/battle/manager/rpg_game_manager.h"
#include "game/battle/manager/turn_manager.h"
#include "game/board/grid_manager.h"
#include "game/board/match_grid.h"
#include "game/board/match_grid_tile.h"
#include "game/board/match_grid_touch_handler_swipe.h"
#include "game/board/possible_moves.h"
#include "game/data/hub/rpg_game_data.h"

#include <algorithm>

bool AutoMatchSetting::didGetCorrectMatch() const
{
    // With a chance of 0.8, a draw of 0.5 passes and one of 0.9 does not.
    return engine::Rng().Value() <= chanceForCorrectMatch;
}

namespace HalvernCore::Match {

namespace {

engine::Ref<AutoMatchAI>& Current()
{
    static engine::Static<engine::Ref<AutoMatchAI>> current;
    return *current;
}

/// The board's swipe input, which stays idle while the automatic player moves.
MatchGridTouchHandlerSwipe* SwipeHandler()
{
    auto* manager = GridManager::Instance();
    // Also nullptr when the board uses another kind of touch handler, so callers must test it.
    return manager ? dynamic_cast<MatchGridTouchHandlerSwipe*>(manager->TouchHandler()) : nullptr;
}

} // namespace

AutoMatchAI* AutoMatchAI::Instance()
{
    return Current().Get();
}

void AutoMatchAI::Awake()
{
    Current() = this;
}

void AutoMatchAI::Start()
{
    if (auto* timer = TimerBasedMovementManager::Instance())
        timer->onTimerStateChange.Add(this, &AutoMatchAI::OnTimerStateChange);
    if (auto* toggle = _automatchButton.Get()) {
        toggle->SetIsOn(isActivated, false);
        // Added after the initial value is set, so that first assignment cannot reach OnToggle.
        toggle->onValueChanged.Add(this, &AutoMatchAI::OnToggle);
        toggle->Node().SetActive(AutoOffered());
    }
}

void AutoMatchAI::OnDestroy()
{
    if (auto* timer = TimerBasedMovementManager::Instance())
        timer->onTimerStateChange.Remove(this, &AutoMatchAI::OnTimerStateChange);
    // Another instance may have registered since, and it must not be cleared.
    if (Current().Get() == this)
        Current() = nullptr;
}

bool AutoMatchAI::AutoOffered()
{
    const ::LevelData* level = RPGGameData::Instance().LevelData();
    if (!level)
        return false;
    // Three stars are enough in any mode; the modes listed below offer auto play whatever the star
    // count.
    if (RPGGameData::GetLevelTotalStarCount(level) >= 3)
        return true;
    switch (level->LevelGameMode()) {
    case GameMode::DailyMission_Affinty:
    case GameMode::DailyMission_Exp:
    case GameMode::DailyMission_Ruridozo:
    case GameMode::FriendQuest:
        return true;
    default:
        return false;
    }
}

void AutoMatchAI::OnTimerStateChange(TimerBasedMovementManager::TimerType type)
{
    // Other timer states leave the count alone, so the minimum of known moves applies anew from
    // each timer start.
    if (type == TimerBasedMovementManager::TimerType::TimerStart)
        moveCount = 0;
}

void AutoMatchAI::SetIsActivated(bool value)
{
    // Setting the same value again must not restart the wait for a move, which MakeReady would do.
    if (value == isActivated)
        return;
    isActivated = value;
    if (auto* swipe = SwipeHandler())
        swipe->isAutoPlayActive = value;
    if (auto* toggle = _automatchButton.Get(); toggle && toggle->IsOn() != value)
        toggle->SetIsOn(value, false);
    if (value)
        MakeReady();
}

const AutoMatchSetting* AutoMatchAI::_activeAutomatchSetting() const
{
    // Empty entries are skipped, and the first setting of the active type wins if there are
    // several.
    const auto it = std::ranges::find_if(
        _automatchSettings, [this](const AutoMatchSetting* s) { return s && s->settingType == _activeSettingIndex; });
    return it == _automatchSettings.end() ? nullptr : *it;
}

namespace {

const AutoMatchSetting& SettingOrDefault(const AutoMatchSetting* setting)
{
    // A scene without its level asset still plays, at the asset defaults.
    static const AutoMatchSetting defaults;
    return setting ? *setting : defaults;
}

} // namespace

float AutoMatchAI::matchSpeedMin() const
{
    return SettingOrDefault(_activeAutomatchSetting()).matchSpeedMin;
}

float AutoMatchAI::matchSpeedMax() const
{
    return SettingOrDefault(_activeAutomatchSetting()).matchSpeedMax;
}

float AutoMatchAI::correctPct() const
{
    return SettingOrDefault(_activeAutomatchSetting()).chanceForCorrectMatch;
}

float AutoMatchAI::highestCountPriority() const
{
    return SettingOrDefault(_activeAutomatchSetting()).highestCountPriority;
}

float AutoMatchAI::minMatchesPerTurn() const
{
    // Converted to float because ChooseMove compares it with the move count as a float.
    return static_cast<float>(SettingOrDefault(_activeAutomatchSetting()).minMatchesPerTurn);
}

void AutoMatchAI::MakeReady()
{
    // A wait still pending is dropped first, so repeated calls do not pile up moves.
    makeReadyCoroutine.Stop();
    makeReadyCoroutine = StartRoutine(MakeReadyRoutine());
}

bool AutoMatchAI::BattleAcceptsMatch()
{
    // The board alone (a gallery, the board's own tests) has no battle to ask.
    const RPGGameManager* battle = RPGGameManager::Instance();
    if (!battle)
        return true;
    // The turn state alone is not enough: a finished game or a dead enemy also refuses a match.
    return battle->CurrentState() != RPGGameManager::State::GameDone && !battle->isEnemyDead() &&
           battle->TurnManager().isCurrentState_Matchable();
}

bool AutoMatchAI::BattleOver()
{
    const RPGGameManager* battle = RPGGameManager::Instance();
    // No battle counts as over here, while BattleAcceptsMatch treats it as free to play; the
    // routine asks that one first, so a board alone still gets its move.
    return !battle || battle->CurrentState() == RPGGameManager::State::GameDone;
}

engine::Routine AutoMatchAI::MakeReadyRoutine()
{
    // The board asks for a move once per wait for a swipe; a move asked for while the battle
    // cannot take one (a skill or a wave change in play) waits for it, or auto play would stop
    // for the rest of that wait.
    while (!BattleAcceptsMatch()) {
        // A finished game accepts no match, so without this exit the routine would keep waiting
        // for as long as that state lasts.
        if (BattleOver())
            co_return;
        co_await engine::NextFrame{};
    }
    const float low = matchSpeedMin();
    // Keeps the range from being reversed: a minimum of 2 and a maximum of 1 give a delay of
    // exactly 2 seconds.
    const float high = std::max(low, matchSpeedMax());
    co_await engine::Seconds{engine::Rng().Range(low, high)};
    // Chosen after the delay, so the move fits the board as it stands now and not as it was when
    // asked for.
    const std::optional<PointList> move = ChooseMove();
    // Counted before the board hears the move: the board may start the next move from its handler.
    ++moveCount;
    // When no move was found nothing is raised, although the attempt has been counted.
    if (move && OnMoveFound.HasListeners())
        OnMoveFound.Raise(*move);
}

std::optional<AutoMatchAI::PointList> AutoMatchAI::ChooseMove() const
{
    // Drawn even when the move count already decides, so this step takes one number from the
    // random sequence on every call.
    const float r = engine::Rng().Value();
    // With a minimum of 3, counts 0, 1 and 2 always want a known move. From 3 on the chance
    // decides: at 0.7 a draw of 0.65 wants one and a draw of 0.7 does not.
    const bool wantKnown = static_cast<float>(moveCount) < minMatchesPerTurn() || r < correctPct();
    if (wantKnown && possibleMoveList)
        if (const PossibleMove* known = possibleMoveList->GetMove(highestCountPriority()))
            if (known->TargetTile && known->DestinationTile)
                return PointList{known->TargetTile->CurrentRectPoint(), known->DestinationTile->CurrentRectPoint()};
    return MoveRandom();
}

// Picks a tile and one of its neighbours at random without testing whether the swap makes a match.
// An empty result means that no grid, no start tile or no usable neighbour was found.
std::optional<AutoMatchAI::PointList> AutoMatchAI::MoveRandom() const
{
    const MatchGrid* grid = matchGrid.Get();
    if (!grid)
        return std::nullopt;
    const auto active = MatchGridTile::TileState::Active;
    // Drawing again until a tile is accepted is the same as drawing among the accepted ones, and
    // ends on a board that has none.
    std::vector<engine::grid::Point> accepted;
    for (const engine::grid::Point p : grid->Grid().Points())
        if (const MatchGridTile* tile = grid->GetMatchGridTile(p))
            if (tile->CurrentTileState() == active || !tile->IsInteractible())
                accepted.push_back(p);
    if (accepted.empty())
        return std::nullopt;
    const engine::grid::Point from =
        accepted[static_cast<std::size_t>(engine::Rng().Range(0, static_cast<int>(accepted.size())))];
    glm::ivec2 sides[8];
    GridPointExtension::InitAllSidesWithDiagonals(sides, {from.x, from.y});
    std::vector<engine::grid::Point> kept;
    for (const glm::ivec2& side : sides) {
        // Points off the board are dropped before their tile is looked up; a corner tile of a
        // rectangular grid keeps 3 of its 8 sides.
        if (!GridPointExtension::IsValidVectPoint(side, *grid))
            continue;
        const engine::grid::Point q = GridPointExtension::ToRectPoint(side);
        const MatchGridTile* tile = grid->GetMatchGridTile(q);
        if (tile && tile->CurrentTileState() == active && tile->IsInteractible())
            kept.push_back(q);
    }
    // Another start tile is not tried, so an isolated one ends this attempt without a move.
    if (kept.empty())
        return std::nullopt;
    return PointList{from, kept[static_cast<std::size_t>(engine::Rng().Range(0, static_cast<int>(kept.size())))]};
}

} // namespace HalvernCore::Match
