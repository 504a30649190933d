#pragma once

#include "game/backend/reward_utility.h"
#include "game/battle/rewards/rpg_mission_result_data.h"
#include "game/data/definitions/level_data.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class PartyObject;

/// The reward side of a battle: the result record, the preview of the level's reward when the
/// battle starts and its grant when it ends. Backend answers change the account even when the
/// battle scene is gone by then.
class MissionRewards {
public:
    /// The record of the current (or last) battle; nullptr before the first battle.
    static std::shared_ptr<RPGMissionResultData>& missionResult();

    /// A new record for a starting battle.
    static void TryInit_MissionResult(const PartyObject* partyUsed);
    /// Asks for the preview of the hub's reward; nothing without a reward id. The battle does not wait.
    static void TryInitRewards();
    /// The preview's items become the record's loot; nothing is added to the inventory. Their
    /// definitions are loaded and held until ReleaseRewardAssets.
    static void InitMissionResultJson(const RewardUtility::Models::Response::PreviewReward& preview);
    /// Lets go of the previewed items' definitions; the battle scene calls it when it goes.
    static void ReleaseRewardAssets();
    /// The granted items replace the loot and are added to the local records with the experience.
    static void InitMissionResultJson(const RewardUtility::Models::Response::AddBundle& bundle);

    /// Grants the previewed reward behind a "Generating rewards..." box, then calls `onGameOver`
    /// with `completed`. An empty grant ends the same way with an empty loot list, since nothing was
    /// granted. A failed grant shows an error box that retries the grant or leaves to the main menu.
    static void GrantPreviewReward(bool completed, std::function<void(bool)> onGameOver);

    /// Fills what the record learns at game over. An unset loot list becomes an empty one.
    static void FillOnGameOver(bool completed, int turnCount, std::optional<SupportAlly> supportAgent,
                               std::string levelName);

    /// Keeps the battle's turn count as the level's score, only for a won mission: a lost battle
    /// neither completes the level nor earns stars.
    static void RecordScore();

    /// Leaves the battle for the main menu; the lent support ally is returned.
    static void ExitGame();

    /// The battle music: the adventure's, or the versus music of modes that fight other players.
    static void PlayBGM(bool versus);
    /// The victory clip with its fanfare.
    static void PlayVictoryMusic();
    static void PlayDefeatMusic();
};
