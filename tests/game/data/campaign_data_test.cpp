#include "engine/scene/statics.h"
#include "game/data/definitions/level_star_requirement.h"
#include "game/data/save/blitz_raid_save_data.h"
#include "game/data/save/campaign_data.h"
#include "game/data/save/chapter_save_data.h"

#include <gtest/gtest.h>

namespace {

std::shared_ptr<LevelSaveData> Level(std::string id, std::string name, int turns = -1)
{
    auto level = std::make_shared<LevelSaveData>();
    level->levelID = std::move(id);
    level->levelName = std::move(name);
    level->lowestTurnCount = turns;
    return level;
}

std::shared_ptr<RegionSaveData> Region(std::string id, std::string name, std::vector<int> turns)
{
    auto region = std::make_shared<RegionSaveData>();
    region->regionID = id;
    region->regionName = name;
    for (std::size_t i = 0; i < turns.size(); ++i)
        region->levelSaveDataList.push_back(Level(id + std::to_string(i), name + "-" + std::to_string(i), turns[i]));
    return region;
}

class CampaignDataTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Region 70 holds levels 700 and 701; region 71 is not a known region.
        *RegionSaveData::regionLevelIds = [this](std::uint16_t id) { return id == 70 ? &ids : nullptr; };
    }
    void TearDown() override { engine::ResetStatics(); }

    std::vector<std::uint16_t> ids{700, 701};
};

} // namespace

TEST(LevelStarRequirement, StarsForTurnCounts)
{
    const std::pair<int, int> cases[] = {{-1, -1}, {0, 3}, {1, 3}, {6, 3}, {7, 2}, {11, 2}, {12, 1}, {1000, 1}};
    for (auto [turns, stars] : cases)
        EXPECT_EQ(LevelStarRequirement::GetStarCount(turns), stars) << turns;
}

TEST(LevelSaveData, MissingTurnCountCountsAsClearedAndNullIsRefused)
{
    LevelSaveData level;
    level.InitFromJSON("null");
    EXPECT_EQ(level.lowestTurnCount, -1);
    level.InitFromJSON(R"({"levelIDKey":"12","levelNameKey":"1-3"})");
    EXPECT_EQ(level.lowestTurnCount, 0);
    EXPECT_TRUE(level.IsLevelComplete());
    EXPECT_EQ(level.LevelID(), 12);

    // Ids that are not 16-bit decimals match nothing instead of being read as 0.
    for (const char* id : {"", "x", "12a", "65536", "-1"}) {
        level.levelID = id;
        EXPECT_EQ(level.LevelID(), std::nullopt) << id;
    }
}

TEST_F(CampaignDataTest, ProgressFollowsTheLastClearedLevel)
{
    auto region = Region("70", "Dawn", {5, -1, -1});
    EXPECT_EQ(region->HighestLevelIndex(), 0);
    EXPECT_FALSE(region->IsRegionComplete());
    region->levelSaveDataList[2]->lowestTurnCount = 9;
    EXPECT_EQ(region->HighestLevelIndex(), 2);
    EXPECT_TRUE(region->IsRegionComplete());

    EXPECT_TRUE(Region("71", "One", {-1})->IsRegionComplete());
    auto empty = Region("72", "None", {});
    EXPECT_TRUE(empty->IsRegionComplete());
    EXPECT_FALSE(empty->IsRegionValid());

    CampaignData campaign;
    campaign.regionSaveDataList = {Region("70", "Dawn", {-1, -1}), empty};
    EXPECT_EQ(campaign.HighestRegionIndex(), 0); // the empty region never counts
    EXPECT_EQ(campaign.HighestRegionSaveData()->regionName, "Dawn");
    campaign.regionSaveDataList.push_back(Region("73", "Dusk", {3, 3}));
    EXPECT_EQ(campaign.HighestRegionIndex(), 2);
    EXPECT_EQ(campaign.HighestLevelIndex(), 1);
    EXPECT_EQ(campaign.GetLevelSaveData(731)->levelName, "Dusk-1");
    EXPECT_EQ(campaign.GetRegionSaveDataOfLevel(700)->regionName, "Dawn");
    EXPECT_EQ(campaign.GetRegionSaveData("Dusk")->regionID, "73");
    EXPECT_EQ(campaign.GetRegionSaveData(std::uint16_t{99}), nullptr);

    campaign.regionSaveDataList[0]->regionID = "";
    EXPECT_EQ(campaign.GetRegionSaveData(std::uint16_t{0}), nullptr);
}

TEST_F(CampaignDataTest, StarsCountOnlyClearedLevelsOfTheRegionDefinition)
{
    auto region = Region("70", "Dawn", {6, -1});
    region->levelSaveDataList.push_back(Level("799", "stray", 1)); // not in the definition
    EXPECT_EQ(region->MaxStarsAcquired(), 3);
    region->levelSaveDataList[1]->lowestTurnCount = 11;
    EXPECT_EQ(region->MaxStarsAcquired(), 5);
    EXPECT_EQ(Region("71", "Unknown", {1, 1})->MaxStarsAcquired(), 0);
}

TEST_F(CampaignDataTest, RoundTripsByPositionAndIgnoresWhatTheAccountLacks)
{
    CampaignData campaign;
    campaign.regionSaveDataList = {Region("70", "Dawn", {6, 12}), Region("71", "Dusk", {-1, -1})};
    campaign.regionSaveDataList[0]->isRegionMasteryRewardClaimed = true;
    const std::string expected =
        R"({"highestRegionClearedKey":0,"highestLevelClearedKey":1,)"
        R"("regionDataKey_0":{"regionIDKey":"70","regionNameKey":"Dawn","maxStarsAcquiredKey":4,)"
        R"("regionMasterRewardClaimedKey":true,)"
        R"("levelListKey_0":{"levelIDKey":"700","levelNameKey":"Dawn-0","turnCountKey":6},)"
        R"("levelListKey_1":{"levelIDKey":"701","levelNameKey":"Dawn-1","turnCountKey":12}},)"
        R"("regionDataKey_1":{"regionIDKey":"71","regionNameKey":"Dusk","maxStarsAcquiredKey":0,)"
        R"("regionMasterRewardClaimedKey":false,)"
        R"("levelListKey_0":{"levelIDKey":"710","levelNameKey":"Dusk-0","turnCountKey":-1},)"
        R"("levelListKey_1":{"levelIDKey":"711","levelNameKey":"Dusk-1","turnCountKey":-1}}})";
    EXPECT_EQ(campaign.ToJSONString(), expected);

    CampaignData back;
    back.regionSaveDataList = {Region("0", "", {-1, -1}), Region("0", "", {-1, -1})};
    back.InitFromJSON(expected);
    EXPECT_EQ(back.ToJSONString(), expected);
    EXPECT_EQ(back.regionSaveDataList[0]->maxStarsAcquired, 4);

    // Fewer entries leave later regions alone; entries beyond the account's regions or levels
    // are ignored; a missing level entry keeps that level.
    back.InitFromJSON(R"({"regionDataKey_0":{"regionIDKey":"70","levelListKey_0":{"turnCountKey":2},)"
                      R"("levelListKey_5":{"turnCountKey":1}},"regionDataKey_7":{"regionIDKey":"9"}})");
    EXPECT_EQ(back.regionSaveDataList[0]->levelSaveDataList[0]->lowestTurnCount, 2);
    EXPECT_EQ(back.regionSaveDataList[0]->levelSaveDataList[1]->lowestTurnCount, 12);
    EXPECT_EQ(back.regionSaveDataList[0]->regionName, ""); // read even when missing
    EXPECT_EQ(back.regionSaveDataList[1]->regionName, "Dusk");
    EXPECT_EQ(back.RegionSaveDataCount(), 2);

    for (const char* text : {"", "null", "{\"regionDataKey_0\":", "[]", "{\"regionDataKey_0\":5}"})
        back.InitFromJSON(text);
    EXPECT_EQ(back.regionSaveDataList[1]->regionName, "Dusk");
}

TEST(BlitzRaidSaveData, RoundTripsAndUpdatesPointsByIndex)
{
    BlitzRaidSaveData raid;
    const std::string fresh =
        R"({"attemptsKey":3,"attemptPointsKey_0":0,"attemptPointsKey_1":0,"attemptPointsKey_2":0})";
    EXPECT_EQ(raid.ToJSONString(), fresh);
    raid.InitFromJSON(fresh);
    EXPECT_EQ(raid.ToJSONString(), fresh);

    auto points = std::make_shared<std::vector<double>>(std::vector<double>{1250.5, 30, 0});
    raid.SetAttemptPoints(points);
    raid.SetAttempts(1);
    const std::string played =
        R"({"attemptsKey":1,"attemptPointsKey_0":1250.5,"attemptPointsKey_1":30,"attemptPointsKey_2":0})";
    EXPECT_EQ(raid.ToJSONString(), played);

    BlitzRaidSaveData back;
    back.InitFromJSON(R"({"attemptsKey":2,"attemptPointsKey_1":7,"attemptPointsKey_3":9,"a":0,"b":0})");
    EXPECT_EQ(back.Attempts(), 2);
    EXPECT_EQ(*back.AttemptPoints(), (std::vector<double>{0, 7, 0}));
    back.InitFromJSON("{}");
    EXPECT_EQ(back.Attempts(), 0);
    EXPECT_EQ(*back.AttemptPoints(), (std::vector<double>{0, 7, 0}));

    (*points)[2] = 5; // shared, not copied
    EXPECT_EQ(raid.ToJSONString(),
              R"({"attemptsKey":1,"attemptPointsKey_0":1250.5,"attemptPointsKey_1":30,"attemptPointsKey_2":5})");
}

TEST(ChapterSaveData, RoundTripsItsLiteralTextAndReadsByPosition)
{
    ChapterSaveData chapter;
    chapter.chapterID = "3";
    chapter.levelData = {Level("700", "1-1", 4), Level("701", "1-2")};
    const std::string text = R"({"chapterIDKey":"3","levelListKey_0":{"levelIDKey":"700","levelNameKey":"1-1",)"
                             R"("turnCountKey":4},"levelListKey_1":{"levelIDKey":"701","levelNameKey":"1-2",)"
                             R"("turnCountKey":-1}})";
    EXPECT_EQ(chapter.ToJSONString(), text);

    ChapterSaveData read;
    read.levelData = {Level("", ""), Level("", "")};
    read.InitFromJSON(text);
    EXPECT_EQ(read.ToJSONString(), text);

    // A number id reads as its text; a missing level entry leaves that record as it was; a
    // level beyond the records has no place and is ignored.
    read.InitFromJSON(R"({"chapterIDKey":7,"levelListKey_0":{"levelIDKey":"9","turnCountKey":2},)"
                      R"("levelListKey_2":{"levelIDKey":"5"}})");
    EXPECT_EQ(read.chapterID, "7");
    EXPECT_EQ(read.levelData[0]->levelID, "9");
    EXPECT_EQ(read.levelData[1]->levelID, "701");
    EXPECT_EQ(read.totalLevels(), 2);

    // Broken, wrongly typed or empty text reads as an object without entries.
    for (const char* bad : {"", "{", "[1,2]", "\"x\"", "null"}) {
        ChapterSaveData other;
        other.chapterID = "keep";
        other.levelData = {Level("1", "a", 3)};
        other.InitFromJSON(bad);
        EXPECT_EQ(other.chapterID, "") << bad;
        EXPECT_EQ(other.levelData[0]->lowestTurnCount, 3) << bad;
    }
}

TEST(ChapterSaveData, ProgressQueries)
{
    struct Case {
        std::vector<int> turns;
        int cleared, firstOpen;
        bool complete;
    };
    const Case cases[] = {
        {{}, 0, 0, true},
        {{-1, -1}, 0, 0, false},
        {{3, -1, 5}, 2, 1, false},
        {{3, 4}, 2, 0, true}, // every level cleared: the chapter is complete
    };
    for (const Case& c : cases) {
        ChapterSaveData chapter;
        for (int turns : c.turns)
            chapter.levelData.push_back(Level("1", "a", turns));
        EXPECT_EQ(chapter.totalLevelsCleared(), c.cleared);
        EXPECT_EQ(chapter.highestLevelCleared(), c.firstOpen);
        EXPECT_EQ(chapter.isChapterComplete(), c.complete);
        EXPECT_EQ(chapter.highestLevelLevel(), chapter.GetLevelSaveDataByIndex(c.firstOpen));
    }
    ChapterSaveData chapter;
    chapter.levelData = {Level("1", "a")};
    EXPECT_EQ(chapter.GetLevelSaveDataByIndex(-1), nullptr);
    EXPECT_EQ(chapter.GetLevelSaveDataByIndex(1), nullptr);
}
