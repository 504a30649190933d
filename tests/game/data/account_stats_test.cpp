#include "engine/device/preferences.h"
#include "engine/scene/statics.h"
#include "game/data/save/account_stats.h"
#include "game/data/save/save_load_manager.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

TEST(AccountStats, WritesItsFourKeysInOrderAndReadsMissingAsEmpty)
{
    AccountStats stats;
    const std::string fresh =
        R"({"currentXPKey":0,"displayPicIDKey":"dp.default","displayTitleIDKey":"title.default","displayNamekey":"New Account"})";
    EXPECT_EQ(stats.ToJSONString(), fresh);

    stats.AddXP(150);
    stats.displayName = "Rin";
    AccountStats back;
    back.InitFromJSON(stats.ToJSONString());
    EXPECT_EQ(back.ToJSONString(), stats.ToJSONString());

    back.InitFromJSON("{}");
    EXPECT_EQ(back.ToJSONString(),
              R"({"currentXPKey":0,"displayPicIDKey":"","displayTitleIDKey":"","displayNamekey":""})");
    back.currentXP = 2147483600;
    back.AddXP(100);
    EXPECT_EQ(back.currentXP, 2147483647);
}

class SaveLoadManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path() / ("tavorin-save-" + std::to_string(getpid()));
        std::filesystem::remove_all(folder);
        engine::SetDataPath(folder);
    }
    void TearDown() override
    {
        engine::ResetStatics();
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path folder;
};

TEST_F(SaveLoadManagerTest, KeepsTheWholeTextUnderItsPreferenceAndFile)
{
    EXPECT_FALSE(SaveLoadManager::doesSaveDataExist());
    EXPECT_EQ(SaveLoadManager::LoadData(), "");
    SaveLoadManager::SaveData(R"({"accountStatsKey":"{}"})");
    EXPECT_TRUE(SaveLoadManager::doesSaveDataExist());
    EXPECT_EQ(SaveLoadManager::LoadData(), R"({"accountStatsKey":"{}"})");

    EXPECT_EQ(SaveLoadManager::saveDataPath(), folder.string() + "/SaveData/");
    ASSERT_TRUE(SaveLoadManager::SaveData_ToDisk("first"));
    ASSERT_TRUE(SaveLoadManager::SaveData_ToDisk("second"));
    std::ifstream file(folder / "SaveData" / "QVD_A_SAV.txt");
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_EQ(text.str(), "second");
}
