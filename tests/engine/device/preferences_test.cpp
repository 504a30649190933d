#include "engine/device/preferences.h"
#include "engine/scene/fault.h"
#include "engine/scene/world.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <unistd.h>

namespace engine {
namespace {

class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetFaultCount();
        std::filesystem::remove_all(folder);
        Start();
    }
    void TearDown() override
    {
        world.reset();
        std::filesystem::remove_all(folder);
        EXPECT_EQ(FaultCount(), 0);
    }

    // A new world is a new start of the game: every Static, the preferences included, is rebuilt.
    void Start()
    {
        world.reset();
        world.emplace();
        SetDataPath(folder);
    }

    std::string FileText() const
    {
        std::ifstream in(folder / "preferences.json");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("tavorin-preferences-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
         std::to_string(::getpid()));
    std::optional<World> world;
};

TEST_F(PreferencesTest, ValuesSurviveARestartAndAreWrittenAtTheEndOfTheFrame)
{
    Prefs().SetInt("sounds_enabled", 0);
    Prefs().SetFloat("volume", 0.25f);
    Prefs().SetString("lang-code", "fr");
    Prefs().SetInt("gone", 1);
    Prefs().DeleteKey("gone");
    EXPECT_FALSE(std::filesystem::exists(folder / "preferences.json"));
    world->Tick(1.0f / 60);
    EXPECT_FALSE(Prefs().Dirty());
    EXPECT_EQ(FileText(), R"({"int":{"sounds_enabled":0},"float":{"volume":0.25},"string":{"lang-code":"fr"}})");

    Start();
    EXPECT_TRUE(Prefs().Has("sounds_enabled"));
    EXPECT_EQ(Prefs().GetInt("sounds_enabled", 1), 0);
    EXPECT_FLOAT_EQ(Prefs().GetFloat("volume"), 0.25f);
    EXPECT_EQ(Prefs().GetString("lang-code", "en"), "fr");
    EXPECT_FALSE(Prefs().Has("gone"));

    // A key holds one kind; reading it as another gives the fallback.
    EXPECT_EQ(Prefs().GetInt("volume", 7), 7);
    EXPECT_EQ(Prefs().GetString("sounds_enabled", "x"), "x");
    Prefs().SetString("volume", "loud");
    EXPECT_EQ(Prefs().GetFloat("volume", -1), -1);
    EXPECT_EQ(Prefs().GetString("volume"), "loud");

    // Saving explicitly, then a restart without a frame in between.
    Prefs().SetFloat("whole", 2.0f);
    EXPECT_TRUE(Prefs().Save());
    Prefs().DeleteAll();
    Start(); // the change still pending is written when the old start ends
    EXPECT_FALSE(Prefs().Has("whole"));
    EXPECT_FALSE(Prefs().Has("lang-code"));
}

TEST_F(PreferencesTest, DamagedFileIsMovedAsideAndTheGameStartsWithDefaults)
{
    for (const char* damaged : {"{\"int\":{\"a\":", "[1,2]", "{\"int\":3}", ""}) {
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "preferences.json") << damaged;
        Start();
        EXPECT_FALSE(Prefs().Has("a")) << damaged;
        EXPECT_EQ(Prefs().GetInt("sounds_enabled", 1), 1) << damaged;
        EXPECT_TRUE(std::filesystem::exists(folder / "preferences.json.damaged")) << damaged;
        EXPECT_FALSE(std::filesystem::exists(folder / "preferences.json")) << damaged;
        std::filesystem::remove_all(folder);
    }
    Prefs().SetInt("a", 5);
    world->Tick(1.0f / 60);
    Start();
    EXPECT_EQ(Prefs().GetInt("a"), 5);
    EXPECT_TRUE(Prefs().SetAside().empty());
}

// A second damage finds the first file set aside still there: it is numbered, never overwritten.
TEST_F(PreferencesTest, FilesSetAsideAreNumberedAndKept)
{
    std::filesystem::create_directories(folder);
    for (const char* damaged : {"first", "second", "third"}) {
        std::ofstream(folder / "preferences.json") << damaged;
        Start();
        EXPECT_FALSE(Prefs().Has("a"));
        EXPECT_FALSE(Prefs().SetAside().empty());
    }
    auto text = [&](const char* name) {
        std::stringstream read;
        read << std::ifstream(folder / name).rdbuf();
        return read.str();
    };
    EXPECT_EQ(text("preferences.json.damaged"), "first");
    EXPECT_EQ(text("preferences.json.damaged.2"), "second");
    EXPECT_EQ(text("preferences.json.damaged.3"), "third");
}

} // namespace
} // namespace engine
