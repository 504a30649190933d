/*
 * Answers progress questions about one region from its level records and converts the region to
 * and from JSON. Lookups walk levelSaveDataList, skip null slots and cache nothing; star totals
 * also need the regionLevelIds callback. Loading only fills records already in the list, so the
 * list must have its shape before InitFromJSON runs.
 */
#include "game/data/save/region_save_data.h"

#include "game/data/definitions/level_star_requirement.h"
#include "game/data/save/record_json.h"

#include <algorithm>
#include <spdlog/spdlog.h>

engine::Static<RegionSaveData::RegionLevelIds> RegionSaveData::regionLevelIds;

int RegionSaveData::HighestLevelIndex() const
{
    int highest = 0;
    // A gap does not stop the scan: with records 0 and 2 cleared out of four, the result is 2.
    for (int i = 0; i < LevelSaveDataCount(); ++i)
        if (levelSaveDataList[static_cast<std::size_t>(i)] &&
            levelSaveDataList[static_cast<std::size_t>(i)]->IsLevelComplete())
            highest = i;
    return highest;
}

std::shared_ptr<LevelSaveData> RegionSaveData::HighestLevelSaveData() const
{
    return levelSaveDataList.empty() ? nullptr : levelSaveDataList[static_cast<std::size_t>(HighestLevelIndex())];
}

int RegionSaveData::MaxStarsAcquired() const
{
    const std::vector<std::uint16_t>* levelIds = nullptr;
    auto regionId = RegionID();
    // Without a region id or a callback, levelIds stays null, and each cleared level below is
    // logged and adds no stars.
    if (regionId && *regionLevelIds)
        levelIds = (*regionLevelIds)(*regionId);
    int stars = 0;
    for (const auto& level : levelSaveDataList) {
        if (!level || !level->IsLevelComplete())
            continue;
        auto levelId = level->LevelID();
        if (levelIds && levelId && std::ranges::find(*levelIds, *levelId) != levelIds->end()) {
            stars += LevelStarRequirement::GetStarCount(level->lowestTurnCount);
        } else {
            spdlog::warn("Level {}:[{}] does not exist in region {}:[{}]", level->levelName, level->levelID, regionName,
                         regionID);
        }
    }
    return stars;
}

std::shared_ptr<LevelSaveData> RegionSaveData::GetLevelSaveData(std::uint16_t levelId) const
{
    // A record with an empty LevelID() equals no levelId; among duplicates the first wins.
    for (const auto& level : levelSaveDataList)
        if (level && level->LevelID() == levelId)
            return level;
    return nullptr;
}

boost::json::object RegionSaveData::ToJSON() const
{
    boost::json::object node;
    node[REGION_ID] = regionID;
    node[REGION_NAME_ID] = regionName;
    // The total is recomputed here; the maxStarsAcquired field is not written.
    node[REGION_MAX_STARS_ID] = MaxStarsAcquired();
    node[REGION_COMPLETE_MASTERY_ID] = isRegionMasteryRewardClaimed;
    for (std::size_t i = 0; i < levelSaveDataList.size(); ++i)
        node[RecordJson::Key(REGION_LIST_ID, "_", i)] =
            levelSaveDataList[i] ? levelSaveDataList[i]->ToJSON() : boost::json::object();
    return node;
}

void RegionSaveData::InitFromJSON(std::string_view jsonString)
{
    auto node = RecordJson::ParseObject(jsonString);
    regionID = RecordJson::ConvertText(node, REGION_ID).value_or(std::string());
    regionName = RecordJson::ConvertText(node, REGION_NAME_ID).value_or(std::string());
    maxStarsAcquired = RecordJson::Int(node, REGION_MAX_STARS_ID);
    isRegionMasteryRewardClaimed = RecordJson::Bool(node, REGION_COMPLETE_MASTERY_ID);
    // With two records in the list, a stored levelListKey_2 is ignored; a missing key hands the
    // record the text "null".
    for (std::size_t i = 0; i < levelSaveDataList.size(); ++i)
        if (levelSaveDataList[i])
            levelSaveDataList[i]->InitFromJSON(RecordJson::NodeText(node, RecordJson::Key(REGION_LIST_ID, "_", i)));
}
