/*
 * Answers questions about campaign progress from the list of region records and converts that list
 * to JSON and back. A region's position in the list matters: progress is reported as an index, and
 * each JSON entry is numbered by it. Loading fills the region records already present and creates
 * none, so the list has to be set up first.
 */
#include "game/data/save/campaign_data.h"

#include "game/data/save/record_json.h"

int CampaignData::HighestRegionIndex() const
{
    int highest = 0;
    for (int i = 0; i < RegionSaveDataCount(); ++i) {
        const auto& region = regionSaveDataList[static_cast<std::size_t>(i)];
        // The last complete region wins, even behind an incomplete one: complete, incomplete,
        // complete gives 2. With none complete the result is 0, as when only the first is.
        if (region && region->IsRegionValid() && region->IsRegionComplete())
            highest = i;
    }
    return highest;
}

std::shared_ptr<RegionSaveData> CampaignData::HighestRegionSaveData() const
{
    // An empty list also gives index 0, which must not be used to read it.
    return regionSaveDataList.empty() ? nullptr : regionSaveDataList[static_cast<std::size_t>(HighestRegionIndex())];
}

int CampaignData::HighestLevelIndex() const
{
    auto region = HighestRegionSaveData();
    return region ? region->HighestLevelIndex() : 0;
}

std::shared_ptr<LevelSaveData> CampaignData::HighestLevelSaveData() const
{
    auto region = HighestRegionSaveData();
    return region ? region->HighestLevelSaveData() : nullptr;
}

std::shared_ptr<RegionSaveData> CampaignData::GetRegionSaveData(std::uint16_t regionId) const
{
    for (const auto& region : regionSaveDataList)
        if (region && region->RegionID() == regionId)
            return region;
    return nullptr;
}

std::shared_ptr<RegionSaveData> CampaignData::GetRegionSaveData(std::string_view regionName) const
{
    for (const auto& region : regionSaveDataList)
        if (region && region->regionName == regionName)
            return region;
    return nullptr;
}

std::shared_ptr<RegionSaveData> CampaignData::GetRegionSaveDataOfLevel(std::uint16_t levelId) const
{
    for (const auto& region : regionSaveDataList)
        if (region && region->IsLevelDataExist(levelId))
            return region;
    return nullptr;
}

std::shared_ptr<LevelSaveData> CampaignData::GetLevelSaveData(std::uint16_t levelId) const
{
    // The region is found first, then asked for its level; the first region that holds the id
    // answers.
    auto region = GetRegionSaveDataOfLevel(levelId);
    return region ? region->GetLevelSaveData(levelId) : nullptr;
}

boost::json::object CampaignData::ToJSON() const
{
    boost::json::object node;
    // Both "highest" entries are worked out when writing and not read back; after a load they
    // follow from the regions.
    node[HIGHEST_REGION_CLEARED_ID] = HighestRegionIndex();
    node[HIGHEST_LEVEL_CLEARED_ID] = HighestLevelIndex();
    // A null record still gets an empty object, so every position has its entry.
    for (std::size_t i = 0; i < regionSaveDataList.size(); ++i)
        node[RecordJson::Key(REGION_DATA_ID, "_", i)] =
            regionSaveDataList[i] ? regionSaveDataList[i]->ToJSON() : boost::json::object();
    return node;
}

void CampaignData::InitFromJSON(std::string_view jsonString)
{
    auto node = RecordJson::ParseObject(jsonString);
    // The "highest" entries count towards the entries, so every region entry written is reached.
    for (std::size_t i = 0; i < node.size() && i < regionSaveDataList.size(); ++i) {
        auto key = RecordJson::Key(REGION_DATA_ID, "_", i);
        // A region the text doesn't mention keeps its present values.
        if (regionSaveDataList[i] && node.contains(key))
            regionSaveDataList[i]->InitFromJSON(RecordJson::NodeText(node, key));
    }
}
