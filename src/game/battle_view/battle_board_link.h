#pragma once

#include "game/battle/manager/battle_board.h"
#include "game/board/match_interpreter.h"
#include "game/board/timer_based_movement.h"

#include <cstdint>

class ComboIndicatorUI;
class MatchComboLabel;
class MatchDamageFormula;
namespace HalvernCore::Match {
class TileType;
}

/// The battle's view of the puzzle board: the match multiplier of the interpreter, the move timer
/// and the board's overlay. It also hands each interpreted chain to the battle manager and keeps
/// the swipe handler's input gate in step with the battle, so the board takes one matching move a
/// player turn.
class BattleBoardLink : public BattleBoard {
public:
    /// The formula the interpreter prices the turn's chains with; none keeps the interpreter's.
    const MatchDamageFormula* matchDamageFormula = nullptr;
    /// The combo banner that shows the board's combos.
    engine::Ref<ComboIndicatorUI> comboIndicator;
    /// The banner's word of praise, which grows with the combo.
    engine::Ref<MatchComboLabel> comboTitle;

    void ComputeDamage() override;
    float DamageMultiplier() const override;
    void ClearDamage() override;
    void StartTimer() override;
    bool HasTimerStartedThisTurn() const override;
    void SetHasTimerStartedThisTurn(bool value) override;
    void ToggleOverlay(bool shown) override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnTimerStateChange(HalvernCore::Match::TimerBasedMovementManager::TimerType type);
    void OnChainInterpreted(const MatchInterpreter::MatchData& match, int chainsInClear);
    void OnShowCombo(int comboIndex, const HalvernCore::Match::TileType* tileType);

    void StartTimerOnceVisible();

    bool timerWaitsForCurtain = false;
    std::int64_t timerAskedOnFrame = 0;
};
