#pragma once

#include "engine/scene/routine.h"
#include "game/battle/manager/manager_subcomponent.h"

/// Decides after every hit, skill, turn end and tap whether a side has died and what follows:
/// the next player wave or defeat, or (after a pause and the wave curtain) the next enemy wave or
/// victory. Only one wave change runs at a time.
class GameStateHandler : public ManagerSubcomponent {
public:
    enum class GSM_State { Idle = 0, RespawningPlayer = 1, RespawningEnemy = 2 };
    enum class WinCondition { EliminateAllEnemies = 0, EliminateSpecificEnemy = 1 };
    enum class LoseCondition { PartyHP0 = 0, TurnsElapsed = 1, TimeElapsed = 2 };

    /// Seconds between the stage's move and the wave change.
    static constexpr float WAVE_DIED_DELAY = 1.0f;
    /// Seconds between the last death of a wave and the stage's move.
    static constexpr float WAVE_MOVE_DELAY = 0.3f;

    /// Scene settings that the battle does not read.
    WinCondition winCondition = WinCondition::EliminateAllEnemies;
    LoseCondition loseCondition = LoseCondition::PartyHP0;

    GSM_State state() const { return _state; }
    bool isPlayerDead() const;
    bool isEnemyDead() const;
    bool canEnemyStillRespawn() const;
    /// Neither side is dead.
    bool canGameProceed() const { return !isPlayerDead() && !isEnemyDead(); }

    /// Tests both sides; starts a wave change or the player side's fall. Does nothing while a
    /// wave change runs.
    void CheckGameState();
    void Delayed_PlayerWaveDied();
    void Delayed_EnemyWaveDied();
    void InitNextWave();
    void Delayed_PlayerWaveDiedAfterPause();

private:
    engine::Routine EnemyWaveDied();
    engine::Routine PlayerWaveDiedAfterPause();
    void OnNextWaveTransition(int event);

    GSM_State _state = GSM_State::Idle;
    engine::RoutineSlot waveChange;
};
