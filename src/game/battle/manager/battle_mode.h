#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/statics.h"
#include "game/data/definitions/level_data.h"

#include <memory>

class BattlePresentation;
class RPGGameManager;

/// What kind of battle is being fought, where kinds differ: how a battle ends when either side is
/// beaten, which screen it ends on and which music it plays. A battle is handed its mode
/// (RPGGameManager::SetMode); one that is handed none plays the mode its level names. New kinds of
/// battle are new modes, not tests of the level's kind spread through the rules.
class BattleMode {
public:
    virtual ~BattleMode() = default;

    /// The last enemy wave has fallen.
    virtual void OnEnemyWavesCleared(RPGGameManager& battle) const;
    /// The whole party has fallen.
    virtual void OnPlayerWavesCleared(RPGGameManager& battle) const;
    /// The battle is over: the end screen the mode shows for a won or lost battle.
    virtual void ShowEnd(BattlePresentation& presentation, bool completed) const;
    /// Whether the battle plays the versus music instead of the adventure's.
    virtual bool playsVersusMusic() const { return false; }

    /// The built-in mode for a level's kind: the campaign's for every kind without a mode of its own.
    static const BattleMode& ForLevel(GameMode kind);
};

/// Story levels, daily missions, dungeons and friend quests: a win raises the game-over event, with
/// the level's reward granted first when it has one; a loss raises it unrewarded.
class CampaignBattleMode : public BattleMode {};

/// The arena: the battle only stops; no result is raised, since the arena settles its own result.
class ArenaBattleMode : public BattleMode {
public:
    /// Raised once a battle when it ends, with whether the player won and the greatest damage of the fight; the
    /// arena's component of the battle scene reports it.
    inline static engine::Static<engine::Event<bool, int>> onArenaGameOver;

    void OnEnemyWavesCleared(RPGGameManager& battle) const override;
    void OnPlayerWavesCleared(RPGGameManager& battle) const override;
    bool playsVersusMusic() const override { return true; }
};

/// A blitz raid pays for every attempt, won or not, and ends on its score instead of a defeat.
class BlitzRaidBattleMode : public BattleMode {
public:
    void OnPlayerWavesCleared(RPGGameManager& battle) const override;
    void ShowEnd(BattlePresentation& presentation, bool completed) const override;
    bool playsVersusMusic() const override { return true; }
};
