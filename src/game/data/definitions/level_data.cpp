/*
 * Derives a level's enemies, boss, power, health and experience from its waves, and finds levels
 * in a master list. The unique-enemy lists and the power figure share ForEachEnemy, which fixes
 * their order and skips waves without a party and slots without a hero. Heroes are compared with
 * RPGObjectData::Equals, not by address. Nothing is cached, so a change to the waves shows in the
 * next call.
 */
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
    // A wave without a party still adds a nullptr, which keeps index i equal to wave i.
    for (const LevelWave& wave : m_LevelWaveList)
        parties.push_back(wave.Party());
    return parties;
}

std::vector<const DropTable*> LevelData::GetDropTableList() const
{
    std::vector<const ::DropTable*> tables;
    for (const LevelWave& wave : m_LevelWaveList)
        tables.push_back(wave.DropTable());
    return tables;
}

std::vector<std::string> LevelData::GetMasterIdList() const
{
    std::vector<std::string> ids;
    // Ids are appended wave by wave and duplicates stay in.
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
        // The index counts from 0 and includes empty slots, so it also fits the party's other
        // per-slot arrays, such as the modifiers read in GetTopCharacterPowerLevel.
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

namespace {

/// The entry of `hero` in a list keyed by hero definition, added with `value` when missing.
template <class V>
std::pair<V*, bool> Entry(std::vector<std::pair<const CharacterObject*, V>>& list, const CharacterObject* hero, V value)
{
    // The returned pointer leads into the vector and holds only until the next insertion, so
    // callers must use it before calling again. The flag tells whether the entry is new.
    const auto it = std::ranges::find_if(list, [&](const auto& e) { return RPGObjectData::Equals(e.first, hero); });
    if (it != list.end())
        return {&it->second, false};
    list.emplace_back(hero, value);
    return {&list.back().second, true};
}

} // namespace

std::vector<std::pair<const CharacterObject*, int>> LevelData::GetAllUniqueEnemyObjectWithCount() const
{
    std::vector<std::pair<const CharacterObject*, int>> counts;
    ForEachEnemy(m_LevelWaveList, [&](const PartyObject&, const PartySlotCharacter& record, std::size_t) {
        // A new hero enters with 0 and is raised to 1 at once; slots A, B, A give A 2 and B 1.
        ++*Entry(counts, record.Character(), 0).first;
    });
    return counts;
}

std::vector<std::pair<const CharacterObject*, const PartySlotCharacter*>>
LevelData::GetAllUniqueEnemySaveableData() const
{
    std::vector<std::pair<const CharacterObject*, const PartySlotCharacter*>> best;
    ForEachEnemy(m_LevelWaveList, [&](const PartyObject&, const PartySlotCharacter& record, std::size_t) {
        auto [kept, added] = Entry(best, record.Character(), &record);
        // The strict comparison keeps the earlier slot on a tie: tiers 2, 4, 4 keep the second
        // record. A new entry already points to this record and needs no comparison.
        if (!added && record.Tier() > (*kept)->Tier())
            *kept = &record;
    });
    return best;
}

const CharacterObject* LevelData::GetBossCharacter() const
{
    // The slot counts from 1 and the wave from 0. The default of -1 fails either check, so a level
    // without a boss set gives nullptr.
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
        // The wave's own leader and the hero's passive count, as in the battle; gadgets do not.
        const int current =
            record.GetAttackLeveledValue(party.combatStatsModMultipliers()[slot].offensePowerModMultipler);
        attacks.push_back(current + party.SkillBonus(*record.Character(), current, true));
    });
    // Reversing makes the sum start at the last slot of the last wave. Attacks 10, 20, 30, 40 with
    // a limit of 2 give 40 + 30 = 70; with fewer units than the limit, all of them are added.
    std::ranges::reverse(attacks);
    int sum = 0;
    for (int i = 0; i < limit && i < static_cast<int>(attacks.size()); ++i)
        sum += attacks[static_cast<std::size_t>(i)];
    return sum;
}

int LevelData::GetHealthPoints() const
{
    // Waves are compared, not added: party lives of 500 and 800 give 800.
    int highest = 0;
    for (const LevelWave& wave : m_LevelWaveList)
        if (const PartyObject* party = wave.Party())
            highest = std::max(highest, party->partyHpLevel());
    return highest;
}

float LevelData::GetXPMultiplier(int totalStars)
{
    // Checked before indexing; a count outside the table gives factor 0 and therefore a reward of
    // 0 in GetXPReward.
    if (totalStars < 0 || totalStars >= static_cast<int>(STAR_EXP_MULTIPLIER.size()))
        return 0;
    return STAR_EXP_MULTIPLIER[static_cast<std::size_t>(totalStars)];
}

int LevelData::GetXPReward(int totalStars) const
{
    // The cast drops the fraction: a raw reward of 25 at one star is 37.5 and pays 37.
    return static_cast<int>(GetXPMultiplier(totalStars) * static_cast<float>(m_RawXpReward));
}

const NodeLayoutData* LevelData::GetNodeLayoutData(const RegionData& regionData) const
{
    // The first entry that passes all three tests wins. A region may list other layouts too, and
    // those without the mark in their id are passed over.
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
    // An id that does not parse gives -1, so the result must be checked before it is used as an
    // index.
    return id ? GetDataIndex(*id) : -1;
}

const LevelData* LevelDataMasterList::GetCurrentData(int offset,
                                                     const std::function<bool(const LevelData&)>& isCompleted) const
{
    const auto& levels = DataList();
    if (levels.empty())
        return nullptr;
    // Walking from the end finds the last completed level even when earlier ones are still open.
    for (int i = DataCount() - 1; i >= 0; --i)
        if (levels[static_cast<std::size_t>(i)] && isCompleted(*levels[static_cast<std::size_t>(i)])) {
            // The sum is taken in 64 bits so that a large offset cannot overflow before the clamp.
            // With 10 levels, index 8 and offset 5 give 13, which is clamped to 9.
            const long long at = std::clamp(static_cast<long long>(i) + offset, 0LL, DataCount() - 1LL);
            if (const LevelData* level = levels[static_cast<std::size_t>(at)])
                return level;
            // When the target entry is null, no earlier completed level is tried; the first level
            // is the answer.
            break;
        }
    return levels.front();
}
