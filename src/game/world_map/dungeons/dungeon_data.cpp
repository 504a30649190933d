/*
 * Turns dungeon descriptions into DungeonData values and finds, loads and releases the battle
 * level a dungeon names. Backend text goes through JsonWrapperClass_DungeonData::Read into plain
 * records; GetDungeonData then converts a record, with the Parse methods turning its texts into a
 * day mask and enums. The level methods share one static list of references and look a level up
 * there by id. levelData can give a level only once its asset is loaded, so LoadLevel comes first.
 * DungeonScheduleObject is a second source that filters authored dungeons by day mask.
 */
#include "game/world_map/dungeons/dungeon_data.h"

#include "engine/assets/definition_loader.h"
#include "engine/assets/json.h"
#include "engine/scene/statics.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/master_id_manager.h"

#include <array>
#include <utility>

namespace {

namespace json = engine::json;
using Difficulty = DungeonData::Difficulty;

// A day's bit is 1 shifted by its place in the week, Sunday at 0. The group names are sums of
// those bits: Weekdays is 2+4+8+16+32 = 62, Weekends 1+64 = 65.
constexpr std::array<std::pair<std::string_view, int>, 10> scheduleTokens{{{"Sunday", 1},
                                                                           {"Monday", 2},
                                                                           {"Tuesday", 4},
                                                                           {"Wednesday", 8},
                                                                           {"Thursday", 16},
                                                                           {"Friday", 32},
                                                                           {"Saturday", 64},
                                                                           {"Weekdays", 62},
                                                                           {"Weekends", 65},
                                                                           {"All", 127}}};

JsonWrapperClass_DungeonData_Difficulty ReadRecord(const json::value* node)
{
    JsonWrapperClass_DungeonData_Difficulty record;
    // An absent or non-object node gives a default record, so ReadType can pass the result of
    // json::Find unchecked.
    if (node == nullptr || !node->is_object())
        return record;
    record.DungeonID = json::String(*node, "DungeonID");
    record.DungeonType = json::String(*node, "DungeonType");
    record.DungeonName = json::String(*node, "DungeonName");
    record.KeyObject = json::String(*node, "KeyObject");
    record.KeyCost = json::Int(*node, "KeyCost");
    record.Description = json::String(*node, "Description");
    record.Schedule = json::String(*node, "Schedule");
    record.ShowSchedule = json::Bool(*node, "ShowSchedule");
    record.ShowEnemyIntel = json::Bool(*node, "ShowEnemyIntel");
    record.LootShowType = json::String(*node, "LootShowType");
    record.LevelData = json::String(*node, "LevelData");
    record.RewardID = json::String(*node, "RewardID");
    return record;
}

JsonWrapperClass_DungeonDataType ReadType(const json::value* node)
{
    JsonWrapperClass_DungeonDataType type;
    if (node == nullptr || !node->is_object())
        return type;
    type.Easy = ReadRecord(json::Find(*node, "Easy"));
    type.Normal = ReadRecord(json::Find(*node, "Normal"));
    type.Hard = ReadRecord(json::Find(*node, "Hard"));
    type.Extreme = ReadRecord(json::Find(*node, "Extreme"));
    return type;
}

} // namespace

GameMode DungeonData::GameMode() const
{
    switch (dungeonType) {
    case DungeonType::Afinity:
        return GameMode::DailyMission_Affinty;
    case DungeonType::GoldRush:
        return GameMode::DailyMission_Ruridozo;
    case DungeonType::Exp:
        break;
    }
    return GameMode::DailyMission_Exp;
}

// The cast gives nullptr when the id belongs to a definition that is not a currency, so callers
// test the result before using it.
const CurrencyObject* DungeonData::keyObject() const
{
    return dynamic_cast<const CurrencyObject*>(MasterIDManager::GetObject(keyObjectID));
}

const LevelData* DungeonData::levelData() const
{
    const auto* reference = AssetReferenceRPGObjectExtension::FindAssetReference(LevelReferences(), levelDataID);
    return reference ? dynamic_cast<const ::LevelData*>(reference->Asset()) : nullptr;
}

const std::vector<engine::assets::AssetReference>& DungeonData::LevelReferences()
{
    static engine::Static<std::vector<engine::assets::AssetReference>> levels;
    // The list is filled only while empty and kept afterwards, so pointers into it stay valid
    // between calls. A scan that finds no dungeon level leaves it empty, and the next call scans
    // again.
    if (levels->empty())
        for (const ::LevelData* level : GameDefinitions::Set().All<::LevelData>())
            switch (level->LevelGameMode()) {
            case GameMode::DailyMission_Affinty:
            case GameMode::DailyMission_Exp:
            case GameMode::DailyMission_Ruridozo:
                levels->push_back(engine::assets::AssetReference::To(*level));
                break;
            default:
                break;
            }
    return *levels;
}

void DungeonData::LoadLevel(std::string_view levelDataID, const engine::Trackable* owner,
                            std::function<void()> onFinish)
{
    const auto* reference = AssetReferenceRPGObjectExtension::FindAssetReference(LevelReferences(), levelDataID);
    // The span has length 0 when the id is unknown, which keeps the null pointer in the array from
    // reaching the loader.
    const engine::assets::AssetReference* const references[] = {reference};
    MasterIDManager::LoadAddressableReferences(std::span(references, reference ? 1 : 0), owner, std::move(onFinish));
}

void DungeonData::UnloadLevel(std::string_view levelDataID)
{
    const engine::assets::AssetReference* const references[] = {
        AssetReferenceRPGObjectExtension::FindAssetReference(LevelReferences(), levelDataID)};
    MasterIDManager::UnloadAdressableReferences(references);
}

// Joining with OR makes order and repeats harmless: "Weekdays,Monday" stays 62 and "Monday,Friday"
// gives 2 | 32 = 34. Spaces are not trimmed, so "Monday, Friday" gives only 2.
int DungeonData::ParseSchedule(std::string_view text)
{
    int mask = 0;
    while (true) {
        const auto comma = text.find(',');
        // Without a comma, find returns npos and substr takes the whole rest, so the last token is
        // still matched before the loop returns. Empty text is one empty token and gives 0.
        const std::string_view token = text.substr(0, comma);
        for (const auto& [name, bits] : scheduleTokens)
            if (token == name)
                mask |= bits;
        if (comma == std::string_view::npos)
            return mask;
        text.remove_prefix(comma + 1);
    }
}

// Text that is not listed, such as the empty string of a missing key, counts as an affinity
// dungeon.
DungeonData::DungeonType DungeonData::ParseType(std::string_view text)
{
    if (text == "RuridozoRush" || text == "GoldRush")
        return DungeonType::GoldRush;
    if (text == "Exp")
        return DungeonType::Exp;
    return DungeonType::Afinity;
}

DungeonLootShowType DungeonData::ParseLootShowType(std::string_view text)
{
    if (text == "ChanceDrop")
        return DungeonLootShowType::ChanceDrop;
    if (text == "All")
        return DungeonLootShowType::All;
    // Unknown or missing text ends here too; None is never a result of parsing.
    return DungeonLootShowType::GuaranteedDrop;
}

const char* DungeonData::DifficultyName(Difficulty difficulty)
{
    switch (difficulty) {
    case Difficulty::Easy:
        return "Easy";
    case Difficulty::Normal:
        return "Normal";
    case Difficulty::Hard:
        return "Hard";
    case Difficulty::Extreme:
        break;
    }
    return "Extreme";
}

// The shift relies on the enum's numeric values: with Sunday at 0, Wednesday is 3 and gives 1 << 3
// = 8, the bit scheduleTokens uses.
int DungeonData::DayBit(engine::DayOfWeek day)
{
    return 1 << static_cast<int>(day);
}

// Each field is assigned, so the defaults of DungeonData do not survive: a record without
// ShowSchedule gives false, though DungeonData starts with true. DungeonType and LevelData mean
// the record's strings here, not the types of those names.
DungeonData JsonWrapperClass_DungeonData_Difficulty::GetDungeonData() const
{
    DungeonData data;
    data.dungeonID = DungeonID;
    data.dungeonType = DungeonData::ParseType(DungeonType);
    data.dungeonName = DungeonName;
    data.keyObjectID = KeyObject;
    data.keyCost = KeyCost;
    data.description = Description;
    data.schedule = DungeonData::ParseSchedule(Schedule);
    data.showSchedule = ShowSchedule;
    data.showEnemyIntel = ShowEnemyIntel;
    data.lootShowType = DungeonData::ParseLootShowType(LootShowType);
    data.levelDataID = LevelData;
    data.rewardID = RewardID;
    return data;
}

DungeonData JsonWrapperClass_DungeonDataType::GetDungeon(Difficulty difficulty) const
{
    switch (difficulty) {
    case Difficulty::Hard:
        return Hard.GetDungeonData();
    case Difficulty::Normal:
        return Normal.GetDungeonData();
    case Difficulty::Easy:
        return Easy.GetDungeonData();
    case Difficulty::Extreme:
        break;
    }
    return Extreme.GetDungeonData();
}

std::vector<DungeonData> JsonWrapperClass_DungeonDataType::GetDungeonList() const
{
    return {Easy.GetDungeonData(), Normal.GetDungeonData(), Hard.GetDungeonData(), Extreme.GetDungeonData()};
}

bool JsonWrapperClass_DungeonData::Read(std::string_view text, JsonWrapperClass_DungeonData& into)
{
    // The affinity dungeons are appended below, so clearing first keeps those of an earlier read
    // out. It also makes a failed read leave an empty root.
    into = {};
    const auto parsed = json::Parse(text);
    if (!parsed || !parsed.result.is_object())
        return false;
    // A missing or non-array Affinity leaves the list empty without failing the read. An entry
    // that is not an object still adds a default type, so positions match the answer.
    if (const auto* affinity = json::Find(parsed.result, "Affinity"); affinity && affinity->is_array())
        for (const auto& entry : affinity->get_array())
            into.Affinity.push_back(ReadType(&entry));
    into.RuridozoRush = ReadType(json::Find(parsed.result, "RuridozoRush"));
    into.Exp = ReadType(json::Find(parsed.result, "Exp"));
    return true;
}

// Rush and experience are added even when the answer lacked them, so three affinity dungeons give
// five entries.
std::vector<DungeonData> JsonWrapperClass_DungeonData::GetDungeonList(Difficulty difficulty) const
{
    std::vector<DungeonData> list;
    for (const auto& type : Affinity)
        list.push_back(type.GetDungeon(difficulty));
    list.push_back(RuridozoRush.GetDungeon(difficulty));
    list.push_back(Exp.GetDungeon(difficulty));
    return list;
}

std::vector<DungeonData> JsonWrapperClass_DungeonData::GetDungeonList() const
{
    std::vector<DungeonData> list;
    auto add = [&](const JsonWrapperClass_DungeonDataType& type) {
        for (auto& dungeon : type.GetDungeonList())
            list.push_back(std::move(dungeon));
    };
    for (const auto& type : Affinity)
        add(type);
    add(RuridozoRush);
    add(Exp);
    return list;
}

const DungeonScheduleObject* DungeonScheduleObject::Load()
{
    return GameDefinitions::Set().Find<DungeonScheduleObject>(assetId);
}

std::vector<DungeonData> DungeonScheduleObject::GetDungeonsAvailableOn(int day) const
{
    std::vector<DungeonData> open;
    // All bits of `day` must be set: schedule 62 passes for day 2 but not for 65, as 62 & 65 is 0.
    // A `day` of 0 passes every dungeon that resolves.
    for (const auto& entry : _scheduleEntries)
        if (const DungeonDataScriptableObject* dungeon = entry.Get();
            dungeon && (dungeon->dungeonData.schedule & day) == day)
            open.push_back(dungeon->dungeonData);
    return open;
}
