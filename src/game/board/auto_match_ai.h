#pragma once

#include "engine/events/multicast.h"
#include "engine/grid/point.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/board/auto_match_setting.h"
#include "game/board/timer_based_movement.h"

#include <optional>
#include <vector>

namespace engine::ui {
class Toggle;
}

namespace HalvernCore::Match {

class MatchGrid;
class PossibleMoveList;

/// The automatic player: while it is on, each time the board waits for a swipe it waits a short
/// random time and hands the board a move, a known possible move or a random swap of neighbours.
/// It never fires skills nor taps targets. The board resets `moveCount` when each turn's timer starts.
class AutoMatchAI : public engine::Component {
public:
    using PointList = std::vector<engine::grid::Point>;
    using SettingType = AutoMatchSetting::AutoMatchSettingType;

    /// The level assets, from the scene data.
    std::vector<const AutoMatchSetting*> _automatchSettings;
    /// The on-screen toggle; switching it switches auto play. Hidden where auto play is not offered.
    engine::Ref<engine::ui::Toggle> _automatchButton;
    SettingType _activeSettingIndex = SettingType::Level1;
    /// The board's known moves and the board itself.
    PossibleMoveList* possibleMoveList = nullptr;
    engine::Ref<MatchGrid> matchGrid;
    /// Raised with the two points of each chosen move.
    engine::Event<const PointList&> OnMoveFound;
    /// Moves made in the current turn.
    int moveCount = 0;

    /// The live automatic player, or nullptr.
    static AutoMatchAI* Instance();

    bool IsActivated() const { return isActivated; }
    /// Switching on starts a move; writing the current value does nothing.
    void SetIsActivated(bool value);
    void SetAutomatchSetting(SettingType type) { _activeSettingIndex = type; }
    /// Starts one timed move, replacing a move still waiting.
    void MakeReady();
    /// A random tile and one of its active, interactible neighbours; none when no such pair is drawn.
    std::optional<PointList> MoveRandom() const;

    /// The asset of the active level; none when there is none.
    const AutoMatchSetting* _activeAutomatchSetting() const;
    float matchSpeedMin() const;
    float matchSpeedMax() const;
    float correctPct() const;
    float highestCountPriority() const;
    float minMatchesPerTurn() const;
    bool IsMoveWaiting() const { return makeReadyCoroutine.Running(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine MakeReadyRoutine();
    /// Whether the battle (when there is one) takes a match now.
    static bool BattleAcceptsMatch();
    /// Whether there is no battle to wait for any more.
    static bool BattleOver();
    std::optional<PointList> ChooseMove() const;
    void OnTimerStateChange(TimerBasedMovementManager::TimerType type);
    void OnToggle(bool on) { SetIsActivated(on); }
    static bool AutoOffered();

    bool isActivated = false;
    engine::RoutineHandle makeReadyCoroutine;
};

} // namespace HalvernCore::Match
