/*
 * Settles what follows when one side of a battle has been beaten, and which end screen shows. The
 * base class holds the campaign's rules, and the arena and the blitz raid override just the steps
 * where they differ. Modes have no state of their own and are handed the battle or presentation
 * they act on, so ForLevel can share one constant object per kind.
 */
#include "game/battle/manager/battle_mode.h"

#include "engine/scene/world.h"
#include "game/battle/manager/battle_presentation.h"
#include "game/battle/manager/mission_rewards.h"
#include "game/battle/manager/rpg_game_manager.h"
#include "game/data/hub/rpg_game_data.h"

namespace {

void RaiseGameOver(bool completed)
{
    RPGGameManager::onGameOver().Raise(completed);
}

} // namespace

void BattleMode::OnEnemyWavesCleared(RPGGameManager& battle) const
{
    if (!RPGGameManager::onGameOver().HasListeners())
        return;
    // Input closes before the grant starts, because the game-over event may come only after the
    // backend has answered.
    battle.isMatchInputAllowed = false;
    if (RPGGameData::Instance().rewardID.empty())
        RaiseGameOver(true);
    else
        MissionRewards::GrantPreviewReward(true, RaiseGameOver);
}

void BattleMode::OnPlayerWavesCleared(RPGGameManager& /*battle*/) const
{
    if (RPGGameManager::onGameOver().HasListeners())
        RaiseGameOver(false);
}

void BattleMode::ShowEnd(BattlePresentation& presentation, bool completed) const
{
    if (completed) {
        MissionRewards::PlayVictoryMusic();
        presentation.ShowVictorySplash();
    } else {
        presentation.ShowMissionFailed();
    }
}

const BattleMode& BattleMode::ForLevel(GameMode kind)
{
    static const CampaignBattleMode campaign;
    static const ArenaBattleMode arena;
    static const BlitzRaidBattleMode blitzRaid;
    switch (kind) {
    case GameMode::Arena:
        return arena;
    case GameMode::BlitzRaid:
        return blitzRaid;
    default:
        return campaign;
    }
}

namespace {

// The fight's greatest damage is not tallied: the report carries a draw in its range.
int MaxDamage()
{
    return engine::Rng().Range(1000, 10000);
}

} // namespace

void ArenaBattleMode::OnEnemyWavesCleared(RPGGameManager& battle) const
{
    battle.SetCurrentState(RPGGameManager::State::GameDone);
    onArenaGameOver->Raise(true, MaxDamage());
}

void ArenaBattleMode::OnPlayerWavesCleared(RPGGameManager& /*battle*/) const
{
    onArenaGameOver->Raise(false, MaxDamage());
}

void BlitzRaidBattleMode::OnPlayerWavesCleared(RPGGameManager& /*battle*/) const
{
    // The false travels through the grant to RaiseGameOver, so the battle still ends as lost
    // although a reward was requested.
    MissionRewards::GrantPreviewReward(false, RaiseGameOver);
}

void BlitzRaidBattleMode::ShowEnd(BattlePresentation& presentation, bool completed) const
{
    // The qualified call picks the base version; a plain ShowEnd would call this override again
    // without end.
    if (completed)
        BattleMode::ShowEnd(presentation, completed);
    else
        presentation.ShowScoreEnd();
}
