#pragma once

#include "engine/assets/data_asset.h"
#include "game/data/definitions/board_layout.h"
#include "game/data/definitions/drop_table.h"
#include "game/data/definitions/level_star_requirement.h"
#include "game/data/definitions/master_data_list.h"
#include "game/data/definitions/node_data.h"
#include "game/data/definitions/party_object.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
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

/// One enemy wave: its party and what it can drop.
struct LevelWave {
    engine::assets::DefinitionRef<PartyObject> m_Party;
    engine::assets::DefinitionRef<::DropTable> m_DropTable;

    const PartyObject* Party() const { return m_Party.Get(); }
    void SetParty(engine::assets::DefinitionRef<PartyObject> value) { m_Party = std::move(value); }
    /// nullptr for a wave that drops nothing.
    const ::DropTable* DropTable() const { return m_DropTable.Get(); }
    void SetDropTable(engine::assets::DefinitionRef<::DropTable> value) { m_DropTable = std::move(value); }
    /// The party's master ids; empty without a party.
    std::vector<std::string> GetMasterIdList() const;

    BOOST_DESCRIBE_CLASS(LevelWave, (), (m_Party, m_DropTable), (), ())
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
    /// The board's tile weights and its saved layout; the board loader takes both.
    engine::assets::DefinitionRef<HalvernCore::Match::TileBag> m_TileBag;
    engine::assets::DefinitionRef<HalvernCore::Match::MatchGridEditorSavedLevelData> m_MatchGridSavedLevelData;
    /// The tutorial and the scripted sequences played before, during and after the battle. The
    /// level only holds them; their players read them.
    engine::assets::DefinitionRef<engine::assets::DataAsset> m_TutorialData;
    engine::assets::DefinitionRef<engine::assets::DataAsset> m_PreGameCutsceneSequence;
    engine::assets::DefinitionRef<engine::assets::DataAsset> m_MidGameCutsceneSequence;
    engine::assets::DefinitionRef<engine::assets::DataAsset> m_PostGameCutsceneSequence;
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
    void SetStaminaCost(int value) { m_StaminaCost = value; }
    int RawXpReward() const { return m_RawXpReward; }
    void SetRawXpReward(int value) { m_RawXpReward = value; }
    const std::string& RewardBundleID() const { return m_RewardBundleId; }
    void SetRewardBundleID(std::string value) { m_RewardBundleId = std::move(value); }
    bool IsBossLevel() const { return m_IsBossLevel; }
    void SetIsBossLevel(bool value) { m_IsBossLevel = value; }
    int BossWaveIdx() const { return m_BossWaveIdx; }
    void SetBossWaveIdx(int value) { m_BossWaveIdx = value; }
    int BossIdx() const { return m_BossIdx; }
    void SetBossIdx(int value) { m_BossIdx = value; }
    const HalvernCore::Match::TileBag* TileBag() const { return m_TileBag.Get(); }
    void SetTileBag(engine::assets::DefinitionRef<HalvernCore::Match::TileBag> value) { m_TileBag = std::move(value); }
    const HalvernCore::Match::MatchGridEditorSavedLevelData* MatchGridSavedLevelData() const
    {
        return m_MatchGridSavedLevelData.Get();
    }
    void
    SetMatchGridSavedLevelData(engine::assets::DefinitionRef<HalvernCore::Match::MatchGridEditorSavedLevelData> value)
    {
        m_MatchGridSavedLevelData = std::move(value);
    }
    const engine::assets::DataAsset* TutorialData() const { return m_TutorialData.Get(); }
    void SetTutorialData(engine::assets::DefinitionRef<engine::assets::DataAsset> value)
    {
        m_TutorialData = std::move(value);
    }
    const engine::assets::DataAsset* PreGameCutsceneSequence() const { return m_PreGameCutsceneSequence.Get(); }
    void SetPreGameCutsceneSequence(engine::assets::DefinitionRef<engine::assets::DataAsset> value)
    {
        m_PreGameCutsceneSequence = std::move(value);
    }
    const engine::assets::DataAsset* MidGameCutsceneSequence() const { return m_MidGameCutsceneSequence.Get(); }
    void SetMidGameCutsceneSequence(engine::assets::DefinitionRef<engine::assets::DataAsset> value)
    {
        m_MidGameCutsceneSequence = std::move(value);
    }
    const engine::assets::DataAsset* PostGameCutsceneSequence() const { return m_PostGameCutsceneSequence.Get(); }
    void SetPostGameCutsceneSequence(engine::assets::DefinitionRef<engine::assets::DataAsset> value)
    {
        m_PostGameCutsceneSequence = std::move(value);
    }
    /// The star rule, which every level shares.
    const ::LevelStarRequirement& LevelStarRequirement() const { return m_LevelStarRequirement; }
    const std::vector<LevelNodeLayoutData>& LevelNodeLayoutDataList() const { return m_LevelNodeLayoutDataList; }
    void SetLevelNodeLayoutDataList(std::vector<LevelNodeLayoutData> value)
    {
        m_LevelNodeLayoutDataList = std::move(value);
    }
    const std::vector<LevelWave>& LevelWaveList() const { return m_LevelWaveList; }
    /// The arena puts the opponent's party into the first wave of its level before it starts.
    void SetLevelWaveList(std::vector<LevelWave> value) { m_LevelWaveList = std::move(value); }
    int EnvironmentIdx() const { return m_EnvironmentIdx; }
    void SetEnvironmentIdx(int value) { m_EnvironmentIdx = value; }

    std::vector<const PartyObject*> GetPartyObjectList() const;
    /// Each wave's drop table in wave order; nullptr for a wave without one.
    std::vector<const ::DropTable*> GetDropTableList() const;
    std::vector<std::string> GetMasterIdList() const;
    /// Each enemy hero of all waves once, in wave and slot order.
    std::vector<const CharacterObject*> GetAllUniqueEnemyObjectList() const;
    /// How many slots of all waves hold each enemy hero, in order of first appearance.
    std::vector<std::pair<const CharacterObject*, int>> GetAllUniqueEnemyObjectWithCount() const;
    /// Per enemy hero, in order of first appearance, its slot of the highest tier; the first one
    /// of equal tiers. The level-select enemy panel shows one card per entry.
    std::vector<std::pair<const CharacterObject*, const PartySlotCharacter*>> GetAllUniqueEnemySaveableData() const;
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
                          m_BossIdx, m_TileBag, m_MatchGridSavedLevelData, m_TutorialData, m_PreGameCutsceneSequence,
                          m_MidGameCutsceneSequence, m_PostGameCutsceneSequence, m_LevelNodeLayoutDataList,
                          m_LevelWaveList, m_EnvironmentIdx),
                         (), ())

private:
    ::LevelStarRequirement m_LevelStarRequirement;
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
