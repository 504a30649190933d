#pragma once

#include "engine/assets/data_asset.h"
#include "game/data/definitions/level_star_requirement.h"
#include "game/data/definitions/master_data_list.h"
#include "game/data/definitions/node_data.h"
#include "game/data/definitions/party_object.h"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class LevelSaveData;
class RegionData;

/// The kind of battle a level is.
enum class GameMode {
    None,
    Story,
    DailyMission_Exp,
    DailyMission_Ruridozo,
    DailyMission_Affinty,
    BlitzRaid,
    FriendQuest,
    Arena
};
BOOST_DESCRIBE_ENUM(GameMode, None, Story, DailyMission_Exp, DailyMission_Ruridozo, DailyMission_Affinty, BlitzRaid,
                    FriendQuest, Arena)

/// Where a level's node sits on the map of one region.
struct LevelNodeLayoutData {
    std::uint16_t regionId = 0;
    engine::assets::DefinitionRef<NodeLayoutData> nodeLayoutData;

    BOOST_DESCRIBE_CLASS(LevelNodeLayoutData, (), (regionId, nodeLayoutData), (), ())
};

/// One enemy wave: its party.
struct LevelWave {
    engine::assets::DefinitionRef<PartyObject> m_Party;

    const PartyObject* Party() const { return m_Party.Get(); }
    /// The party's master ids; empty without a party.
    std::vector<std::string> GetMasterIdList() const;

    BOOST_DESCRIBE_CLASS(LevelWave, (), (m_Party), (), ())
};

/// One battle: mode, energy cost, experience, reward bundle, enemy waves, boss, environment and
/// where its node sits on each region's map. Campaign levels are listed by their region.
class LevelData : public NodeData {
public:
    /// Experience factor per star count 0 to 2.
    static constexpr std::array<float, 3> STAR_EXP_MULTIPLIER{1.0f, 1.5f, 2.0f};
    /// The name part that marks the node layouts of the level-select map.
    static constexpr const char* LayoutNameMark = "LayoutDataQuorel";

    GameMode m_GameMode = GameMode::None;
    int m_StaminaCost = 0;
    int m_RawXpReward = 0;
    /// The backend reward bundle previewed and granted for the level; empty for none.
    std::string m_RewardBundleId;
    bool m_IsBossLevel = false;
    /// The wave (from 0) and slot (1 to 5) of the boss.
    int m_BossWaveIdx = -1;
    int m_BossIdx = -1;
    std::vector<LevelNodeLayoutData> m_LevelNodeLayoutDataList;
    /// The enemy waves in battle order.
    std::vector<LevelWave> m_LevelWaveList;
    /// Picks the region's environment preset index + 1.
    int m_EnvironmentIdx = 0;

    /// The mode set at run time, else the authored one.
    GameMode LevelGameMode() const { return runtimeMode.value_or(m_GameMode); }
    /// The dungeon screens set the mode of their shared level before it starts.
    void SetLevelGameMode(GameMode value) const { runtimeMode = value; }
    int StaminaCost() const { return m_StaminaCost; }
    int RawXpReward() const { return m_RawXpReward; }
    const std::string& RewardBundleID() const { return m_RewardBundleId; }
    bool IsBossLevel() const { return m_IsBossLevel; }
    int BossWaveIdx() const { return m_BossWaveIdx; }
    int BossIdx() const { return m_BossIdx; }
    int EnvironmentIdx() const { return m_EnvironmentIdx; }

    std::vector<const PartyObject*> GetPartyObjectList() const;
    std::vector<std::string> GetMasterIdList() const;
    /// Each enemy hero of all waves once, in wave and slot order.
    std::vector<const CharacterObject*> GetAllUniqueEnemyObjectList() const;
    /// How many slots of all waves hold each enemy hero.
    std::map<const CharacterObject*, int> GetAllUniqueEnemyObjectWithCount() const;
    /// Per enemy hero, its slot of the highest tier; the first one of equal tiers.
    std::map<const CharacterObject*, const PartySlotCharacter*> GetAllUniqueEnemySaveableData() const;
    /// The hero in slot `BossIdx` of wave `BossWaveIdx`; nullptr when either is out of range.
    const CharacterObject* GetBossCharacter() const;
    engine::assets::PictureKey GetBossPortrait() const;
    /// The attack of the last `limit` enemy units in wave and slot order, summed. Not the
    /// strongest: the list is taken as it comes.
    int GetTopCharacterPowerLevel(int limit) const;
    int PowerLevel() const { return GetTopCharacterPowerLevel(5); }
    /// The highest party life of the waves; 0 without any.
    int GetHealthPoints() const;
    /// 0 outside star counts 0 to 2.
    static float GetXPMultiplier(int totalStars);
    int GetXPReward(int totalStars) const;
    /// The level-select node of the level on `regionData`'s map, or nullptr.
    const NodeLayoutData* GetNodeLayoutData(const RegionData& regionData) const;

    BOOST_DESCRIBE_CLASS(LevelData, (NodeData),
                         (m_GameMode, m_StaminaCost, m_RawXpReward, m_RewardBundleId, m_IsBossLevel, m_BossWaveIdx,
                          m_BossIdx, m_LevelNodeLayoutDataList, m_LevelWaveList, m_EnvironmentIdx),
                         (), ())

private:
    // A dungeon's choice of mode is run-time state of the shared definition.
    mutable std::optional<GameMode> runtimeMode;
};

/// The levels of a feature, in order.
class LevelDataMasterList : public MasterDataList<LevelData> {
public:
    using MasterDataList<LevelData>::IsDataExist;
    using MasterDataList<LevelData>::GetData;
    using MasterDataList<LevelData>::GetDataIndex;

    /// Lookups by the id a level record stores; an id that does not parse matches nothing.
    bool IsDataExist(const LevelSaveData& levelSaveData) const { return GetData(levelSaveData) != nullptr; }
    const LevelData* GetData(const LevelSaveData& levelSaveData) const;
    int GetIndex(const LevelSaveData& levelSaveData) const;
    /// The last level for which `isCompleted` holds, moved by `offset` and kept in the list; the
    /// first level when none is completed; nullptr for an empty list.
    const LevelData* GetCurrentData(int offset, const std::function<bool(const LevelData&)>& isCompleted) const;

    BOOST_DESCRIBE_CLASS(LevelDataMasterList, (MasterDataList<LevelData>), (), (), ())
};
