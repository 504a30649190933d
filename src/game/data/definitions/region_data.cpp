#include "game/data/definitions/region_data.h"

#include "game/data/save/campaign_data.h"
#include "game/data/save/level_save_data.h"
#include "game/data/save/region_save_data.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace {

template <class T> int IndexOf(const std::vector<engine::assets::DefinitionRef<T>>& list, const T* item)
{
    if (!item)
        return -1;
    const auto it = std::ranges::find_if(list, [&](const auto& ref) { return ref.Get() == item; });
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

/// The last entry from the back that `isCompleted` accepts, moved by `offset` into the list; the
/// first entry when none is (or the entry moved to is missing).
template <class T>
const T* Current(const std::vector<const T*>& list, int offset, const std::function<bool(const T&)>& isCompleted)
{
    if (list.empty())
        return nullptr;
    const long long count = static_cast<long long>(list.size());
    for (long long i = count - 1; i >= 0; --i) {
        const T* entry = list[static_cast<std::size_t>(i)];
        if (entry && isCompleted(*entry)) {
            const long long at = std::clamp(i + offset, 0LL, count - 1);
            if (const T* moved = list[static_cast<std::size_t>(at)])
                return moved;
            break;
        }
    }
    return list.front();
}

} // namespace

std::vector<const LevelData*> RegionData::LevelDataList() const
{
    std::vector<const LevelData*> levels;
    for (const auto& ref : m_LevelDataList)
        levels.push_back(ref.Get());
    return levels;
}

const LevelData* RegionData::At(int index) const
{
    if (index < 0 || index >= LevelDataCount())
        return nullptr;
    return m_LevelDataList[static_cast<std::size_t>(index)].Get();
}

bool RegionData::IsLevelDataExist(const LevelSaveData& levelSaveData) const
{
    const auto id = levelSaveData.LevelID();
    return id && IsLevelDataExist(*id);
}

int RegionData::GetLevelIndex(std::uint16_t levelId) const
{
    const auto it = std::ranges::find_if(m_LevelDataList, [&](const auto& ref) { return ref && ref->Id == levelId; });
    return it == m_LevelDataList.end() ? -1 : static_cast<int>(it - m_LevelDataList.begin());
}

int RegionData::GetLevelIndex(const LevelData* levelData) const
{
    return IndexOf(m_LevelDataList, levelData);
}

const LevelData* RegionData::GetLastLevelData(const LevelData* levelData) const
{
    const int i = GetLevelIndex(levelData);
    if (i < 0)
        return nullptr;
    return At(i > 0 ? i - 1 : i);
}

const LevelData* RegionData::GetNextLevelData(const LevelData* levelData) const
{
    const int i = GetLevelIndex(levelData);
    if (i < 0)
        return GetFirstLevelData();
    return At(i + 1 < LevelDataCount() ? i + 1 : i);
}

bool RegionData::IsFirstLevelData(const LevelData* levelData) const
{
    const LevelData* first = GetFirstLevelData();
    return levelData && first && first->Id == levelData->Id;
}

bool RegionData::IsLastLevelData(const LevelData* levelData) const
{
    const LevelData* last = GetLastLevelData();
    return levelData && last && last->Id == levelData->Id;
}

const LevelData* RegionData::GetCurrentLevelData(int offset,
                                                 const std::function<bool(const LevelData&)>& isCompleted) const
{
    return Current(LevelDataList(), offset, isCompleted);
}

const LevelData* RegionData::GetCurrentLevelData(int offset, const CampaignData& campaign) const
{
    return GetCurrentLevelData(offset, [&](const LevelData& level) {
        const auto record = campaign.GetLevelSaveData(level.Id);
        return record && record->IsLevelComplete();
    });
}

const NodeLayoutData* RegionData::GetNodeLayoutData() const
{
    return m_NodeLayoutDataList.empty() ? nullptr : m_NodeLayoutDataList.front().Get();
}

bool RegionData::IsCompleted(const CampaignData& campaign) const
{
    const auto record = campaign.GetRegionSaveData(Id);
    return record && record->IsRegionComplete();
}

std::string RegionData::EnvironmentReferenceName(int envIdx) const
{
    if (envIdx < 0)
        return {};
    std::string region = MasterId();
    std::erase_if(region, [](unsigned char c) { return std::isspace(c) != 0; });
    char preset[16];
    std::snprintf(preset, sizeof preset, "%02d", envIdx + 1);
    return "EnvironmentPrefab_" + region + "_Preset" + preset;
}

const RegionData* RegionDataMasterList::GetData(const RegionSaveData& regionSaveData) const
{
    const auto id = regionSaveData.RegionID();
    return id ? GetData(*id) : nullptr;
}

const RegionData* RegionDataMasterList::GetData(const LevelData* levelData) const
{
    const int i = GetDataIndex(levelData);
    return i < 0 ? nullptr : DataList()[static_cast<std::size_t>(i)];
}

const RegionData* RegionDataMasterList::GetData(const LevelSaveData& levelSaveData) const
{
    const auto id = levelSaveData.LevelID();
    if (!id)
        return nullptr;
    const auto it = std::ranges::find_if(DataList(), [&](const RegionData* r) { return r->IsLevelDataExist(*id); });
    return it == DataList().end() ? nullptr : *it;
}

int RegionDataMasterList::GetDataIndex(const LevelData* levelData) const
{
    const auto it =
        std::ranges::find_if(DataList(), [&](const RegionData* r) { return r->IsLevelDataExist(levelData); });
    return it == DataList().end() ? -1 : static_cast<int>(it - DataList().begin());
}

const RegionData* RegionDataMasterList::GetCurrentData(int offset,
                                                       const std::function<bool(const RegionData&)>& isCompleted) const
{
    return Current(DataList(), offset, isCompleted);
}

const RegionData* RegionDataMasterList::GetCurrentData(int offset, const CampaignData& campaign) const
{
    return GetCurrentData(offset, [&](const RegionData& region) { return region.IsCompleted(campaign); });
}

int ChapterData::IndexOfWaveSet(const LevelData* levelData) const
{
    return IndexOf(m_LevelDataList, levelData);
}

const ChapterData* ChapterDataMasterList::GetByID(std::uint16_t id) const
{
    const auto it = std::ranges::find_if(m_ChapterDataList, [&](const auto& ref) { return ref && ref->Id() == id; });
    return it == m_ChapterDataList.end() ? nullptr : it->Get();
}

const ChapterData* ChapterDataMasterList::GetByIndex(int index) const
{
    if (index < 0 || index >= ChapterDataCount())
        return nullptr;
    return m_ChapterDataList[static_cast<std::size_t>(index)].Get();
}

int ChapterDataMasterList::GetIndexOf(const ChapterData* data) const
{
    return IndexOf(m_ChapterDataList, data);
}

void ChapterDataMasterList::Initialize(const std::vector<const RegionData*>& regions) const
{
    m_ChapterDataMap.clear();
    for (const RegionData* region : regions) {
        if (!region)
            continue;
        std::string key = region->MasterId();
        std::ranges::replace_if(
            key, [](unsigned char c) { return std::isspace(c) != 0; }, '_');
        m_ChapterDataMap[key];
    }
    for (const auto& ref : m_ChapterDataList) {
        if (!ref)
            continue;
        const std::string& name = ref->MasterId();
        const auto it = m_ChapterDataMap.find(name.substr(0, name.find('.')));
        if (it != m_ChapterDataMap.end())
            it->second.push_back(ref.Get());
    }
}
