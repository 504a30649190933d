/*
 * Parses exported sheet text into typed records and writes records as JSON files. Text first
 * passes through DataLines, which drops the header and empty lines. The tab-separated tables go on
 * through TabRows, and their readers convert the cells and hand the list to a callback before
 * returning; the daily rewards split at commas and sort their rows into sets in Group. Lines and
 * cells are views into the caller's text until they are copied into a record. BundleReader keeps
 * its last result in static fields, which is how ConvertToJsonFile gets the records ReadCSV made.
 */
#include "game/devtools/table_converters.h"

#include <algorithm>
#include <boost/json.hpp>
#include <cctype>
#include <charconv>
#include <fmt/format.h>
#include <fstream>
#include <memory>
#include <span>
#include <spdlog/spdlog.h>
#include <sstream>

namespace Brelvik::Tavorin::PlayfabTools {

namespace {

// Any one character of `separators` ends a piece, and empty pieces are kept so that columns hold
// their positions: "a,,b" gives "a", "" and "b", and "a," gives "a" and "". The result has at
// least one piece even for empty text, so callers may take front() unchecked. The pieces point
// into `text`, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators)
{
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        const auto end = text.find_first_of(separators, start);
        pieces.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            return pieces;
        start = end + 1;
    }
}

/// The data lines of a sheet, after logging its header's columns.
std::vector<std::string_view> DataLines(std::string_view data, std::string_view headerLabel)
{
    std::vector<std::string_view> lines;
    // A line ending of "\r\n" matches twice and leaves an empty piece between the two characters;
    // dropping empty lines removes it along with the blank lines.
    for (auto line : Split(data, LINESEPARATOR))
        if (!line.empty())
            lines.push_back(line);
    std::vector<std::string_view> kept;
    if (lines.empty())
        return kept;
    // The header is split at commas for the log only. A tab-separated header without commas is
    // logged as one column.
    for (auto column : Split(lines.front(), std::string_view(&COMMASEPARATOR, 1)))
        spdlog::debug("{}{}", headerLabel, column);
    for (auto line : std::span(lines).subspan(1)) {
        // In a tab-separated row the text before the first comma can span several cells, so a row
        // whose first cell is empty is still kept. A row of commas alone, as a spreadsheet exports
        // an empty row, is dropped.
        const auto first = Split(line, std::string_view(&COMMASEPARATOR, 1)).front();
        if (first.empty())
            continue;
        spdlog::debug("String: {}", first);
        kept.push_back(line);
    }
    return kept;
}

std::int32_t Int(std::string_view cell)
{
    std::int32_t value = 0;
    const auto* end = cell.data() + cell.size();
    auto [stop, error] = std::from_chars(cell.data(), end, value);
    // The number must fill the whole cell: "12" gives 12 and "-4" gives -4, while "12a", " 7",
    // "+5" and an empty cell give 0. So does "3000000000", which does not fit 32 bits.
    return error == std::errc{} && stop == end ? value : 0;
}

bool Flag(std::string_view cell)
{
    std::string lower(cell);
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which plain char can hold for non-ASCII bytes.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // "TRUE" and "True" count as set; "1", "yes" or a "true" with a space beside it do not.
    return lower == "true";
}

/// The cells of each kept line, split at tabs; nothing when one has fewer than `needed`.
std::optional<std::vector<std::vector<std::string_view>>>
TabRows(std::string_view data, std::size_t needed, std::string_view table, std::string_view headerLabel = "TableName: ")
{
    std::vector<std::vector<std::string_view>> rows;
    for (auto line : DataLines(data, headerLabel)) {
        auto cells = Split(line, std::string_view(&TABSEPARATOR, 1));
        // Extra cells are allowed and ignored. An empty trailing cell counts, so "a\tb\t" has
        // three cells.
        if (cells.size() < needed) {
            spdlog::error("{}: the line \"{}\" has {} cells of the {} it needs", table, line, cells.size(), needed);
            return std::nullopt;
        }
        rows.push_back(std::move(cells));
    }
    // A sheet without data lines gives an empty vector rather than nullopt, so the readers deliver
    // an empty list and report success.
    return rows;
}

// Copies the cell, so the record no longer depends on the sheet's text.
std::string Text(std::string_view cell)
{
    return std::string(cell);
}

// Turns a column enumerator into its cell index. The enumerators' values are the column positions,
// so reordering them changes which cells are read.
template <class E> std::size_t At(E column)
{
    return static_cast<std::size_t>(column);
}

} // namespace

std::filesystem::path GeneratedFolder(const std::filesystem::path& dataDir)
{
    return dataDir / "HalvernCore" / "HVPlayFab" / "CSVReader" / "Files" / "GeneratedJsonFiles";
}

std::string JsonText(const boost::json::value& json, bool pretty)
{
    if (!pretty)
        return boost::json::serialize(json);
    std::ostringstream out;
    // The lambda takes itself as `self`, because a lambda held in an auto variable cannot name
    // itself in its own body.
    auto write = [&out](auto& self, const boost::json::value& value, int depth) -> void {
        // Members sit one level deeper than the bracket that closes them. For an array inside the
        // root object, depth is 1: its elements get four spaces and its closing bracket two.
        const std::string indent(static_cast<std::size_t>(depth + 1) * 2, ' ');
        const std::string closing(static_cast<std::size_t>(depth) * 2, ' ');
        // Empty objects and arrays fail this test and the next and go to serialize, which keeps
        // them on one line.
        if (const auto* object = value.if_object(); object && !object->empty()) {
            out << "{\n";
            bool first = true;
            for (const auto& member : *object) {
                // Passing the key through serialize adds its quotes and escapes.
                out << (first ? "" : ",\n") << indent << boost::json::serialize(boost::json::value(member.key()))
                    << ": ";
                self(self, member.value(), depth + 1);
                first = false;
            }
            out << "\n" << closing << "}";
        } else if (const auto* array = value.if_array(); array && !array->empty()) {
            out << "[\n";
            for (std::size_t i = 0; i < array->size(); ++i) {
                out << (i ? ",\n" : "") << indent;
                self(self, (*array)[i], depth + 1);
            }
            out << "\n" << closing << "]";
        } else {
            out << boost::json::serialize(value);
        }
    };
    write(write, json, 0);
    return out.str();
}

std::filesystem::path WriteGeneratedFile(const std::filesystem::path& dataDir, const std::string& jsonFileName,
                                         const boost::json::value& json, bool prettyPrint)
{
    const auto folder = GeneratedFolder(dataDir);
    // Throws std::filesystem::filesystem_error when the folder cannot be made; a folder already
    // there is no error.
    std::filesystem::create_directories(folder);
    const auto path = folder / (jsonFileName + ".json");
    const auto text = JsonText(json, prettyPrint);
    // The temporary stream is closed at the end of this statement, so the text has left its buffer
    // before the path is returned.
    std::ofstream(path, std::ios::trunc) << text;
    spdlog::info("{}", text);
    return path;
}

// --- bundles ---

std::string BundleReader::cSVFile;
std::string BundleReader::jsonFileName = "BundleData";
bool BundleReader::isDownload = false;
int BundleReader::nodeIndex = 2;
bool BundleReader::usePrettyPrint = false;
std::string BundleReader::Data;
BundleInfoList BundleReader::bundleData;

// A short line returns before `bundleData` is touched, so the records of the last successful read
// stay in place.
bool BundleReader::ReadCSV(std::string_view data, const std::function<void(const BundleInfoList&)>& Success)
{
    using enum ColumnId;
    auto rows = TabRows(data, 6, "bundles", "column: ");
    if (!rows)
        return false;
    BundleInfoList list;
    for (const auto& cells : *rows) {
        spdlog::debug("count:{}", rows->size());
        // The cells are given in the order of BundleInfo's fields, since the braces fill them by
        // position. Adding or moving a field there means changing this line too.
        BundleInfo info{Text(cells[At(BUNDLE_ID)]), Int(cells[At(LEVEL)]),  Int(cells[At(EXP)]),
                        Int(cells[At(EM_MIN)]),     Int(cells[At(EM_MAX)]), Text(cells[At(DROPTABLE_ID)])};
        spdlog::debug("bundleId{}", info.BundleId);
        spdlog::debug("Info: {} : {} : {} : {} : {} : {} ", info.BundleId, info.Level, info.Experience, info.EmMax,
                      info.EmMin, info.DropTableId);
        list.BundleList.push_back(std::move(info));
    }
    spdlog::debug("data count:{}", list.BundleList.size());
    // Stored before the callback runs, so a callback may already call ConvertToJsonFile.
    bundleData = list;
    if (Success)
        Success(list);
    return true;
}

// False covers both a file that cannot be opened and a sheet with a short line. In the first case
// Data keeps its earlier text; in the second it already holds the new one.
bool BundleReader::StartCSVReader()
{
    std::ifstream file(cSVFile, std::ios::binary);
    if (!file) {
        spdlog::error("bundles: cannot read {}", cSVFile);
        return false;
    }
    Data.assign(std::istreambuf_iterator<char>(file), {});
    return ReadCSV(Data, [](const BundleInfoList&) {});
}

// Writes whatever the last successful ReadCSV left, so until one has succeeded the file gets an
// empty list.
std::filesystem::path BundleReader::ConvertToJsonFile(const std::filesystem::path& dataDir)
{
    return WriteGeneratedFile(dataDir, jsonFileName, tavorin::protocol::ToJson(bundleData), usePrettyPrint);
}

// --- the other tables ---

bool CampaignTallyReader::ReadCSV(std::string_view data,
                                  const std::function<void(const std::vector<CampaignTallyInfo>&)>& Success)
{
    using enum ColumnId;
    auto rows = TabRows(data, 3, "campaign tallies", "column: ");
    if (!rows)
        return false;
    std::vector<CampaignTallyInfo> list;
    for (const auto& cells : *rows) {
        CampaignTallyInfo info{Text(cells[At(BUNDLE_ID)]), Int(cells[At(COUNT)]), Int(cells[At(DAILY_LIMIT)])};
        spdlog::debug("bundleId{}", info.BundleId);
        spdlog::debug("Info: {} : {} : {} ", info.BundleId, info.Count, info.DailyLimit);
        list.push_back(std::move(info));
    }
    if (Success)
        Success(list);
    return true;
}

bool DungeonDataReader::ReadCSV(std::string_view data, const std::function<void(const DungeonInfoList&)>& Success)
{
    using enum DungeonId;
    // REWARD_ID is column 11, so a row needs 12 cells.
    auto rows = TabRows(data, 12, "dungeons");
    if (!rows)
        return false;
    DungeonInfoList list;
    for (const auto& cells : *rows)
        list.DungeonList.push_back(
            {Text(cells[At(DUNGEON_ID)]), Text(cells[At(DUNGEON_TYPE)]), Text(cells[At(DUNGEON_NAME)]),
             Text(cells[At(KEYOBJECT)]), Int(cells[At(KEYCOST)]), Text(cells[At(DESCRIPTION)]),
             Text(cells[At(SCHEDULE)]), Flag(cells[At(SHOW_SCHEDULE)]), Flag(cells[At(SHOW_ENEMY_INTEL)]),
             Text(cells[At(LOOT_SHOW_TYPE)]), Text(cells[At(LEVEL_DATA)]), Text(cells[At(REWARD_ID)])});
    if (Success)
        Success(list);
    return true;
}

bool HeroBaseReqReader::ReadCSV(std::string_view data, const std::function<void(const HeroBaseInfoList&)>& Success)
{
    using enum HeroBaseId;
    auto rows = TabRows(data, 3, "hero base requirements");
    if (!rows)
        return false;
    HeroBaseInfoList list;
    // QTY and CHIP are read as numbers like RANK, so an unreadable cell gives 0 and the row stays.
    for (const auto& cells : *rows)
        list.heroFragmentList.push_back({Int(cells[At(RANK)]), Int(cells[At(QTY)]), Int(cells[At(CHIP)])});
    if (Success)
        Success(list);
    return true;
}

bool HeroFragmentDataReader::ReadCSV(std::string_view data,
                                     const std::function<void(const HeroFragmentInfoList&)>& Success)
{
    using enum HeroFragmentId;
    auto rows = TabRows(data, 3, "hero fragments");
    if (!rows)
        return false;
    HeroFragmentInfoList list;
    for (const auto& cells : *rows)
        list.heroFragmentList.push_back(
            {Text(cells[At(CONSUMABLE_ID)]), Int(cells[At(REQUIREDQTY)]), Text(cells[At(CHARACTER_ID)])});
    if (Success)
        Success(list);
    return true;
}

bool LevelUpRewardsReader::ReadCSV(std::string_view data, const std::function<void(const LevelUpRewardList&)>& Success)
{
    using enum LevelUpRewardsId;
    auto rows = TabRows(data, 5, "level-up rewards");
    if (!rows)
        return false;
    LevelUpRewardList list;
    for (const auto& cells : *rows) {
        // The sheet has one granted and one claimed cell a row, and both items of the row receive
        // them. They stay text, as RewardItem holds them, so their spelling is kept and Flag is
        // not applied.
        const auto granted = Text(cells[At(ISGRANTED)]);
        const auto claimed = Text(cells[At(ISCLAIMED)]);
        // The requirement is the sheet's first column but the record's last field. A row of 5, n1,
        // p1, false, false becomes a normal item n1 and a premium item p1, both with "false"
        // twice, and the requirement 5.
        list.levelUpRewardInfos.push_back({{Text(cells[At(NORMAL_ID)]), granted, claimed},
                                           {Text(cells[At(PREMIUM_ID)]), granted, claimed},
                                           Int(cells[At(REQUIREMENT)])});
    }
    if (Success)
        Success(list);
    return true;
}

bool PlayerXpRequirementsReader::ReadCSV(std::string_view data,
                                         const std::function<void(const PlayerXPRequirementInfoList&)>& Success)
{
    using enum PlayerXPRequirementId;
    // Three cells are used but five are needed, because the bundle id is column 4. Columns 1 and 3
    // are skipped: a row of 2, x, 150, y, b1 gives level 2, experience 150 and bundle b1.
    auto rows = TabRows(data, 5, "player experience");
    if (!rows)
        return false;
    PlayerXPRequirementInfoList list;
    for (const auto& cells : *rows)
        list.PlayerXpRequirementList.push_back(
            {Int(cells[At(PLAYER_LEVEL)]), Int(cells[At(PLAYER_EXP)]), Text(cells[At(BUNDLE_ID)])});
    if (Success)
        Success(list);
    return true;
}

bool PurchaseLimitConverter::ReadCSV(std::string_view data, const std::function<void(const LimitInfoList&)>& Success)
{
    using enum TableId;
    auto rows = TabRows(data, 4, "purchase limits");
    if (!rows)
        return false;
    spdlog::debug("COUNT list{}", rows->size());
    LimitInfoList list;
    for (const auto& cells : *rows) {
        // The type is kept as text and is not checked against LimitType, so an unknown period
        // passes through unchanged.
        LimitInfo info{Text(cells[At(ItemId)]), Text(cells[At(Type)]), Int(cells[At(CurrentTally)]),
                       Int(cells[At(MaxLimit)])};
        spdlog::debug("Info: {} : {} : {} : {}", info.ItemId, info.Type, info.CurrentTally, info.MaxLimit);
        list.LimitList.push_back(std::move(info));
    }
    if (Success)
        Success(list);
    return true;
}

void PurchaseLimitConverter::SplitJsonByType(const std::vector<LimitInfo>&, LimitType) {}

} // namespace Brelvik::Tavorin::PlayfabTools

namespace HVCSVReader::DailyRewardReader {

namespace tools = Brelvik::Tavorin::PlayfabTools;

std::optional<DailyRewardTables> DailyRewardReader::Group(std::string_view data)
{
    using enum TableId;
    // Groups are shared: every set id that maps to a group sees the rows added to it later.
    using Shared = std::shared_ptr<RewardInfoList>;
    std::vector<std::pair<std::string, Shared>> sevenDay, twentyEightDay;
    // Keeps the ids in the order they first appear and points a known id at its newest group. A
    // set has to fit within its cap: a seven-day id with ten rows, starting on a new group, would
    // end on the group holding only rows 8 to 10.
    auto store = [](std::vector<std::pair<std::string, Shared>>& sets, const std::string& setId, const Shared& group) {
        for (auto& [id, held] : sets)
            if (id == setId) {
                held = group;
                return;
            }
        sets.emplace_back(setId, group);
    };

    auto current = std::make_shared<RewardInfoList>();
    int counter = 0;
    bool twentyEightDayPart = false;
    // The helpers taken from `tools` here are in an unnamed namespace, so this class has to stay
    // in the same source file as them.
    for (auto line : tools::DataLines(data, "TableName: ")) {
        const auto cells = tools::Split(line, std::string_view(&COMMASEPARATOR, 1));
        if (cells.size() < 3) {
            spdlog::error("daily rewards: the line \"{}\" has {} cells of the 3 it needs", line, cells.size());
            return std::nullopt;
        }
        const std::string setId(cells[tools::At(SET_ID)]);
        const bool seven = setId.find("DR7") != std::string::npos;
        const int cap = seven ? 7 : 28;
        // Groups are cut by counting rows, not by a change of id: with a cap of 7, rows 1 to 7
        // share a group, and row 8 finds the counter at 7 and starts the next. The first 28-day
        // row starts a group whatever the count, since the last seven-day group may not be full.
        // The flag never goes back to false, which is why the seven-day sets must come first.
        if (!seven && !twentyEightDayPart) {
            current = std::make_shared<RewardInfoList>();
            twentyEightDayPart = true;
            counter = 0;
        } else if (counter >= cap) {
            current = std::make_shared<RewardInfoList>();
            counter = 0;
        }
        // The day passes through Int, so "07" and "7" both become "Day7", and a cell that does not
        // read becomes "Day0".
        RewardInfo info{setId, fmt::format("Day{}", tools::Int(cells[tools::At(DAY)])),
                        std::string(cells[tools::At(BUNDLE_ID)])};
        spdlog::debug("Info: {} : {} : {} ", info.SetId, info.Day, info.BundleId);
        // The key is copied out first, because the next call moves `info` away.
        const auto dayKey = info.Day;
        current->Set(dayKey, std::move(info));
        store(seven ? sevenDay : twentyEightDay, setId, current);
        ++counter;
    }

    DailyRewardTables tables;
    // The tables are filled only after the last row, when the shared groups are complete. Ids that
    // share a group each get its full set of days.
    for (auto [sets, out] : {std::pair{&sevenDay, &tables.DR7}, std::pair{&twentyEightDay, &tables.DR28}})
        for (const auto& [setId, group] : *sets) {
            // A row's own SetId can differ from the id it is listed under when two ids share a
            // group, so the log shows both.
            for (const auto& [day, info] : *group)
                spdlog::debug("+++ set: {3} Info: {0} : {1} : {2} ", info.SetId, day, info.BundleId, setId);
            out->Set(setId, *group);
        }
    return tables;
}

// Nothing is returned either when the file cannot be opened, which leaves Data as it was, or when
// a kept line is short.
std::optional<std::filesystem::path> DailyRewardReader::StartCSVReader(const std::filesystem::path& dataDir)
{
    std::ifstream file(cSVFile, std::ios::binary);
    if (!file) {
        spdlog::error("daily rewards: cannot read {}", cSVFile);
        return std::nullopt;
    }
    Data.assign(std::istreambuf_iterator<char>(file), {});
    return ReadCSV(dataDir);
}

// Works on Data alone, so it can convert text placed there without a file, or repeat the last
// conversion.
std::optional<std::filesystem::path> DailyRewardReader::ReadCSV(const std::filesystem::path& dataDir)
{
    auto tables = Group(Data);
    if (!tables)
        return std::nullopt;
    // The daily rewards are written unindented whatever the setting says.
    return tools::WriteGeneratedFile(dataDir, jsonFileName, tavorin::protocol::ToJson(*tables), false);
}

} // namespace HVCSVReader::DailyRewardReader
