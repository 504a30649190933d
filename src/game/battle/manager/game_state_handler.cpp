/*
 * Turns the death of a side into the next step of the battle. CheckGameState tests both sides and
 * either hands the player's fall to the manager at once or starts the EnemyWaveDied routine. That
 * routine waits, moves the stage and plays the curtain, whose CloseDone event leads to
 * InitNextWave. Throughout, _state keeps further checks out until InitNextWave sets it back to
 * Idle.
 */
#include "game/battle/manager/game_state_handler.h"

#include "game/battle/manager/battle_presentation.h"
#include "game/battle/manager/rpg_game_manager.h"
#include "game/battle/manager/turn.h"
#include "game/battle/manager/wave_handler.h"
#include "game/battle/sides/party_manager.h"

#include <spdlog/spdlog.h>

namespace {

RPGGameManager& Manager()
{
    RPGGameManager* manager = RPGGameManager::Instance();
    if (!manager)
        throw engine::MissingObject("RPGGameManager");
    return *manager;
}

} // namespace

bool GameStateHandler::isPlayerDead() const
{
    return !Manager().playerParty().isPartyAlive();
}

bool GameStateHandler::isEnemyDead() const
{
    return !Manager().enemyParty().isPartyAlive();
}

bool GameStateHandler::canEnemyStillRespawn() const
{
    return Manager().waveHandler().canEnemySpawn();
}

void GameStateHandler::CheckGameState()
{
    // The beaten side stays dead while a wave change runs, so without this test each further check
    // would start the change again.
    if (_state != GSM_State::Idle)
        return;
    // The player side is tested first: if both sides are dead, its fall is handled and the enemy's
    // wave change is not started by this check.
    if (isPlayerDead()) {
        Delayed_PlayerWaveDied();
        return;
    }
    if (isEnemyDead()) {
        if (!canEnemyStillRespawn()) {
            spdlog::info("[Enemy Waves can no longer respawn; not running Respawn Coroutine anymore.");
            return;
        }
        // A sequence may hold the battle between two waves: the next one comes once it runs the continuation.
        auto& hold = SystemTurn::EvalPartyRespawnHook();
        if (!hold.HasListeners()) {
            Delayed_EnemyWaveDied();
            return;
        }
        // EnemyWaveDied sets this state too, but only once the continuation has run. Until then it
        // stops further checks from raising the hook again.
        _state = GSM_State::RespawningEnemy;
        const engine::Ref<GameStateHandler> self(this);
        hold.Raise([self] {
            if (self)
                self->Delayed_EnemyWaveDied();
        });
    }
}

void GameStateHandler::Delayed_PlayerWaveDied()
{
    // Runs at once, with no pause and no change of _state.
    RPGGameManager& manager = Manager();
    manager.OnPlayerWaveDied();
    manager.TryInit_PlayerParty();
}

void GameStateHandler::Delayed_EnemyWaveDied()
{
    waveChange.Restart(this, EnemyWaveDied());
}

engine::Routine GameStateHandler::EnemyWaveDied()
{
    Manager().isMatchInputAllowed = false;
    _state = GSM_State::RespawningEnemy;
    co_await engine::Seconds{WAVE_MOVE_DELAY};

    const WaveHandler& waves = Manager().waveHandler();
    const int next = waves.currentEnemyWaveIndex() + 1;
    // With three waves, index 1 gives next = 2 and another wave follows; index 2 gives next = 3,
    // which is past the end.
    const bool furtherWave = next < waves.maxEnemyWaves();
    if (furtherWave)
        Manager().presentation().AnimateEnvironment(next);
    co_await engine::Seconds{WAVE_DIED_DELAY};

    // After the last wave no curtain plays, so no CloseDone would come and InitNextWave has to be
    // called here.
    if (!furtherWave) {
        InitNextWave();
        co_return;
    }
    const engine::Ref<GameStateHandler> self(this);
    Manager().presentation().PlayWaveTransition(next, waves.maxEnemyWaves(), true, 0, 1,
                                                [self](WaveTransitionEvent event) {
                                                    if (self)
                                                        self->OnNextWaveTransition(static_cast<int>(event));
                                                });
}

void GameStateHandler::OnNextWaveTransition(int event)
{
    switch (static_cast<WaveTransitionEvent>(event)) {
    // The waves are swapped once the curtain has closed; the player's turn banner waits until it
    // is open again.
    case WaveTransitionEvent::CloseDone:
        InitNextWave();
        break;
    case WaveTransitionEvent::OpenDone:
        Manager().presentation().ShowTurnIndicator(true, nullptr);
        break;
    default:
        break;
    }
}

void GameStateHandler::InitNextWave()
{
    RPGGameManager& manager = Manager();
    manager.OnEnemyWaveDied();
    manager.TrySpawnNextEnemyWave();
    // Idle comes last, so a CheckGameState call made during the two steps above does nothing.
    _state = GSM_State::Idle;
}

void GameStateHandler::Delayed_PlayerWaveDiedAfterPause()
{
    waveChange.Restart(this, PlayerWaveDiedAfterPause());
}

engine::Routine GameStateHandler::PlayerWaveDiedAfterPause()
{
    // Set before the pause, so that checks during that second do not handle the same fall twice.
    _state = GSM_State::RespawningPlayer;
    co_await engine::Seconds{WAVE_DIED_DELAY};
    Manager().OnPlayerWaveDied();
    _state = GSM_State::Idle;
}
