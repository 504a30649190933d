#pragma once

#include "engine/scene/statics.h"
#include "game/data/save/level_save_data.h"

#include <functional>
#include <memory>
#include <vector>

/// The player's progress through one campaign region: one level record per level, in level order.
/// The shape comes from the starting account; stored text only updates it by position.
class RegionSaveData : public JSONableData {
public:
    static constexpr const char* REGION_ID = "regionIDKey";
    static constexpr const char* REGION_NAME_ID = "regionNameKey";
    static constexpr const char* REGION_LIST_ID = "levelListKey";
    static constexpr const char* REGION_MAX_STARS_ID = "maxStarsAcquiredKey";
    static constexpr const char* REGION_COMPLETE_MASTERY_ID = "regionMasterRewardClaimedKey";

    /// The level ids of the region definition with a region id, or nullptr when there is none.
    /// The game data hub provides it from its region list.
    using RegionLevelIds = std::function<const std::vector<std::uint16_t>*(std::uint16_t regionId)>;
    static engine::Static<RegionLevelIds> regionLevelIds;

    std::string regionName;
    /// The region definition's id in decimal.
    std::string regionID;
    /// The star total as last read; kept, never used (MaxStarsAcquired recomputes it).
    int maxStarsAcquired = 0;
    bool isRegionMasteryRewardClaimed = false;
    std::vector<std::shared_ptr<LevelSaveData>> levelSaveDataList;

    std::optional<std::uint16_t> RegionID() const { return ParseStoredId(regionID); }
    int LevelSaveDataCount() const { return static_cast<int>(levelSaveDataList.size()); }
    bool IsRegionValid() const { return !levelSaveDataList.empty(); }
    /// Index of the last cleared level record; 0 when none is cleared.
    int HighestLevelIndex() const;
    std::shared_ptr<LevelSaveData> HighestLevelSaveData() const;
    /// Whether the last level record is cleared; a region with one level (or none) always is.
    bool IsRegionComplete() const { return HighestLevelIndex() >= LevelSaveDataCount() - 1; }
    /// Stars of the cleared level records whose level is in the region definition.
    int MaxStarsAcquired() const;
    bool IsLevelDataExist(std::uint16_t levelId) const { return GetLevelSaveData(levelId) != nullptr; }
    std::shared_ptr<LevelSaveData> GetLevelSaveData(std::uint16_t levelId) const;

    boost::json::object ToJSON() const override;
    void InitFromJSON(std::string_view jsonString) override;
};
