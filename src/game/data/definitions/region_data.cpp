/*
 * Answers questions about ordered definition lists (which level, region or chapter sits where, and
 * where the player stands) and tracks which battle environments of a region are in memory. Lookups
 * scan the lists from the front, and the "current" ones scan from the back for the latest
 * completed entry. Environment calls turn an index or a name into pointers into the cached list
 * from References(), then load or release through those pointers. After a successful load or a
 * release, AppendLoaded brings m_EnvironmentMaps into step, which is where GetEnvironmentMap
 * looks. The chapter map stays empty until Initialize is given the regions.
 */
#include "game/data/definitions/region_data.h"

#include "game/data/save/campaign_data.h"
#include "game/data/save/level_save_data.h"
#include "game/data/save/region_save_data.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <spdlog/spdlog.h>

namespace {

// Compares addresses, so a separate definition with equal contents is not found. With duplicates
// the first position wins.
template <class T> int IndexOf(const std::vector<engine::assets::DefinitionRef<T>>& list, const T* item)
{
    // Without this check a null item would match the first entry whose Get() is null and return
    // its index.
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
    // A signed count lets the loop run down to -1 and lets i + offset go negative before the
    // clamp; with size_t both would wrap around.
    const long long count = static_cast<long long>(list.size());
    // Scanning from the back means gaps do not matter: in a list of five with entries 0 and 3
    // completed, the scan stops at 3 although 1 and 2 are open.
    for (long long i = count - 1; i >= 0; --i) {
        const T* entry = list[static_cast<std::size_t>(i)];
        if (entry && isCompleted(*entry)) {
            // With five entries, a hit at 3 and offset 1 gives 4; a hit at 4 with offset 1 stays
            // at 4, and a hit at 0 with offset -1 stays at 0.
            const long long at = std::clamp(i + offset, 0LL, count - 1);
            if (const T* moved = list[static_cast<std::size_t>(at)])
                return moved;
            // A missing target ends the search instead of trying an earlier completed entry. The
            // front entry returned below may itself be null.
            break;
        }
    }
    return list.front();
}

} // namespace

// Builds a new vector on each call. Unresolved references stay in it as null, so positions agree
// with GetLevelIndex and At.
std::vector<const LevelData*> RegionData::LevelDataList() const
{
    std::vector<const LevelData*> levels;
    for (const auto& ref : m_LevelDataList)
        levels.push_back(ref.Get());
    return levels;
}

// The range check lets callers pass a -1 from GetLevelIndex, or the -1 that LevelDataCount() - 1
// gives for an empty region, and get nullptr back.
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

// Skips references that do not resolve and returns the first match when two levels share an id.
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

// Compares ids, unlike GetLevelIndex(const LevelData*), so another definition with the same Id
// also counts as first. An empty region or a null level gives false.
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

// Adapts the campaign record to the predicate overload. A level without a record counts as not
// completed, so a new player gets the first level.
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

// For master id "Dark Forest", index 0 gives "EnvironmentPrefab_DarkForest_Preset01" and index 99
// gives "EnvironmentPrefab_DarkForest_Preset100".
std::string RegionData::EnvironmentReferenceName(int envIdx) const
{
    if (envIdx < 0)
        return {};
    std::string region = MasterId();
    // The parameter is unsigned char because std::isspace is undefined for negative values, which
    // a plain char can hold for non-ASCII text.
    std::erase_if(region, [](unsigned char c) { return std::isspace(c) != 0; });
    char preset[16];
    std::snprintf(preset, sizeof preset, "%02d", envIdx + 1);
    return "EnvironmentPrefab_" + region + "_Preset" + preset;
}

// Searches what is already loaded and starts no load. The entries can be dereferenced unchecked
// because AppendLoaded adds no null.
const BattleEnvironmentData* RegionData::GetEnvironmentMap(int envIdx) const
{
    if (envIdx < 0)
        return nullptr;
    const std::string name = EnvironmentReferenceName(envIdx);
    spdlog::error("Loading environment .. {}", name);
    const auto it = std::ranges::find_if(m_EnvironmentMaps,
                                         [&](const BattleEnvironmentData* map) { return map->MasterId() == name; });
    return it == m_EnvironmentMaps.end() ? nullptr : *it;
}

// Builds the list on first use and again when its length differs from m_EnvironmentMapRefs. Other
// methods hand out and compare addresses of its elements, so a rebuild invalidates every pointer
// obtained before it.
const std::vector<engine::assets::AssetReference>& RegionData::References() const
{
    if (references.size() != m_EnvironmentMapRefs.size()) {
        references.clear();
        // An unresolved entry still gets a reference, made from its master id. Dropping it would
        // keep the two sizes unequal, and each call would then rebuild the list.
        for (const auto& ref : m_EnvironmentMapRefs)
            references.push_back(ref ? engine::assets::AssetReference::To(*ref.Get())
                                     : engine::assets::AssetReference(ref.MasterId(), ref.MasterId(), {}));
    }
    return references;
}

const engine::assets::AssetReference* RegionData::FindAssetReference(std::string_view assetName) const
{
    return AssetReferenceRPGObjectExtension::FindAssetReference(References(), assetName);
}

std::vector<const engine::assets::AssetReference*>
RegionData::FindAssetReferences(std::span<const std::string> names) const
{
    return AssetReferenceRPGObjectExtension::FindAssetReferences(References(), names);
}

std::vector<const engine::assets::AssetReference*>
RegionData::AllReferencesExcept(std::span<const std::string> ids) const
{
    const auto skipped = FindAssetReferences(ids);
    std::vector<const engine::assets::AssetReference*> rest;
    // Matches by address, which works because the skipped pointers point into this same list. With
    // references A, B, C and ids B and X, skipped holds B and a null for X, and A and C remain.
    for (const auto& reference : References())
        if (std::ranges::find(skipped, &reference) == skipped.end())
            rest.push_back(&reference);
    return rest;
}

// Can run repeatedly: maps already listed are left in place and new ones go to the end. A
// reference with no asset yet yields null from dynamic_cast and is passed over.
void RegionData::AppendLoaded() const
{
    for (const auto& reference : References())
        if (const auto* map = dynamic_cast<const BattleEnvironmentData*>(reference.Asset()))
            if (std::ranges::find(m_EnvironmentMaps, map) == m_EnvironmentMaps.end())
                m_EnvironmentMaps.push_back(map);
}

void RegionData::LoadAddressableReference(int masterIDIdx, const engine::Trackable* owner, OnFinish onFinish) const
{
    LoadAddressableReference(EnvironmentReferenceName(masterIDIdx), owner, std::move(onFinish));
}

void RegionData::LoadAddressableReference(std::string_view masterID, const engine::Trackable* owner,
                                          OnFinish onFinish) const
{
    // The span needs std::string elements, so the view is copied into a local array. The names are
    // resolved to reference pointers before this call returns.
    const std::string names[] = {std::string(masterID)};
    LoadAddressableReferences(std::span<const std::string>(names), owner, std::move(onFinish));
}

void RegionData::LoadAddressableReferences(std::span<const std::string> masterIDs, const engine::Trackable* owner,
                                           OnFinish onFinish) const
{
    LoadAddressableReferences(FindAssetReferences(masterIDs), owner, std::move(onFinish));
}

// The other load overloads end here, so the completion rule is kept in one place.
void RegionData::LoadAddressableReferences(ReferenceList refs, const engine::Trackable* owner, OnFinish onFinish) const
{
    // A definition stays resident for the whole run, so the region outlives every completion.
    AssetReferenceRPGObjectExtension::Load(refs, owner,
                                           [this, onFinish = std::move(onFinish)](engine::assets::LoadStatus status) {
                                               if (status != engine::assets::LoadStatus::Succeeded)
                                                   return;
                                               // Must precede onFinish, so that the callback can
                                               // already find the new environment through
                                               // GetEnvironmentMap. An empty onFinish is allowed.
                                               AppendLoaded();
                                               if (onFinish)
                                                   onFinish();
                                           });
}

void RegionData::LoadAllAddressableReferences(const engine::Trackable* owner, OnFinish onFinish) const
{
    LoadAllAddressableReferencesExcept({}, owner, std::move(onFinish));
}

void RegionData::LoadAllAddressableReferencesExcept(std::span<const std::string> masterIDs,
                                                    const engine::Trackable* owner, OnFinish onFinish) const
{
    LoadAddressableReferences(AllReferencesExcept(masterIDs), owner, std::move(onFinish));
}

void RegionData::UnloadAdressableReference(std::string_view masterID) const
{
    const std::string names[] = {std::string(masterID)};
    UnloadAddressableReferences(std::span<const std::string>(names));
}

void RegionData::UnloadAddressableReferences(std::span<const std::string> masterIDs) const
{
    UnloadAdressableReferences(FindAssetReferences(masterIDs));
}

// The other unload calls end here. The release comes first, then the list is emptied and refilled
// from whatever still reports an asset, so an environment that remains loaded stays listed. The
// refilled list follows the order of References(), not the order of arrival.
void RegionData::UnloadAdressableReferences(ReferenceList refs) const
{
    AssetReferenceRPGObjectExtension::Release(refs);
    m_EnvironmentMaps.clear();
    AppendLoaded();
}

void RegionData::UnloadAllAddressableReferences() const
{
    UnloadAllAddressableReferencesExcept({});
}

void RegionData::UnloadAllAddressableReferencesExcept(std::span<const std::string> masterIDs) const
{
    UnloadAdressableReferences(AllReferencesExcept(masterIDs));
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

// Dereferences the entries of DataList() unchecked, so they must not be null. A null level matches
// no region, because IndexOf rejects it, and gives -1.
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

// Goes by the region's own completion record; the levels inside it are not examined.
const RegionData* RegionDataMasterList::GetCurrentData(int offset, const CampaignData& campaign) const
{
    return GetCurrentData(offset, [&](const RegionData& region) { return region.IsCompleted(campaign); });
}

int ChapterData::IndexOfWaveSet(const LevelData* levelData) const
{
    return IndexOf(m_LevelDataList, levelData);
}

// Passes over unresolved references; the first chapter wins if an id occurs twice.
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

// Region keys have to exist before the chapters are read, because a chapter joins only a key
// already present. Region "Dark Forest" makes the key "Dark_Forest", which chapter
// "Dark_Forest.01" joins. Clearing first lets the method run again without doubling entries.
void ChapterDataMasterList::Initialize(const std::vector<const RegionData*>& regions) const
{
    m_ChapterDataMap.clear();
    for (const RegionData* region : regions) {
        if (!region)
            continue;
        std::string key = region->MasterId();
        // Blanks become underscores here, whereas EnvironmentReferenceName removes them, so the
        // two results are not interchangeable.
        std::ranges::replace_if(
            key, [](unsigned char c) { return std::isspace(c) != 0; }, '_');
        // Indexing alone inserts an empty list, so a region without chapters still appears in the
        // map.
        m_ChapterDataMap[key];
    }
    for (const auto& ref : m_ChapterDataList) {
        if (!ref)
            continue;
        const std::string& name = ref->MasterId();
        // Without a "." find returns npos and substr keeps the whole name, so a chapter named
        // exactly like the key joins too.
        const auto it = m_ChapterDataMap.find(name.substr(0, name.find('.')));
        if (it != m_ChapterDataMap.end())
            it->second.push_back(ref.Get());
    }
}
