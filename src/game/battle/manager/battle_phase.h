#pragma once

#include "engine/events/multicast.h"

/// The moments of a battle that timed modes follow: a timed attempt runs only from the opening, and
/// stands still while a match resolves or a hero's skill plays.
enum class BattlePhase {
    NONE = 0,
    PLAYER_TURN = 1,
    GAME_STARTED = 2,
    MATCH_STARTED = 3,
    MATCH_EXECUTED = 4,
    MATCH_ENDED = 5,
    PLAYER_USE_SKILL_START = 6,
    PLAYER_USE_SKILL_END = 7
};

/// Raised by the battle at each phase; the timed modes listen.
engine::Event<BattlePhase>& BattlePhaseNotices();

class RPGGameManager;

/// The battle's own notices to the modes that follow it from outside.
namespace BattleNotices {
/// The battle manager has woken in its scene.
engine::Event<RPGGameManager&>& Woke();
/// The player left the battle from its pause screen.
engine::Event<>& Quit();
/// A hit on the enemy side, with its damage.
engine::Event<double>& EnemyHit();
} // namespace BattleNotices
