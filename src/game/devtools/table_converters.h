#pragma once

#include "protocol/record.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <boost/json/value.hpp>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The designers keep several backend tables as spreadsheets. These readers turn a sheet exported as text into
// typed records; the bundle and daily-reward readers also write their records as a JSON file under the data
// folder, to be uploaded to the backend. A text's first line is its header; a data line counts when the text
// before its first comma is not empty. The tables' own cells are split at tabs (the daily rewards' at commas);
// numbers that do not read are 0, flags that do not read false. A kept line with too few cells stops the whole
// conversion: nothing is delivered or written.

namespace Brelvik::Tavorin::PlayfabTools {

inline constexpr char COMMASEPARATOR = ',';
inline constexpr char TABSEPARATOR = '\t';
/// Either character ends a line.
inline constexpr std::string_view LINESEPARATOR = "\n\r";

/// Where the generated files go, under the data folder.
std::filesystem::path GeneratedFolder(const std::filesystem::path& dataDir);
/// Writes `json` to GeneratedFolder(dataDir)/`jsonFileName`.json, replacing a file there, and logs it.
/// Returns the file's path.
std::filesystem::path WriteGeneratedFile(const std::filesystem::path& dataDir, const std::string& jsonFileName,
                                         const boost::json::value& json, bool prettyPrint);
/// The JSON text, indented two spaces a level when `pretty`.
std::string JsonText(const boost::json::value& json, bool pretty);

// --- records ---

struct BundleInfo {
    std::string BundleId;
    std::int32_t Level = 0;
    std::int32_t Experience = 0;
    std::int32_t EmMin = 0;
    std::int32_t EmMax = 0;
    std::string DropTableId;
};
BOOST_DESCRIBE_STRUCT(BundleInfo, (), (BundleId, Level, Experience, EmMin, EmMax, DropTableId))

struct BundleInfoList {
    std::vector<BundleInfo> BundleList;
};
BOOST_DESCRIBE_STRUCT(BundleInfoList, (), (BundleList))

struct CampaignTallyInfo {
    std::string BundleId;
    std::int32_t Count = 0;
    std::int32_t DailyLimit = 0;
};
BOOST_DESCRIBE_STRUCT(CampaignTallyInfo, (), (BundleId, Count, DailyLimit))

struct DungeonInfo {
    std::string DungeonID;
    std::string DungeonType;
    std::string DungeonName;
    std::string KeyObject;
    std::int32_t KeyCost = 0;
    std::string Description;
    std::string Schedule;
    bool ShowSchedule = false;
    bool ShowEnemyIntel = false;
    std::string LootShowType;
    std::string LevelData;
    std::string RewardID;
};
BOOST_DESCRIBE_STRUCT(DungeonInfo, (),
                      (DungeonID, DungeonType, DungeonName, KeyObject, KeyCost, Description, Schedule, ShowSchedule,
                       ShowEnemyIntel, LootShowType, LevelData, RewardID))

struct DungeonInfoList {
    std::vector<DungeonInfo> DungeonList;
};
BOOST_DESCRIBE_STRUCT(DungeonInfoList, (), (DungeonList))

struct HeroBaseInfo {
    std::int32_t Rank = 0;
    std::int32_t Qty = 0;
    std::int32_t Chips = 0;
};
BOOST_DESCRIBE_STRUCT(HeroBaseInfo, (), (Rank, Qty, Chips))

struct HeroBaseInfoList {
    std::vector<HeroBaseInfo> heroFragmentList;
};
BOOST_DESCRIBE_STRUCT(HeroBaseInfoList, (), (heroFragmentList))

struct HeroFragmentInfo {
    std::string ConsumableId;
    std::int32_t RequiredQty = 0;
    std::string CharacterId;
};
BOOST_DESCRIBE_STRUCT(HeroFragmentInfo, (), (ConsumableId, RequiredQty, CharacterId))

struct HeroFragmentInfoList {
    std::vector<HeroFragmentInfo> heroFragmentList;
};
BOOST_DESCRIBE_STRUCT(HeroFragmentInfoList, (), (heroFragmentList))

/// One container of the level-up rewards, in the shape the game reads the track in.
struct RewardItem {
    std::string ItemId;
    std::string IsGranted;
    std::string IsClaimed;
};
BOOST_DESCRIBE_STRUCT(RewardItem, (), (ItemId, IsGranted, IsClaimed))

struct LevelUpRewardInfo {
    RewardItem NormalItem;
    RewardItem PremiumItem;
    std::int32_t Requirement = 0;
};
BOOST_DESCRIBE_STRUCT(LevelUpRewardInfo, (), (NormalItem, PremiumItem, Requirement))

struct LevelUpRewardList {
    std::vector<LevelUpRewardInfo> levelUpRewardInfos;
};
BOOST_DESCRIBE_STRUCT(LevelUpRewardList, (), (levelUpRewardInfos))

struct PlayerXpRequirementInfo {
    std::int32_t PlayerLevel = 0;
    std::int32_t PlayerExp = 0;
    std::string BundleId;
};
BOOST_DESCRIBE_STRUCT(PlayerXpRequirementInfo, (), (PlayerLevel, PlayerExp, BundleId))

struct PlayerXPRequirementInfoList {
    std::vector<PlayerXpRequirementInfo> PlayerXpRequirementList;
};
BOOST_DESCRIBE_STRUCT(PlayerXPRequirementInfoList, (), (PlayerXpRequirementList))

/// The periods of a purchase limit, as the Type cell names them.
enum class LimitType { Daily, Weekly, Monthly, Once };
BOOST_DESCRIBE_ENUM(LimitType, Daily, Weekly, Monthly, Once)

/// One purchase limit, in the shape the game reads limits in.
struct LimitInfo {
    std::string ItemId;
    std::string Type;
    std::int32_t CurrentTally = 0;
    std::int32_t MaxLimit = 0;
};
BOOST_DESCRIBE_STRUCT(LimitInfo, (), (ItemId, Type, CurrentTally, MaxLimit))

struct LimitInfoList {
    std::vector<LimitInfo> LimitList;
};
BOOST_DESCRIBE_STRUCT(LimitInfoList, (), (LimitList))

// --- readers ---

/// Each ReadCSV calls `Success` once with the table's records, or reports the short line and calls nothing.
/// Returns whether it delivered.

class BundleReader {
public:
    enum class ColumnId { BUNDLE_ID, LEVEL, EXP, EM_MIN, EM_MAX, DROPTABLE_ID };

    // The converter's settings and its last run, as the editor keeps them.
    static std::string cSVFile;
    static std::string jsonFileName;
    static bool isDownload;
    static int nodeIndex;
    static bool usePrettyPrint;
    static std::string Data;
    static BundleInfoList bundleData;

    /// Also keeps the records in `bundleData`.
    static bool ReadCSV(std::string_view data, const std::function<void(const BundleInfoList&)>& Success);
    /// Reads `cSVFile` into Data and converts it, delivering to nobody.
    static bool StartCSVReader();
    /// Writes `bundleData` to the generated folder as `jsonFileName`.json.
    static std::filesystem::path ConvertToJsonFile(const std::filesystem::path& dataDir);
};

class CampaignTallyReader {
public:
    enum class ColumnId { BUNDLE_ID, COUNT, DAILY_LIMIT };
    static bool ReadCSV(std::string_view data,
                        const std::function<void(const std::vector<CampaignTallyInfo>&)>& Success);
};

class DungeonDataReader {
public:
    enum class DungeonId {
        DUNGEON_ID,
        DUNGEON_TYPE,
        DUNGEON_NAME,
        KEYOBJECT,
        KEYCOST,
        DESCRIPTION,
        SCHEDULE,
        SHOW_SCHEDULE,
        SHOW_ENEMY_INTEL,
        LOOT_SHOW_TYPE,
        LEVEL_DATA,
        REWARD_ID
    };
    static bool ReadCSV(std::string_view data, const std::function<void(const DungeonInfoList&)>& Success);
};

class HeroBaseReqReader {
public:
    enum class HeroBaseId { RANK, QTY, CHIP };
    static bool ReadCSV(std::string_view data, const std::function<void(const HeroBaseInfoList&)>& Success);
};

class HeroFragmentDataReader {
public:
    enum class HeroFragmentId { CONSUMABLE_ID, REQUIREDQTY, CHARACTER_ID };
    static bool ReadCSV(std::string_view data, const std::function<void(const HeroFragmentInfoList&)>& Success);
};

class LevelUpRewardsReader {
public:
    enum class LevelUpRewardsId { REQUIREMENT, NORMAL_ID, PREMIUM_ID, ISGRANTED, ISCLAIMED };
    static bool ReadCSV(std::string_view data, const std::function<void(const LevelUpRewardList&)>& Success);
};

class PlayerXpRequirementsReader {
public:
    enum class PlayerXPRequirementId { PLAYER_LEVEL = 0, PLAYER_EXP = 2, BUNDLE_ID = 4 };
    static bool ReadCSV(std::string_view data, const std::function<void(const PlayerXPRequirementInfoList&)>& Success);
};

/// The purchase limits' converter, with its settings as the editor keeps them.
class PurchaseLimitConverter {
public:
    enum class TableId { ItemId, Type, CurrentTally, MaxLimit };

    std::string cSVFile;
    std::string jsonFileName;
    bool usePrettyPrint = false;

    static bool ReadCSV(std::string_view data, const std::function<void(const LimitInfoList&)>& Success);
    /// Kept for the sheets that may one day be split by period; it does nothing.
    void SplitJsonByType(const std::vector<LimitInfo>& limits, LimitType type);
};

} // namespace Brelvik::Tavorin::PlayfabTools

namespace HVCSVReader::DailyRewardReader {

struct RewardInfo {
    std::string SetId;
    std::string Day;
    std::string BundleId;
};
BOOST_DESCRIBE_STRUCT(RewardInfo, (), (SetId, Day, BundleId))

/// A reward set's days: "Day1" .. "Day28" to their reward.
using RewardInfoList = tavorin::protocol::OrderedMap<RewardInfo>;
/// Reward sets by set id.
using SetList = tavorin::protocol::OrderedMap<RewardInfoList>;

/// What the daily-reward sheet becomes: the seven-day sets and the 28-day sets.
struct DailyRewardTables {
    SetList DR7;
    SetList DR28;
};
BOOST_DESCRIBE_STRUCT(DailyRewardTables, (), (DR7, DR28))

/// The daily-reward sheet's converter: rows are comma-separated, a set's days consecutive, every seven-day set
/// (its id holds "DR7") before the 28-day sets.
class DailyRewardReader {
public:
    enum class TableId { SET_ID, DAY, BUNDLE_ID };
    static constexpr char COMMASEPARATOR = ',';

    std::string cSVFile;
    std::string jsonFileName;
    bool usePrettyPrint = false;
    int nodeIndex = 2;
    std::string Data;

    /// Groups the rows into sets; nothing when a kept line is short.
    static std::optional<DailyRewardTables> Group(std::string_view data);
    /// Reads `cSVFile` into Data and converts it.
    std::optional<std::filesystem::path> StartCSVReader(const std::filesystem::path& dataDir);
    /// Groups Data and writes the file, unindented; nothing when a kept line is short.
    std::optional<std::filesystem::path> ReadCSV(const std::filesystem::path& dataDir);
};

} // namespace HVCSVReader::DailyRewardReader
