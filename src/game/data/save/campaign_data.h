#pragma once

#include "game/data/save/region_save_data.h"

/// The player's campaign progress: one region record per campaign region in world order. The shape
/// comes from the starting account; stored text only updates the existing records by position, and
/// entries for regions the account does not have are ignored.
class CampaignData : public JSONableData {
public:
    static constexpr const char* REGION_DATA_ID = "regionDataKey";
    static constexpr const char* HIGHEST_REGION_CLEARED_ID = "highestRegionClearedKey";
    static constexpr const char* HIGHEST_LEVEL_CLEARED_ID = "highestLevelClearedKey";

    std::vector<std::shared_ptr<RegionSaveData>> regionSaveDataList;

    int RegionSaveDataCount() const { return static_cast<int>(regionSaveDataList.size()); }
    /// Index of the last valid and complete region record; 0 when there is none.
    int HighestRegionIndex() const;
    std::shared_ptr<RegionSaveData> HighestRegionSaveData() const;
    int HighestLevelIndex() const;
    std::shared_ptr<LevelSaveData> HighestLevelSaveData() const;

    bool IsRegionDataExist(std::uint16_t regionId) const { return GetRegionSaveData(regionId) != nullptr; }
    std::shared_ptr<RegionSaveData> GetRegionSaveData(std::uint16_t regionId) const;
    std::shared_ptr<RegionSaveData> GetRegionSaveData(std::string_view regionName) const;
    /// The first region record that holds a record of the level.
    std::shared_ptr<RegionSaveData> GetRegionSaveDataOfLevel(std::uint16_t levelId) const;
    std::shared_ptr<LevelSaveData> GetLevelSaveData(std::uint16_t levelId) const;

    boost::json::object ToJSON() const override;
    void InitFromJSON(std::string_view jsonString) override;
};
