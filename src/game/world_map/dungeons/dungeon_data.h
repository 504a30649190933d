#pragma once

#include "engine/time/date_time.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/definitions/level_data.h"
#include "rules/progression.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class CurrencyObject;

/// Which drops the dungeon details list: bit 1 the guaranteed drops, bit 2 the chance drops.
enum class DungeonLootShowType { None = 0, GuaranteedDrop = 1, ChanceDrop = 2, All = 3 };
BOOST_DESCRIBE_ENUM(DungeonLootShowType, None, GuaranteedDrop, ChanceDrop, All)

/// One dungeon in one difficulty, as the dungeon screen shows and starts it.
class DungeonData {
public:
    enum class DungeonType { Afinity = 0, GoldRush = 1, Exp = 2 };
    BOOST_DESCRIBE_NESTED_ENUM(DungeonType, Afinity, GoldRush, Exp)
    enum class Difficulty { Easy = 0, Normal = 1, Hard = 2, Extreme = 3 };
    /// Bits of the week schedule, Sunday first: the same days as scheduled data.
    using Schedule = ScheduledData::Schedule;

    /// The pass amount shown as full.
    static constexpr int MaxKey = tavorin::rules::dungeonPassCap;

    std::string dungeonID;
    DungeonType dungeonType = DungeonType::Afinity;
    std::string dungeonName;
    std::string keyObjectID;
    int keyCost = 0;
    std::string description;
    /// Bits of Schedule joined; authored as the number (Monday and Friday: 34).
    int schedule = 0;
    bool showSchedule = true;
    bool showEnemyIntel = true;
    DungeonLootShowType lootShowType = DungeonLootShowType::GuaranteedDrop;
    std::string levelDataID;
    std::string rewardID;

    /// The battle mode of the dungeon's type: rush and experience by name, affinity otherwise.
    ::GameMode GameMode() const;
    /// The pass currency while its definition is loaded; none otherwise.
    const CurrencyObject* keyObject() const;
    /// The battle level among the dungeon levels, once loaded; none otherwise.
    const ::LevelData* levelData() const;

    /// Every dungeon level, the same list for every screen that shows dungeons.
    static const std::vector<engine::assets::AssetReference>& LevelReferences();
    /// Loads and holds one dungeon level; onFinish runs once it is in, unless `owner` is gone.
    static void LoadLevel(std::string_view levelDataID, const engine::Trackable* owner, std::function<void()> onFinish);
    static void UnloadLevel(std::string_view levelDataID);

    /// The mask of a schedule text: tokens split at "," and matched exactly, unknown ones ignored.
    static int ParseSchedule(std::string_view text);
    static DungeonType ParseType(std::string_view text);
    static DungeonLootShowType ParseLootShowType(std::string_view text);
    /// "Easy", "Normal", "Hard" or "Extreme".
    static const char* DifficultyName(Difficulty difficulty);
    /// The schedule bit of a weekday, Sunday 1 to Saturday 64.
    static int DayBit(engine::DayOfWeek day);

    BOOST_DESCRIBE_CLASS(DungeonData, (),
                         (dungeonID, dungeonType, dungeonName, keyObjectID, keyCost, description, schedule,
                          showSchedule, showEnemyIntel, lootShowType, levelDataID, rewardID),
                         (), ())
};

/// One dungeon of the local week schedule, authored as a definition.
class DungeonDataScriptableObject : public engine::assets::DataAsset {
public:
    DungeonData dungeonData;

    BOOST_DESCRIBE_CLASS(DungeonDataScriptableObject, (engine::assets::DataAsset), (dungeonData), (), ())
};

/// The week's dungeons as the game itself schedules them, for a screen that lists them without the
/// backend.
class DungeonScheduleObject : public engine::assets::DataAsset {
public:
    /// The schedule's id in the definitions.
    static constexpr const char* assetId = "DungeonSchedule";

    std::vector<engine::assets::DefinitionRef<DungeonDataScriptableObject>> _scheduleEntries;

    /// The loaded schedule, or nullptr when the definitions hold none.
    static const DungeonScheduleObject* Load();
    /// The dungeons whose schedule holds every bit of `day`, in entry order.
    std::vector<DungeonData> GetDungeonsAvailableOn(int day) const;

    BOOST_DESCRIBE_CLASS(DungeonScheduleObject, (engine::assets::DataAsset), (_scheduleEntries), (), ())
};

/// One dungeon record of the backend's answer; a missing key leaves its field empty, zero or false.
struct JsonWrapperClass_DungeonData_Difficulty {
    std::string DungeonID, DungeonType, DungeonName, KeyObject;
    int KeyCost = 0;
    std::string Description, Schedule;
    bool ShowSchedule = false, ShowEnemyIntel = false;
    std::string LootShowType, LevelData, RewardID;

    DungeonData GetDungeonData() const;
};

/// One dungeon in its four difficulties.
struct JsonWrapperClass_DungeonDataType {
    JsonWrapperClass_DungeonData_Difficulty Easy, Normal, Hard, Extreme;

    /// Hard for 2, Normal for 1, Easy for 0, Extreme for anything else.
    DungeonData GetDungeon(DungeonData::Difficulty difficulty) const;
    /// Easy to Extreme.
    std::vector<DungeonData> GetDungeonList() const;
};

/// The answer of "RetrieveDungeonData": today's affinity dungeons, the rush and the experience dungeon.
struct JsonWrapperClass_DungeonData {
    std::vector<JsonWrapperClass_DungeonDataType> Affinity;
    JsonWrapperClass_DungeonDataType RuridozoRush;
    JsonWrapperClass_DungeonDataType Exp;

    /// Reads the answer's text; text that is not a JSON object gives an empty root and false.
    static bool Read(std::string_view text, JsonWrapperClass_DungeonData& into);

    /// One dungeon a type of that difficulty: the affinity ones in order, then rush, then experience.
    std::vector<DungeonData> GetDungeonList(DungeonData::Difficulty difficulty) const;
    /// Every dungeon in every difficulty, type by type.
    std::vector<DungeonData> GetDungeonList() const;
};
