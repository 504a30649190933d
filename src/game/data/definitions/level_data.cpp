#include "game/data/definitions/level_data.h"

#include "game/data/definitions/region_data.h"
#include "game/data/save/level_save_data.h"

#include <algorithm>

std::vector<std::string> LevelWave::GetMasterIdList() const
{
    const PartyObject* party = Party();
    return party ? party->GetMasterIdList() : std::vector<std::string>{};
}

std::vector<const PartyObject*> LevelData::GetPartyObjectList() const
{
    std::vector<const PartyObject*> parties;
    for (const LevelWave& wave : m_LevelWaveList)
        parties.push_back(wave.Party());
    return parties;
}

std::vector<std::string> LevelData::GetMasterIdList() const
{
    std::vector<std::string> ids;
    for (const LevelWave& wave : m_LevelWaveList)
        std::ranges::copy(wave.GetMasterIdList(), std::back_inserter(ids));
    return ids;
}

namespace {

/// Calls `f` with each present slot record whose hero resolves, in wave and slot order, with its
/// party and slot index.
template <class F> void ForEachEnemy(const std::vector<LevelWave>& waves, F&& f)
{
    for (const LevelWave& wave : waves) {
        const PartyObject* party = wave.Party();
        if (!party)
            continue;
        const auto records = party->saveableCharacters();
        for (std::size_t i = 0; i < records.size(); ++i)
            if (records[i] && records[i]->Character())
                f(*party, *records[i], i);
    }
}

} // namespace

std::vector<const CharacterObject*> LevelData::GetAllUniqueEnemyObjectList() const
{
    std::vector<const CharacterObject*> heroes;
    ForEachEnemy(m_LevelWaveList, [&](const PartyObject&, const PartySlotCharacter& record, std::size_t) {
        const CharacterObject* hero = record.Character();
        if (std::ranges::none_of(heroes, [&](const CharacterObject* h) { return RPGObjectData::Equals(h, hero); }))
            heroes.push_back(hero);
    });
    return heroes;
}

std::map<const CharacterObject*, int> LevelData::GetAllUniqueEnemyObjectWithCount() const
{
    std::map<const CharacterObject*, int> counts;
    ForEachEnemy(m_LevelWaveList, [&](const PartyObject&, const PartySlotCharacter& record, std::size_t) {
        ++counts[record.Character()];
    });
    return counts;
}

std::map<const CharacterObject*, const PartySlotCharacter*> LevelData::GetAllUniqueEnemySaveableData() const
{
    std::map<const CharacterObject*, const PartySlotCharacter*> best;
    ForEachEnemy(m_LevelWaveList, [&](const PartyObject&, const PartySlotCharacter& record, std::size_t) {
        auto [it, added] = best.try_emplace(record.Character(), &record);
        if (!added && record.Tier() > it->second->Tier())
            it->second = &record;
    });
    return best;
}

const CharacterObject* LevelData::GetBossCharacter() const
{
    if (m_BossIdx < 1 || m_BossIdx > PartyObject::SlotCount || m_BossWaveIdx < 0 ||
        m_BossWaveIdx >= static_cast<int>(m_LevelWaveList.size()))
        return nullptr;
    const PartyObject* party = m_LevelWaveList[static_cast<std::size_t>(m_BossWaveIdx)].Party();
    return party ? party->SlotCharacter(m_BossIdx) : nullptr;
}

engine::assets::PictureKey LevelData::GetBossPortrait() const
{
    const CharacterObject* boss = GetBossCharacter();
    return boss ? boss->character.displayStats.portraitSprite : engine::assets::PictureKey{};
}

int LevelData::GetTopCharacterPowerLevel(int limit) const
{
    std::vector<int> attacks;
    ForEachEnemy(m_LevelWaveList, [&](const PartyObject& party, const PartySlotCharacter& record, std::size_t slot) {
        attacks.push_back(
            record.GetAttackLeveledValue(party.combatStatsModMultipliers()[slot].offensePowerModMultipler));
    });
    std::ranges::reverse(attacks);
    int sum = 0;
    for (int i = 0; i < limit && i < static_cast<int>(attacks.size()); ++i)
        sum += attacks[static_cast<std::size_t>(i)];
    return sum;
}

int LevelData::GetHealthPoints() const
{
    int highest = 0;
    for (const LevelWave& wave : m_LevelWaveList)
        if (const PartyObject* party = wave.Party())
            highest = std::max(highest, party->partyHpLevel());
    return highest;
}

float LevelData::GetXPMultiplier(int totalStars)
{
    if (totalStars < 0 || totalStars >= static_cast<int>(STAR_EXP_MULTIPLIER.size()))
        return 0;
    return STAR_EXP_MULTIPLIER[static_cast<std::size_t>(totalStars)];
}

int LevelData::GetXPReward(int totalStars) const
{
    return static_cast<int>(GetXPMultiplier(totalStars) * static_cast<float>(m_RawXpReward));
}

const NodeLayoutData* LevelData::GetNodeLayoutData(const RegionData& regionData) const
{
    for (const LevelNodeLayoutData& entry : m_LevelNodeLayoutDataList)
        if (entry.regionId == regionData.Id && entry.nodeLayoutData &&
            entry.nodeLayoutData.MasterId().find(LayoutNameMark) != std::string::npos)
            return entry.nodeLayoutData.Get();
    return nullptr;
}

const LevelData* LevelDataMasterList::GetData(const LevelSaveData& levelSaveData) const
{
    const auto id = levelSaveData.LevelID();
    return id ? GetData(*id) : nullptr;
}

int LevelDataMasterList::GetIndex(const LevelSaveData& levelSaveData) const
{
    const auto id = levelSaveData.LevelID();
    return id ? GetDataIndex(*id) : -1;
}

const LevelData* LevelDataMasterList::GetCurrentData(int offset,
                                                     const std::function<bool(const LevelData&)>& isCompleted) const
{
    const auto& levels = DataList();
    if (levels.empty())
        return nullptr;
    for (int i = DataCount() - 1; i >= 0; --i)
        if (levels[static_cast<std::size_t>(i)] && isCompleted(*levels[static_cast<std::size_t>(i)])) {
            const long long at = std::clamp(static_cast<long long>(i) + offset, 0LL, DataCount() - 1LL);
            if (const LevelData* level = levels[static_cast<std::size_t>(at)])
                return level;
            break;
        }
    return levels.front();
}
