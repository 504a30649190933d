#include "engine/audio/sound_system.h"
#include "engine/device/preferences.h"
#include "engine/scene/fault.h"
#include "engine/scene/world.h"
#include "game/shell/settings_api.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

using Brelvik::Tavorin::Settings::SettingsAPI;

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::ResetFaultCount();
        std::filesystem::remove_all(folder);
        Start();
    }
    void TearDown() override
    {
        engine::Prefs().Save();
        world.reset();
        std::filesystem::remove_all(folder);
        EXPECT_EQ(engine::FaultCount(), 0);
    }

    // A new world is a new run of the game: the preferences are read again from the file.
    void Start()
    {
        world.reset();
        world.emplace();
        engine::SetDataPath(folder);
        const char* root = std::getenv("TAVORIN_CONTENT");
        sound = &world->AddSystem<engine::audio::SoundSystem>(engine::audio::SoundSystem::Options{
            std::filesystem::path(root ? root : "content") / "audio", engine::audio::Output::Silent, {}});
    }

    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tavorin-settings-" + std::to_string(::getpid()));
    std::optional<engine::World> world;
    engine::audio::SoundSystem* sound = nullptr;
};

TEST_F(SettingsTest, SwitchesStartOnAndAreKeptInThePreferencesAcrossRuns)
{
    EXPECT_TRUE(SettingsAPI::SoundsEnabled());
    EXPECT_TRUE(SettingsAPI::MusicEnabled());

    SettingsAPI::SetMusicEnabled(false);
    EXPECT_EQ(engine::Prefs().GetInt(SettingsAPI::MUSIC_PREF_KEY, -1), 0);
    EXPECT_TRUE(sound->Playlists().Muted());
    EXPECT_FALSE(sound->Mixer().Muted(engine::audio::Bus::Sfx)) << "music off leaves the effects playing";
    world->Tick(1.0f / 60);

    Start();
    EXPECT_FALSE(SettingsAPI::MusicEnabled());
    EXPECT_TRUE(SettingsAPI::SoundsEnabled());
    SettingsAPI::SetSoundsEnabled(false);
    SettingsAPI::SetMusicEnabled(true);
    SettingsAPI::TogglePushNotifications(true);
    world->Tick(1.0f / 60);

    Start();
    EXPECT_FALSE(SettingsAPI::SoundsEnabled());
    EXPECT_TRUE(SettingsAPI::MusicEnabled());
    EXPECT_EQ(engine::Prefs().GetInt(SettingsAPI::SOUND_PREF_KEY, -1), 0);
    EXPECT_FALSE(engine::Prefs().Has("push_notifs_enabled")) << "the push hook stores nothing";

    // Only 1 reads as on.
    engine::Prefs().SetInt(SettingsAPI::SOUND_PREF_KEY, 2);
    EXPECT_FALSE(SettingsAPI::SoundsEnabled());
}

} // namespace
