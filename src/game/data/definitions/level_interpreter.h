#pragma once

#include "engine/assets/data_asset.h"
#include "game/data/definitions/level_group.h"

#include <string>
#include <vector>

/// A reward granted once the account reaches a level. Rewards are drop definitions by master id.
struct LevelUpReward {
    int grantedAtLevel = 9001;
    std::vector<engine::assets::DefinitionRef<engine::assets::DataAsset>> rewards;

    BOOST_DESCRIBE_CLASS(LevelUpReward, (), (grantedAtLevel, rewards), (), ())
};

/// Turns an experience total into a level and back. XP(L) is GetXPToLevel(L); every other
/// operation asks it, so a kind that overrides it changes them all. Totals, levels and costs are
/// 32-bit integers, worked out in 32-bit floats with halves rounded to even; sums saturate.
class LevelInterpreter {
public:
    int baseXPReq = 0;
    float xpMultPerLevel = 0;

    virtual ~LevelInterpreter() = default;

    /// The formula curve: 0 below level 2, then baseXPReq plus a step that grows with each level.
    virtual int GetXPToLevel(int desiredLevel) const;
    int GetXPRemainingToLevel(int desiredLevel, int currentXP) const;
    /// The highest level whose XP the total reaches (1 below 1). It stops where the curve stops
    /// growing, so a flat or falling curve, or a table's end, is the last level.
    int GetLevelOfXP(int currentXPVal) const;
    /// The experience still missing to the next level.
    int GetExcessXP(int xp) const;
    /// One span per level crossed from oldXP to newXP, then the span that newXP is filling.
    std::vector<LevelGroup> GainedLevels(int oldXP, int newXP) const;
    LevelGroup CurrentLevelGroup(int currentXP) const;

    int ConvertXpToLevel(int xp) const { return GetLevelOfXP(xp); }
    int ConvertLevelToXP(int level) const { return GetXPToLevel(level); }
    int TotalLevelDifference(int oldXP, int newXP) const;
    int TotalXPDifferenceByLevel(int levelA, int levelB) const;
    int XPToNextLevel(int currentXP) const { return GetExcessXP(currentXP); }

    BOOST_DESCRIBE_CLASS(LevelInterpreter, (), (baseXPReq, xpMultPerLevel), (), ())
};

/// A curve with level milestones.
class PlayerLevelInterpreter : public LevelInterpreter {
public:
    std::vector<LevelUpReward> levelMilestones;

    const LevelUpReward* GetMilestoneAtLevel(int level) const;
    /// The milestone's rewards; none (empty) for a level without a milestone.
    static std::vector<const engine::assets::DataAsset*> GetRewardsFromMilestone(const LevelUpReward* milestone);
    std::vector<const engine::assets::DataAsset*> GetRewardsFromMilestone(int level) const
    {
        return GetRewardsFromMilestone(GetMilestoneAtLevel(level));
    }
    /// The rewards of the milestones reached from oldXP to newXP, in level order. The span still
    /// ahead (the last of GainedLevels) is not reached, so it pays nothing.
    std::vector<const engine::assets::DataAsset*> levelUpRewards(int oldXP, int newXP) const;

    BOOST_DESCRIBE_CLASS(PlayerLevelInterpreter, (LevelInterpreter), (levelMilestones), (), ())
};

/// The curve of heroes and gear: XP(L) = round(xpMultPerLevel × (L − 1) × baseXPReq).
class LevelInterpreter_Cards : public PlayerLevelInterpreter {
public:
    int GetXPToLevel(int desiredLevel) const override;

    BOOST_DESCRIBE_CLASS(LevelInterpreter_Cards, (PlayerLevelInterpreter), (), (), ())
};

/// The account curve: entry L − 1 of the table is the total at which level L is reached; past the
/// table's end a level needs 2147483647.
class PlayerLevelExpInterpreter : public LevelInterpreter {
public:
    std::vector<int> levelRequirementArray;
    std::vector<LevelUpReward> levelMilestones;

    int GetXPToLevel(int desiredLevel) const override;
    void UpdateLevelRequirement(std::vector<int> table) { levelRequirementArray = std::move(table); }
    const LevelUpReward* GetMilestoneAtLevel(int level) const;
    std::vector<const engine::assets::DataAsset*> GetRewardsFromMilestone(int level) const
    {
        return PlayerLevelInterpreter::GetRewardsFromMilestone(GetMilestoneAtLevel(level));
    }
    /// As PlayerLevelInterpreter::levelUpRewards.
    std::vector<const engine::assets::DataAsset*> levelUpRewards(int oldXP, int newXP) const;

    BOOST_DESCRIBE_CLASS(PlayerLevelExpInterpreter, (LevelInterpreter), (levelRequirementArray, levelMilestones), (),
                         ())
};

/// The account's level curve, as the hub holds it.
class PlayerLevelExpInterpreterEditor : public engine::assets::DataAsset {
public:
    PlayerLevelExpInterpreter interpreter;

    BOOST_DESCRIBE_CLASS(PlayerLevelExpInterpreterEditor, (engine::assets::DataAsset), (interpreter), (), ())
};

/// A milestone curve as an asset of its own.
class PlayerLevelInterpreterEditor : public engine::assets::DataAsset {
public:
    PlayerLevelInterpreter interpreter;

    BOOST_DESCRIBE_CLASS(PlayerLevelInterpreterEditor, (engine::assets::DataAsset), (interpreter), (), ())
};

/// Developer checks of a formula curve: each works the value out, logs one line and returns it.
class LevelInterpreterEditor : public engine::assets::DataAsset {
public:
    LevelInterpreter levelInterpreter;

    /// "XP Value of {xp} = level {level}".
    int CheckLevel(int xp) const;
    /// "[CheckXPToLevel] {level} = {xp}".
    int CheckXPToLevel(int level) const;
    int GetXPRemainingToLevel(int desiredLevel, int currentXP) const;
    int TotalLevelDifference(int oldXP, int newXP) const;
    int XPToNextLevel(int currentXP) const;
    LevelGroup CurrentLevelGroup(int currentXP) const;

    BOOST_DESCRIBE_CLASS(LevelInterpreterEditor, (engine::assets::DataAsset), (levelInterpreter), (), ())
};

/// Maximum energy by account level: baseEnergy + level × energyPerLevel.
struct PlayerEnergyInterpreter {
    int baseEnergy = 0;
    int energyPerLevel = 0;

    int getMaxEnergy(int level) const;

    BOOST_DESCRIBE_CLASS(PlayerEnergyInterpreter, (), (baseEnergy, energyPerLevel), (), ())
};

class PlayerEnergyInterpreterEditor : public engine::assets::DataAsset {
public:
    PlayerEnergyInterpreter interpreter;

    int GetEnergyAtLevel(int level) const { return interpreter.getMaxEnergy(level); }

    BOOST_DESCRIBE_CLASS(PlayerEnergyInterpreterEditor, (engine::assets::DataAsset), (interpreter), (), ())
};

/// The card curve that every hero and gear item levels on; the rarity is accepted and ignored.
class PlayerLevelInterpreterMasterList : public engine::assets::DataAsset {
public:
    /// Kept with the list for reference; only the card curve is read.
    std::vector<engine::assets::DefinitionRef<PlayerLevelInterpreterEditor>> levelInterpreters;
    engine::assets::DefinitionRef<PlayerLevelInterpreterEditor> defaultLevelInterpreter;
    LevelInterpreter_Cards levelInterpreter_Cards;

    /// The list in use: the one set with SetInstance, else the first of the loaded content.
    static const PlayerLevelInterpreterMasterList* Instance();
    static void SetInstance(const PlayerLevelInterpreterMasterList* list);

    /// The card curve; nullptr without a list.
    static const LevelInterpreter_Cards* GetLevelInterpreter(int rarity);
    static int ConvertLevelToXp(int rarity, int level);
    static int ConvertXpToLevel(int rarity, int xp);
    static int TotalXPDifferenceByLevel(int rarity, int levelA, int levelB);
    static int GetExcessXP(int rarity, int xp);
    static int GetXPRemainingToLevel(int rarity, int xp);

    BOOST_DESCRIBE_CLASS(PlayerLevelInterpreterMasterList, (engine::assets::DataAsset),
                         (levelInterpreters, defaultLevelInterpreter, levelInterpreter_Cards), (), ())
};
