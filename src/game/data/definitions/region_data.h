#pragma once

#include "game/data/definitions/battle_environment_data.h"
#include "game/data/definitions/level_data.h"
#include "game/data/definitions/master_data_list.h"
#include "game/data/definitions/node_data.h"

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace engine {
class Trackable;
}
class CampaignData;
class LevelSaveData;
class RegionSaveData;

/// A campaign region: its levels in play order and what the world map needs to show it.
///
/// Level lookups by id match `BaseData::Id`; lookups by level match the very definition.
///
/// The battle environments of its levels are downloadable: `m_EnvironmentMapRefs` names them, and
/// the load and release operations keep `EnvironmentMaps` to those that are loaded. A load that
/// does not succeed is logged and never calls its `onFinish`.
class RegionData : public NodeData {
public:
    using OnFinish = std::function<void()>;
    using ReferenceList = std::span<const engine::assets::AssetReference* const>;

    /// The master id of a region's environment: {0} the region's master id without blanks, {1}
    /// the preset number (environment index + 1) with at least two digits.
    static constexpr const char* ENVIRONMENT_REFERENCE_FORMAT = "EnvironmentPrefab_{0}_Preset{1}";

    bool m_IsActive = false;
    std::vector<engine::assets::DefinitionRef<LevelData>> m_LevelDataList;
    MapBounds m_RegionBounds;
    engine::assets::PictureKey m_RegionWorldMapSprite;
    MapBounds m_LinearWorldMapBounds;
    std::vector<MapVector3> m_CameraPaths;
    std::vector<MapVector3> m_SplinePoints;
    std::vector<MapVector3> m_SplinePoints2D;
    /// The region's battle environments, each named in the ENVIRONMENT_REFERENCE_FORMAT form.
    std::vector<engine::assets::DefinitionRef<BattleEnvironmentData>> m_EnvironmentMapRefs;

    bool IsActive() const { return m_IsActive; }
    void SetIsActive(bool value) { m_IsActive = value; }
    /// The bounds on the linear world map, which the world map places the region by.
    const MapBounds& RegionBounds() const { return m_LinearWorldMapBounds; }
    void SetRegionBounds(MapBounds value) { m_LinearWorldMapBounds = value; }
    const engine::assets::PictureKey& RegionWorldMapSprite() const { return m_RegionWorldMapSprite; }
    void SetRegionWorldMapSprite(engine::assets::PictureKey value) { m_RegionWorldMapSprite = std::move(value); }
    const std::vector<MapVector3>& CameraPaths() const { return m_CameraPaths; }
    void SetCameraPaths(std::vector<MapVector3> value) { m_CameraPaths = std::move(value); }
    const std::vector<MapVector3>& SplinePoints() const { return m_SplinePoints; }
    void SetSplinePoints(std::vector<MapVector3> value) { m_SplinePoints = std::move(value); }
    const std::vector<MapVector3>& SplinePoints2D() const { return m_SplinePoints2D; }
    void SetSplinePoints2D(std::vector<MapVector3> value) { m_SplinePoints2D = std::move(value); }
    int LevelDataCount() const { return static_cast<int>(m_LevelDataList.size()); }
    std::vector<const LevelData*> LevelDataList() const;

    bool IsLevelDataExist(std::uint16_t levelId) const { return GetLevelIndex(levelId) >= 0; }
    bool IsLevelDataExist(const LevelData* levelData) const { return GetLevelIndex(levelData) >= 0; }
    /// Matches nothing when the record's id text is not a 16-bit decimal number.
    bool IsLevelDataExist(const LevelSaveData& levelSaveData) const;
    const LevelData* GetLevelData(std::uint16_t levelId) const { return At(GetLevelIndex(levelId)); }
    const LevelData* GetLevelData(const LevelData* levelData) const { return At(GetLevelIndex(levelData)); }
    int GetLevelIndex(std::uint16_t levelId) const;
    int GetLevelIndex(const LevelData* levelData) const;

    const LevelData* GetFirstLevelData() const { return At(0); }
    const LevelData* GetLastLevelData() const { return At(LevelDataCount() - 1); }
    /// The level before `levelData`; the first level is its own previous; nullptr for a level
    /// that is not in the region.
    const LevelData* GetLastLevelData(const LevelData* levelData) const;
    /// The level after `levelData`; the last level is its own next; the first level for a level
    /// that is not in the region.
    const LevelData* GetNextLevelData(const LevelData* levelData) const;
    bool IsFirstLevelData(const LevelData* levelData) const;
    bool IsLastLevelData(const LevelData* levelData) const;
    /// The last level that `isCompleted` accepts, moved by `offset` and kept in the region; the
    /// first level when none is.
    const LevelData* GetCurrentLevelData(int offset, const std::function<bool(const LevelData&)>& isCompleted) const;
    /// The same with the player's campaign record: a level is completed when its record is.
    const LevelData* GetCurrentLevelData(int offset, const CampaignData& campaign) const;
    const NodeLayoutData* GetNodeLayoutData() const;
    /// Whether the player's record of this region is complete; false without a record.
    bool IsCompleted(const CampaignData& campaign) const;

    /// The master id of the battle environment for a level's environment index:
    /// "EnvironmentPrefab_<region master id without blanks>_Preset<index + 1, two digits or more>";
    /// empty for a negative index.
    std::string EnvironmentReferenceName(int envIdx) const;

    /// The loaded environments, in the order they arrived.
    const std::vector<const BattleEnvironmentData*>& EnvironmentMaps() const { return m_EnvironmentMaps; }
    /// The loaded environment of a level's environment index; nullptr for a negative index or
    /// one that is not loaded.
    const BattleEnvironmentData* GetEnvironmentMap(int envIdx) const;
    /// One entry per name: the environment reference with that master id, or nullptr.
    const engine::assets::AssetReference* FindAssetReference(std::string_view assetName) const;
    std::vector<const engine::assets::AssetReference*> FindAssetReferences(std::span<const std::string> names) const;

    /// Loads the environment of environment index `masterIDIdx`. A name the region lacks still
    /// completes. The owner ends the wait with it.
    void LoadAddressableReference(int masterIDIdx, const engine::Trackable* owner, OnFinish onFinish) const;
    void LoadAddressableReference(std::string_view masterID, const engine::Trackable* owner, OnFinish onFinish) const;
    void LoadAddressableReferences(std::span<const std::string> masterIDs, const engine::Trackable* owner,
                                   OnFinish onFinish) const;
    /// Without references `onFinish` runs at once.
    void LoadAddressableReferences(ReferenceList references, const engine::Trackable* owner, OnFinish onFinish) const;
    void LoadAllAddressableReferences(const engine::Trackable* owner, OnFinish onFinish) const;
    void LoadAllAddressableReferencesExcept(std::span<const std::string> masterIDs, const engine::Trackable* owner,
                                            OnFinish onFinish) const;

    void UnloadAdressableReference(std::string_view masterID) const;
    void UnloadAddressableReferences(std::span<const std::string> masterIDs) const;
    void UnloadAdressableReferences(ReferenceList references) const;
    /// The battle's environment manager releases everything when it goes.
    void UnloadAllAddressableReferences() const;
    void UnloadAllAddressableReferencesExcept(std::span<const std::string> masterIDs) const;

    BOOST_DESCRIBE_CLASS(RegionData, (NodeData),
                         (m_IsActive, m_LevelDataList, m_RegionBounds, m_RegionWorldMapSprite, m_LinearWorldMapBounds,
                          m_CameraPaths, m_SplinePoints, m_SplinePoints2D, m_EnvironmentMapRefs),
                         (), ())

private:
    const LevelData* At(int index) const;
    const std::vector<engine::assets::AssetReference>& References() const;
    std::vector<const engine::assets::AssetReference*> AllReferencesExcept(std::span<const std::string> ids) const;
    /// Adds every loaded environment of the region that the list lacks.
    void AppendLoaded() const;

    // What is loaded is run-time state of a resident definition.
    mutable std::vector<const BattleEnvironmentData*> m_EnvironmentMaps;
    mutable std::vector<engine::assets::AssetReference> references;
};

/// The campaign's regions in campaign order.
class RegionDataMasterList : public MasterDataList<RegionData> {
public:
    using MasterDataList<RegionData>::IsDataExist;
    using MasterDataList<RegionData>::GetData;
    using MasterDataList<RegionData>::GetDataIndex;

    /// Lookups by the ids that save records store; an id that does not parse matches nothing.
    bool IsDataExist(const RegionSaveData& regionSaveData) const { return GetData(regionSaveData) != nullptr; }
    const RegionData* GetData(const RegionSaveData& regionSaveData) const;
    /// The first region whose level list holds that very level.
    const RegionData* GetData(const LevelData* levelData) const;
    /// The first region holding a level with the record's level id.
    const RegionData* GetData(const LevelSaveData& levelSaveData) const;
    int GetDataIndex(const LevelData* levelData) const;
    /// The last region that `isCompleted` accepts, moved by `offset` and kept in the list; the first
    /// region when none is; nullptr for an empty list.
    const RegionData* GetCurrentData(int offset, const std::function<bool(const RegionData&)>& isCompleted) const;
    const RegionData* GetCurrentData(int offset, const CampaignData& campaign) const;

    BOOST_DESCRIBE_CLASS(RegionDataMasterList, (MasterDataList<RegionData>), (), (), ())
};

/// A group of levels for the chapter screens.
class ChapterData : public engine::assets::DataAsset {
public:
    std::uint16_t m_Id = 0;
    std::string m_ChapterTitle = "Chapter 1";
    /// Shown as the chapter number.
    std::string m_ChapterSubtitle = "Chapter 1";
    std::string m_ChapterDescription = "This chapter is amazing.";
    /// Its display text names the active level.
    engine::assets::DefinitionRef<NodeLayoutData> m_ChapterLayoutData;
    std::vector<engine::assets::DefinitionRef<LevelData>> m_LevelDataList;

    std::uint16_t Id() const { return m_Id; }
    const std::string& ChapterTitle() const { return m_ChapterTitle; }
    const std::string& ChapterSubtitle() const { return m_ChapterSubtitle; }
    const std::string& ChapterDescription() const { return m_ChapterDescription; }
    const NodeLayoutData* ChapterLayoutData() const { return m_ChapterLayoutData.Get(); }
    const std::vector<engine::assets::DefinitionRef<LevelData>>& LevelDataList() const { return m_LevelDataList; }
    void SetLevelDataList(std::vector<engine::assets::DefinitionRef<LevelData>> value)
    {
        m_LevelDataList = std::move(value);
    }
    /// The index of that very level in the chapter, or -1.
    int IndexOfWaveSet(const LevelData* levelData) const;

    BOOST_DESCRIBE_CLASS(ChapterData, (engine::assets::DataAsset),
                         (m_Id, m_ChapterTitle, m_ChapterSubtitle, m_ChapterDescription, m_ChapterLayoutData,
                          m_LevelDataList),
                         (), ())
};

/// Every chapter, and their grouping by region.
class ChapterDataMasterList : public engine::assets::DataAsset {
public:
    std::vector<engine::assets::DefinitionRef<ChapterData>> m_ChapterDataList;

    int ChapterDataCount() const { return static_cast<int>(m_ChapterDataList.size()); }
    const ChapterData* GetByID(std::uint16_t id) const;
    /// nullptr outside the list.
    const ChapterData* GetByIndex(int index) const;
    int GetIndexOf(const ChapterData* data) const;

    /// Groups the chapters by region: each region's key is its master id with blanks as "_", and a
    /// chapter joins the key equal to its master id up to the first "."; others join nothing.
    void Initialize(const std::vector<const RegionData*>& regions) const;
    const std::map<std::string, std::vector<const ChapterData*>>& ChapterDataMap() const { return m_ChapterDataMap; }

    BOOST_DESCRIBE_CLASS(ChapterDataMasterList, (engine::assets::DataAsset), (m_ChapterDataList), (), ())

private:
    mutable std::map<std::string, std::vector<const ChapterData*>> m_ChapterDataMap;
};
