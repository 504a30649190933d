/*
 * Checks how a region orders its levels, how saved progress picks the current level and region,
 * and how chapters are grouped by region. Campaign builds one set of definitions for the tests and
 * Progress builds a matching save record, tied to the definitions by ids written as text. The
 * tests pass levels from inside and outside a region to the stepping and lookup methods, and
 * compare pointers, so a result must be the very definition in the set.
 */
#include "campaign_fixture.h"
#include "game/data/definitions/region_data.h"
#include "game/data/save/campaign_data.h"

#include <memory>

namespace {

/// Region "Dark Forest" (id 50) with levels 1 to 5, region "Sky Port" (id 60) with level 9, and
/// level 8 in no region.
std::unique_ptr<engine::assets::DefinitionSet> Campaign()
{
    std::string json = "[";
    for (int id : {1, 2, 3, 4, 5, 8, 9})
        json += R"({"type": "LevelData", "id": "L)" + std::to_string(id) + R"(", "Id": )" + std::to_string(id) + "},";
    // Each level entry above ends in a comma, so this text can follow directly. The region Empty
    // is left out of the Regions list, and the chapter ids mix an underscore and a space on
    // purpose for the grouping test.
    json += R"(
      {"type": "RegionData", "id": "Dark Forest", "Id": 50, "m_LevelDataList": ["L1", "L2", "L3", "L4", "L5"]},
      {"type": "RegionData", "id": "Sky Port", "Id": 60, "m_LevelDataList": ["L9"]},
      {"type": "RegionData", "id": "Empty", "Id": 70},
      {"type": "RegionDataMasterList", "id": "Regions", "m_DataListRefs": ["Dark Forest", "Sky Port"]},
      {"type": "ChapterData", "id": "Dark_Forest.1", "m_Id": 1}, {"type": "ChapterData", "id": "Sky_Port", "m_Id": 2},
      {"type": "ChapterData", "id": "Dark Forest.2", "m_Id": 3},
      {"type": "ChapterDataMasterList", "id": "Chapters",
       "m_ChapterDataList": ["Dark_Forest.1", "Sky_Port", "Dark Forest.2"]}])";
    return LoadDefinitions(json);
}

const LevelData* Level(const engine::assets::DefinitionSet& set, int id)
{
    return set.Find<LevelData>("L" + std::to_string(id));
}

/// A campaign record whose region 50 has five level records, the first `cleared` of them cleared.
CampaignData Progress(int cleared)
{
    auto region = std::make_shared<RegionSaveData>();
    // Saves hold ids as text, so "50" has to be read as the number 50 before it can match the
    // region's Id.
    region->regionID = "50";
    for (int i = 1; i <= 5; ++i) {
        auto level = std::make_shared<LevelSaveData>();
        level->levelID = std::to_string(i);
        // A cleared level has a turn count and an uncleared one has -1. Progress(3) gives levels 1
        // to 3 the count 8 and levels 4 and 5 the -1.
        level->lowestTurnCount = i <= cleared ? 8 : -1;
        region->levelSaveDataList.push_back(level);
    }
    CampaignData campaign;
    campaign.regionSaveDataList.push_back(region);
    return campaign;
}

} // namespace

TEST(RegionData, StepsThroughItsLevelsInPlayOrder)
{
    const auto set = Campaign();
    const auto& region = *set->Find<RegionData>("Dark Forest");
    const auto& empty = *set->Find<RegionData>("Empty");
    EXPECT_EQ(region.GetFirstLevelData(), Level(*set, 1));
    EXPECT_EQ(region.GetLastLevelData(), Level(*set, 5));
    EXPECT_EQ(region.GetNextLevelData(Level(*set, 2)), Level(*set, 3));
    // Stepping stops at the ends: the last level is its own successor, as the first is its own
    // predecessor below.
    EXPECT_EQ(region.GetNextLevelData(Level(*set, 5)), Level(*set, 5));
    // A level that is not in the region steps to the region's first level.
    EXPECT_EQ(region.GetNextLevelData(Level(*set, 9)), Level(*set, 1));
    EXPECT_EQ(region.GetLastLevelData(Level(*set, 3)), Level(*set, 2));
    EXPECT_EQ(region.GetLastLevelData(Level(*set, 1)), Level(*set, 1));
    // A level of another region has no previous level here.
    EXPECT_EQ(region.GetLastLevelData(Level(*set, 9)), nullptr);
    EXPECT_TRUE(region.IsFirstLevelData(Level(*set, 1)));
    EXPECT_TRUE(region.IsLastLevelData(Level(*set, 5)));
    EXPECT_FALSE(empty.IsFirstLevelData(Level(*set, 1)));
    EXPECT_FALSE(empty.IsLastLevelData(Level(*set, 1)));
    EXPECT_EQ(empty.GetFirstLevelData(), nullptr);
    EXPECT_EQ(empty.GetLastLevelData(), nullptr);
    // The argument is a level's Id and the result its position from 0, so Id 4 is at 3. The
    // explicit type selects the lookup by number instead of by pointer.
    EXPECT_EQ(region.GetLevelIndex(std::uint16_t{4}), 3);
    EXPECT_EQ(region.GetLevelIndex(Level(*set, 8)), -1);
    EXPECT_EQ(region.GetLevelData(std::uint16_t{9}), nullptr);
}

TEST(RegionData, CurrentLevelFollowsTheLastClearedOne)
{
    const auto set = Campaign();
    const auto& region = *set->Find<RegionData>("Dark Forest");
    const CampaignData campaign = Progress(3);
    // With levels 1 to 3 cleared, offset 0 is level 3 and offset 1 is level 4. An offset of 10
    // would reach past the end and stops at 5, and -10 stops at 1.
    const struct {
        int offset, level;
    } cases[] = {{0, 3}, {1, 4}, {10, 5}, {-10, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(region.GetCurrentLevelData(c.offset, campaign), Level(*set, c.level)) << c.offset;
    // With nothing cleared the offset of 2 has no effect and the first level is current.
    EXPECT_EQ(region.GetCurrentLevelData(2, Progress(0)), Level(*set, 1));
    EXPECT_FALSE(region.IsCompleted(campaign));
    EXPECT_TRUE(region.IsCompleted(Progress(5)));
    // The save has no record of Sky Port, which counts as not completed.
    EXPECT_FALSE(set->Find<RegionData>("Sky Port")->IsCompleted(campaign));
}

TEST(RegionDataMasterList, FindsRegionsBySavedIdsAndLevels)
{
    const auto set = Campaign();
    const auto& regions = *set->Find<RegionDataMasterList>("Regions");
    // Hands the list its regions directly, so the lookups below do not depend on a load request
    // and a frame.
    regions.SetDataList({set->Find<RegionData>("Dark Forest"), set->Find<RegionData>("Sky Port")});
    RegionSaveData saved;
    LevelSaveData level;
    // The text must be a whole number that fits a 16-bit id: 70000 is above 65535, and "5x" must
    // not be read as 5.
    const struct {
        const char* text;
        const char* region;
    } cases[] = {{"60", "Sky Port"}, {"50", "Dark Forest"}, {"", nullptr}, {"70000", nullptr}, {"5x", nullptr}};
    for (const auto& c : cases) {
        saved.regionID = c.text;
        EXPECT_EQ(regions.GetData(saved), c.region ? set->Find<RegionData>(c.region) : nullptr) << c.text;
    }
    // A saved level leads to the region that contains it; level 8 exists but belongs to none.
    const struct {
        const char* text;
        const char* region;
    } levels[] = {{"9", "Sky Port"}, {"2", "Dark Forest"}, {"8", nullptr}, {"", nullptr}};
    for (const auto& c : levels) {
        level.levelID = c.text;
        EXPECT_EQ(regions.GetData(level), c.region ? set->Find<RegionData>(c.region) : nullptr) << c.text;
    }
    EXPECT_EQ(regions.GetDataIndex(Level(*set, 9)), 1);
    EXPECT_EQ(regions.GetData(Level(*set, 8)), nullptr);
    // One step on from a completed Dark Forest is Sky Port, while a half-finished Dark Forest is
    // still current at offset 0.
    EXPECT_EQ(regions.GetCurrentData(1, Progress(5)), set->Find<RegionData>("Sky Port"));
    EXPECT_EQ(regions.GetCurrentData(0, Progress(2)), set->Find<RegionData>("Dark Forest"));
}

TEST(RegionData, EnvironmentNamesAndChapterGrouping)
{
    const auto set = Campaign();
    const auto& region = *set->Find<RegionData>("Dark Forest");
    // The name drops the space from the region's id and counts presets from 1 with two digits, so
    // index 0 is Preset01 and index 11 is Preset12.
    EXPECT_EQ(region.EnvironmentReferenceName(0), "EnvironmentPrefab_DarkForest_Preset01");
    EXPECT_EQ(region.EnvironmentReferenceName(11), "EnvironmentPrefab_DarkForest_Preset12");
    EXPECT_EQ(region.EnvironmentReferenceName(-1), "");

    const auto& chapters = *set->Find<ChapterDataMasterList>("Chapters");
    chapters.Initialize({&region, set->Find<RegionData>("Sky Port")});
    const auto& map = chapters.ChapterDataMap();
    // Groups are keyed by the region name with underscores, without the part after the dot. "Dark
    // Forest.2" is written with a space and joins no group, yet GetByID still finds it.
    ASSERT_EQ(map.size(), 2u);
    EXPECT_EQ(map.at("Dark_Forest"), (std::vector<const ChapterData*>{set->Find<ChapterData>("Dark_Forest.1")}));
    EXPECT_EQ(map.at("Sky_Port"), (std::vector<const ChapterData*>{set->Find<ChapterData>("Sky_Port")}));
    EXPECT_EQ(chapters.GetByID(3), set->Find<ChapterData>("Dark Forest.2"));
    EXPECT_EQ(chapters.GetByIndex(3), nullptr);
    EXPECT_EQ(chapters.GetIndexOf(set->Find<ChapterData>("Sky_Port")), 1);
    // The JSON gives no title, so it is made up in code, and its number is not the chapter's m_Id,
    // which is 2.
    EXPECT_EQ(set->Find<ChapterData>("Sky_Port")->m_ChapterTitle, "Chapter 1");
}
