#pragma once

#include "engine/scene/component.h"

/// What the battle rules need of the puzzle board besides its match events: the damage
/// multiplier of the turn's matches, the move timer and the board's dimming overlay. The board
/// implements it on one component of the battle scene.
class BattleBoard : public engine::Component {
public:
    /// Recomputes the multiplier from the matches of the current turn.
    virtual void ComputeDamage() = 0;
    virtual float DamageMultiplier() const = 0;
    /// Forgets the current turn's matches.
    virtual void ClearDamage() = 0;

    /// Starts the player's move timer.
    virtual void StartTimer() = 0;
    /// Whether the first match of this player turn has executed.
    virtual bool HasTimerStartedThisTurn() const = 0;
    virtual void SetHasTimerStartedThisTurn(bool value) = 0;

    virtual void ToggleOverlay(bool shown) = 0;
};
