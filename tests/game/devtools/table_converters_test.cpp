#include "game/devtools/table_command.h"
#include "game/devtools/table_converters.h"

#include <boost/json.hpp>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sstream>

namespace {

using namespace Brelvik::Tavorin::PlayfabTools;
using HVCSVReader::DailyRewardReader::DailyRewardReader;

std::optional<PlayerXPRequirementInfoList> PlayerExperience(std::string_view sheet)
{
    std::optional<PlayerXPRequirementInfoList> read;
    PlayerXpRequirementsReader::ReadCSV(sheet, [&read](const PlayerXPRequirementInfoList& list) { read = list; });
    return read;
}

// The tab-split readers skip the header, empty lines and lines that start with a comma, read columns by number
// and stop at the first short line.
TEST(TableConverters, TabSheetsReadTheirColumnsByNumber)
{
    const auto read = PlayerExperience("Level,x,Exp,y,Bundle\n5\tx\t1200\ty\tB12\r\n,ignored\n\n6\t\tlots\t\tB13\n");
    ASSERT_TRUE(read);
    ASSERT_EQ(read->PlayerXpRequirementList.size(), 2u);
    const auto& first = read->PlayerXpRequirementList[0];
    EXPECT_EQ(std::tie(first.PlayerLevel, first.PlayerExp, first.BundleId), std::tuple(5, 1200, std::string("B12")));
    // A number that does not read is 0.
    EXPECT_EQ(read->PlayerXpRequirementList[1].PlayerExp, 0);

    // A CR LF export gives what an LF export does.
    const auto crlf = PlayerExperience("h\r\n5\tx\t1200\ty\tB12\r\n");
    const auto lf = PlayerExperience("h\n5\tx\t1200\ty\tB12\n");
    ASSERT_TRUE(crlf && lf);
    EXPECT_EQ(tavorin::protocol::ToJson(*crlf), tavorin::protocol::ToJson(*lf));

    // A comma-separated export has one cell a line: nothing is delivered.
    bool delivered = false;
    EXPECT_FALSE(BundleReader::ReadCSV("Id,Level,Exp,Min,Max,Drop\nB1,1,10,1,2,D1\n",
                                       [&delivered](const BundleInfoList&) { delivered = true; }));
    EXPECT_FALSE(delivered);
}

TEST(TableConverters, DungeonFlagsComeFromTheirOwnColumns)
{
    std::optional<DungeonInfoList> read;
    ASSERT_TRUE(
        DungeonDataReader::ReadCSV("header\nD1\tAffinity\tEmber\tAP\t2\tHot\tMonday\tfalse\tTRUE\tAll\tlevel.1\tR1\n",
                                   [&read](const DungeonInfoList& list) { read = list; }));
    ASSERT_EQ(read->DungeonList.size(), 1u);
    const auto& dungeon = read->DungeonList[0];
    EXPECT_FALSE(dungeon.ShowSchedule);
    EXPECT_TRUE(dungeon.ShowEnemyIntel);
    EXPECT_EQ(dungeon.KeyCost, 2);
    EXPECT_EQ(dungeon.RewardID, "R1");
}

std::string DailyRows(const std::string& setId, int days)
{
    std::string rows;
    for (int day = 1; day <= days; ++day)
        rows += fmt::format("{},{},Bundle_{}_{}\n", setId, day, setId, day);
    return rows;
}

std::vector<std::string> Keys(const boost::json::object& object)
{
    std::vector<std::string> keys;
    for (const auto& member : object)
        keys.emplace_back(member.key());
    return keys;
}

// Seven-day sets come first, 28 rows make a 28-day set, and an eighth row of a seven-day set opens a group of its
// own, to which its set id then maps.
TEST(TableConverters, DailyRewardsGroupConsecutiveRowsIntoSets)
{
    const auto sheet = "SetId,Day,Bundle\n" + DailyRows("A_DR7", 7) + DailyRows("B_DR7", 7) + "B_DR7,8,Bundle_extra\n" +
                       DailyRows("C_DR28", 28);
    const auto tables = DailyRewardReader::Group(sheet);
    ASSERT_TRUE(tables);
    const auto json = tavorin::protocol::ToJson(*tables).as_object();
    EXPECT_EQ(Keys(json), (std::vector<std::string>{"DR7", "DR28"}));
    const auto& seven = json.at("DR7").as_object();
    EXPECT_EQ(Keys(seven), (std::vector<std::string>{"A_DR7", "B_DR7"}));
    EXPECT_EQ(seven.at("A_DR7").as_object().size(), 7u);
    EXPECT_EQ(seven.at("A_DR7").at("Day3").at("BundleId").as_string(), "Bundle_A_DR7_3");
    EXPECT_EQ(Keys(seven.at("B_DR7").as_object()), std::vector<std::string>{"Day8"});
    const auto& month = json.at("DR28").at("C_DR28").as_object();
    EXPECT_EQ(month.size(), 28u);
    EXPECT_EQ(month.at("Day28").at("SetId").as_string(), "C_DR28");

    EXPECT_FALSE(DailyRewardReader::Group("SetId,Day,Bundle\nA_DR7,1\n"));
}

// The command writes the table under the data folder, replacing an earlier file, and writes nothing for a sheet
// it cannot read.
TEST(TableConverters, CommandWritesTheTableUnderTheDataFolder)
{
    const auto dir = std::filesystem::temp_directory_path() / fmt::format("tavorin-tables-{}", std::random_device{}());
    std::filesystem::create_directories(dir);
    const auto sheet = dir / "bundles.tsv";
    std::ofstream(sheet) << "Id,Level,Exp,Min,Max,Drop\nB1\t3\t40\t1\t9\tDrop_1\n";
    std::ostringstream out, err;
    ASSERT_EQ(ConvertTable("bundles", sheet, dir, "Bundles", true, out, err), 0) << err.str();
    const auto written = GeneratedFolder(dir) / "Bundles.json";
    std::ifstream file(written);
    const std::string text(std::istreambuf_iterator<char>(file), {});
    EXPECT_NE(text.find("\n  \"BundleList\": [\n"), std::string::npos) << text;
    EXPECT_EQ(boost::json::parse(text),
              boost::json::parse(R"({"BundleList": [{"BundleId": "B1", "Level": 3, "Experience": 40, "EmMin": 1,
                                                     "EmMax": 9, "DropTableId": "Drop_1"}]})"));

    std::ofstream(sheet) << "Id,Level\nB1,3\n";
    EXPECT_EQ(ConvertTable("bundles", sheet, dir, "Short", false, out, err), 1);
    EXPECT_FALSE(std::filesystem::exists(GeneratedFolder(dir) / "Short.json"));
    EXPECT_EQ(ConvertTable("recipes", sheet, dir, "", false, out, err), 2);
    std::filesystem::remove_all(dir);
}

} // namespace
