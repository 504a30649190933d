/*
 * Converts a sheet to a JSON file by table name. ConvertTable looks the name up in Converters,
 * passes the file's whole text to the converter found there and hands the resulting JSON to
 * WriteGeneratedFile. Read turns the callback style of the readers into a plain return value. The
 * map and the name list are built on first use and kept, so a table added to the map appears in
 * TableNames too.
 */
#include "game/devtools/table_command.h"

#include "game/devtools/table_converters.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <ostream>

namespace Brelvik::Tavorin::PlayfabTools {

namespace {

using Records = std::optional<boost::json::value>;

/// Runs a reader and keeps what it delivered as JSON.
template <class List, class Reader> Records Read(Reader read, std::string_view data)
{
    Records records;
    // The reader calls back before it returns, so records is set by the time it is returned; a
    // short line brings no call and leaves it nullopt.
    read(data, [&records](const List& list) { records = tavorin::protocol::ToJson(list); });
    return records;
}

const std::map<std::string, std::function<Records(std::string_view)>>& Converters()
{
    static const std::map<std::string, std::function<Records(std::string_view)>> converters{
        {"bundles", [](std::string_view data) { return Read<BundleInfoList>(BundleReader::ReadCSV, data); }},
        {"campaign-tallies",
         [](std::string_view data) {
             // This reader delivers a bare vector, so List is the vector type itself.
             return Read<std::vector<CampaignTallyInfo>>(CampaignTallyReader::ReadCSV, data);
         }},
        {"dungeons", [](std::string_view data) { return Read<DungeonInfoList>(DungeonDataReader::ReadCSV, data); }},
        {"hero-base", [](std::string_view data) { return Read<HeroBaseInfoList>(HeroBaseReqReader::ReadCSV, data); }},
        {"hero-fragments",
         [](std::string_view data) { return Read<HeroFragmentInfoList>(HeroFragmentDataReader::ReadCSV, data); }},
        {"level-up-rewards",
         [](std::string_view data) { return Read<LevelUpRewardList>(LevelUpRewardsReader::ReadCSV, data); }},
        {"player-experience",
         [](std::string_view data) {
             return Read<PlayerXPRequirementInfoList>(PlayerXpRequirementsReader::ReadCSV, data);
         }},
        {"purchase-limits",
         [](std::string_view data) { return Read<LimitInfoList>(PurchaseLimitConverter::ReadCSV, data); }},
        {"daily-rewards",
         [](std::string_view data) -> Records {
             // Group returns its tables instead of calling back, so Read does not fit here.
             auto tables = HVCSVReader::DailyRewardReader::DailyRewardReader::Group(data);
             return tables ? Records(tavorin::protocol::ToJson(*tables)) : std::nullopt;
         }},
    };
    return converters;
}

} // namespace

const std::vector<std::string>& TableNames()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> listed;
        // std::map iterates in key order, so the names come out sorted, from "bundles" to
        // "purchase-limits".
        for (const auto& [name, convert] : Converters())
            listed.push_back(name);
        return listed;
    }();
    return names;
}

int ConvertTable(const std::string& table, const std::filesystem::path& input, const std::filesystem::path& dataDir,
                 std::string jsonFileName, bool prettyPrint, std::ostream& out, std::ostream& err)
{
    const auto converter = Converters().find(table);
    // Exit code 2 marks an unknown table; 1 marks a sheet that cannot be opened or converted.
    if (converter == Converters().end()) {
        err << "no table " << table << "\n";
        return 2;
    }
    std::ifstream file(input, std::ios::binary);
    if (!file) {
        err << "cannot read " << input.string() << "\n";
        return 1;
    }
    const std::string data(std::istreambuf_iterator<char>(file), {});
    // A sheet with only a header still converts, to an empty list; nullopt is left for a short
    // line.
    const auto records = converter->second(data);
    if (!records) {
        err << input.string() << ": a line has too few cells for the table " << table << "; nothing written\n";
        return 1;
    }
    if (jsonFileName.empty())
        jsonFileName = table;
    // The daily rewards are always written unindented.
    const auto written = WriteGeneratedFile(dataDir, jsonFileName, *records, prettyPrint && table != "daily-rewards");
    out << written.string() << "\n";
    return 0;
}

} // namespace Brelvik::Tavorin::PlayfabTools
