#pragma once

#include "game/backend/reward_utility.h"
#include "game/data/definitions/droppable_item_object.h"
#include "game/data/definitions/level_star_requirement.h"
#include "game/data/save/support_ally.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class PartyObject;

/// The outcome of one battle, as the result screen shows it. The battle manager makes a new one
/// when a battle starts and fills it as the reward and the end arrive; it stays readable after the
/// battle scene is gone.
struct RPGMissionResultData {
    int turnCount = 0;
    int damageInflicted = 0;
    float timeSpent = 0;
    /// The preview's items until the grant replaces them with what was granted; unset until either
    /// arrives, and an empty list from game over on.
    std::optional<std::vector<std::shared_ptr<DroppableItemObject>>> nonstackingLoot;
    const PartyObject* partyUsed = nullptr;
    std::optional<SupportAlly> supportAgent;
    LevelStarRequirement waveStarRequirement;
    int experienceGained = 0;
    std::string levelName;
    std::shared_ptr<RewardUtility::Models::Response::AddBundle> levelUpReward;
    /// Set at game over: whether the mission was won. Only a won mission records its score.
    bool completed = false;
};
