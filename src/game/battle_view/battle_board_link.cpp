/*
 * Connects the battle manager with the board's singletons. Start subscribes to the interpreter,
 * the canvas and the timer; after that, interpreted chains and the timer's end go into the battle,
 * and combo events go to the banner and its label. In the other direction, Update copies the
 * battle's input permission to the swipe handler, and damage, timer and overlay requests are
 * passed to the singleton concerned. Singletons are looked up at each use and checked for null, so
 * an absent one turns its request into a no-op, a multiplier of 1 or a timer not started.
 */
#include "game/battle_view/battle_board_link.h"

#include "engine/scene/world.h"
#include "game/battle/manager/rpg_game_manager.h"
#include "game/battle/units/match_damage_formula.h"
#include "game/battle_view/hud/combo_indicator_ui.h"
#include "game/battle_view/stage/wave_transition_handler.h"
#include "game/board/grid_manager.h"
#include "game/board/match_canvas.h"
#include "game/board/match_grid_touch_handler_swipe.h"
#include "game/board/timer_based_movement.h"

using HalvernCore::Match::MatchGridTouchHandlerSwipe;
using HalvernCore::Match::TimerBasedMovementManager;

namespace {
// With no transition handler this is false, so a scene without wave curtains does not hold the
// move timer back.
bool CurtainDrawn()
{
    const WaveTransitionHandler* curtain = WaveTransitionHandler::Instance();
    return curtain && !curtain->isWaveTransitionIdle();
}
} // namespace

void BattleBoardLink::Start()
{
    MatchInterpreter* interpreter = MatchInterpreter::Instance();
    if (interpreter)
        interpreter->onMatchInterpreted.Add(this, &BattleBoardLink::OnChainInterpreted);
    if (MatchCanvas* canvas = MatchCanvas::Instance())
        canvas->onShowComboIndicator.Add(this, &BattleBoardLink::OnShowCombo);
    if (TimerBasedMovementManager* timer = TimerBasedMovementManager::Instance())
        timer->onTimerStateChange.Add(this, &BattleBoardLink::OnTimerStateChange);
    // The lambdas capture the formula pointer by value and not this component, so the formula must
    // outlive the interpreter's use of them. If either side is absent, the interpreter's functions
    // stay as they were.
    if (interpreter && matchDamageFormula) {
        const MatchDamageFormula* formula = matchDamageFormula;
        interpreter->_matchDamageFormula.GetDamage_FirstMatch = [formula](int count) {
            return formula->GetDamage_FirstMatch(count);
        };
        interpreter->_matchDamageFormula.GetDamage_SucceedingMatches = [formula](int count) {
            return formula->GetDamage_SucceedingMatches(count);
        };
    }
}

void BattleBoardLink::OnDestroy()
{
    if (TimerBasedMovementManager* timer = TimerBasedMovementManager::Instance())
        timer->onTimerStateChange.Remove(this, &BattleBoardLink::OnTimerStateChange);
}

// The board leaves its wait for a move when the move timer runs out; the battle's turn goes on without it.
void BattleBoardLink::OnTimerStateChange(TimerBasedMovementManager::TimerType type)
{
    if (type != TimerBasedMovementManager::TimerType::TimerEnd)
        return;
    if (RPGGameManager* battle = RPGGameManager::Instance())
        battle->OnPlayerMoveTimeUp();
}

void BattleBoardLink::OnShowCombo(int comboIndex, const HalvernCore::Match::TileType* /*tileType*/)
{
    if (ComboIndicatorUI* combo = comboIndicator.Get())
        combo->Show(comboIndex);
    if (MatchComboLabel* title = comboTitle.Get()) {
        const auto& titles = ComboIndicatorUI::titleTexts;
        // The banner above gets the raw combo index, while the label's index passes through Clamp
        // with the table's size before it picks a title.
        title->SetText(std::string(titles[ComboIndicatorUI::Clamp(comboIndex, titles.size())]));
        title->PlayAnimation();
    }
}

void BattleBoardLink::Update()
{
    // Runs before the early return below, so a pending timer start does not depend on the battle
    // or the grid being present.
    StartTimerOnceVisible();
    // The board asks its touch handler before it lifts a tile; the battle allows a swipe only
    // from the start of a player turn to its first executed match.
    const RPGGameManager* battle = RPGGameManager::Instance();
    const GridManager* grid = GridManager::Instance();
    if (!battle || !grid)
        return;
    // The cast gives null for any other kind of touch handler, which is then left alone. The flag
    // is written again on each Update, so a value set elsewhere does not last, and GameDone closes
    // the gate even while the battle's own flag is still true.
    if (auto* swipe = dynamic_cast<MatchGridTouchHandlerSwipe*>(grid->touchHandler.Get()))
        swipe->isMatchInputAllowed =
            battle->isMatchInputAllowed && battle->CurrentState() != RPGGameManager::State::GameDone;
}

void BattleBoardLink::OnChainInterpreted(const MatchInterpreter::MatchData& match, int chainsInClear)
{
    if (RPGGameManager* battle = RPGGameManager::Instance())
        battle->Match_OfType(match.element(), match.tileCount(), chainsInClear);
}

void BattleBoardLink::ComputeDamage()
{
    if (MatchInterpreter* interpreter = MatchInterpreter::Instance())
        interpreter->ComputeDamage();
}

float BattleBoardLink::DamageMultiplier() const
{
    const MatchInterpreter* interpreter = MatchInterpreter::Instance();
    return interpreter ? interpreter->damageMultiplier : 1;
}

void BattleBoardLink::ClearDamage()
{
    if (MatchInterpreter* interpreter = MatchInterpreter::Instance())
        interpreter->ClearDamage();
}

void BattleBoardLink::StartTimer()
{
    // The player cannot see the board behind the wave curtain, which the first wave draws in the frame
    // its turn starts: his time starts on a later frame, once the curtain is open.
    timerWaitsForCurtain = true;
    // Asked on frame 100, the timer starts on frame 101 at the earliest, even if no curtain is
    // drawn yet at the time of the call. Asking again while waiting only moves this frame forward;
    // one start follows, not two.
    timerAskedOnFrame = engine::Time().FrameCount();
}

void BattleBoardLink::StartTimerOnceVisible()
{
    if (!timerWaitsForCurtain || engine::Time().FrameCount() <= timerAskedOnFrame || CurtainDrawn())
        return;
    // Cleared before the lookup, so a request is used up by one attempt even when there is no
    // timer to start.
    timerWaitsForCurtain = false;
    if (TimerBasedMovementManager* timer = TimerBasedMovementManager::Instance())
        timer->StartTimer();
}

bool BattleBoardLink::HasTimerStartedThisTurn() const
{
    const TimerBasedMovementManager* timer = TimerBasedMovementManager::Instance();
    return timer && timer->hasTimerStartedThisTurn;
}

void BattleBoardLink::SetHasTimerStartedThisTurn(bool value)
{
    if (TimerBasedMovementManager* timer = TimerBasedMovementManager::Instance())
        timer->hasTimerStartedThisTurn = value;
}

void BattleBoardLink::ToggleOverlay(bool shown)
{
    if (MatchCanvas* canvas = MatchCanvas::Instance())
        canvas->ToggleOverlay(shown);
}
