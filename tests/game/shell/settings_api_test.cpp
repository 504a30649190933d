/*
 * Checks that the sound and music switches survive a restart, that the offered and stored
 * languages follow the texts on disk, and that support pages load or give an exact error. Two
 * fixtures work in temporary folders named after the process id. One rebuilds its world in the
 * middle of a test to act as a new run; the other writes a small content tree of its own and
 * points the engine at it. Both fail a test on a counted fault and delete their folder afterwards.
 */
#include "engine/assets/content.h"
#include "engine/audio/sound_system.h"
#include "engine/device/preferences.h"
#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/text/localization.h"
#include "game/shell/settings_api.h"
#include "game/shell/settings_localization_toggle.h"
#include "game/shell/support_pages.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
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
        // Tests in one process share this folder name, and process ids are reused, so old
        // preferences are removed before the first start; otherwise the switches might not begin
        // at their defaults.
        std::filesystem::remove_all(folder);
        Start();
    }
    void TearDown() override
    {
        // Order matters: the preferences are saved and the world is ended while the folder still
        // exists, and the folder is deleted last.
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
        // Without the variable the audio is looked up in a content folder relative to the working
        // directory, so it matters where the test is run from.
        const char* root = std::getenv("TAVORIN_CONTENT");
        sound = &world->AddSystem<engine::audio::SoundSystem>(engine::audio::SoundSystem::Options{
            std::filesystem::path(root ? root : "content") / "audio", engine::audio::Output::Silent, {}});
    }

    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tavorin-settings-" + std::to_string(::getpid()));
    // Optional so that Start can end one world and build the next within a single test.
    std::optional<engine::World> world;
    // Belongs to the current world and is set again by each Start; a copy kept from before a
    // restart must not be used.
    engine::audio::SoundSystem* sound = nullptr;
};

TEST_F(SettingsTest, SwitchesStartOnAndAreKeptInThePreferencesAcrossRuns)
{
    EXPECT_TRUE(SettingsAPI::SoundsEnabled());
    EXPECT_TRUE(SettingsAPI::MusicEnabled());

    SettingsAPI::SetMusicEnabled(false);
    // The default of -1 tells a stored 0 apart from a key that was never written.
    EXPECT_EQ(engine::Prefs().GetInt(SettingsAPI::MUSIC_PREF_KEY, -1), 0);
    EXPECT_TRUE(sound->Playlists().Muted());
    EXPECT_FALSE(sound->Mixer().Muted(engine::audio::Bus::Sfx)) << "music off leaves the effects playing";
    // Save is not called here: one frame and the end of the world have to be enough for the change
    // to reach the file.
    world->Tick(1.0f / 60);

    Start();
    EXPECT_FALSE(SettingsAPI::MusicEnabled());
    EXPECT_TRUE(SettingsAPI::SoundsEnabled());
    // Both switches are now turned the other way round, so each has been carried across a restart
    // once as on and once as off.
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

// A content folder of its own: language files and the support pages.
class SettingsContentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::ResetFaultCount();
        // Creates the root folder as well, since missing parents are made along the way.
        std::filesystem::create_directories(root / "text");
        std::filesystem::create_directories(root / "pages");
        Write("text/en.json", R"({"name": "English", "terms": {}})");
        Write("text/de.json", R"({"name": "Deutsch", "terms": {"Sound": "Ton"}})");
        // French has a name but no terms, which makes it the language that must not be offered.
        // English has no terms either and is offered all the same.
        Write("text/fr.json", R"({"name": "Fran\u00e7ais", "terms": {}})");
        // This file sits beside the language files but is keyed by language code and has no name;
        // the list of offered languages must pass over it.
        Write("text/pages.json", R"({"en": {"page.1": "Welcome"}})");
        engine::assets::SetContentRoot(root);
        engine::SetDataPath(root / "data");
    }
    void TearDown() override
    {
        engine::Prefs().Save();
        std::filesystem::remove_all(root);
        EXPECT_EQ(engine::FaultCount(), 0);
    }
    // The stream is a temporary, so the file is flushed and closed by the time the call returns.
    void Write(const std::string& file, std::string_view text) { std::ofstream(root / file) << text; }

    engine::World world;
    std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("tavorin-settings-content-" + std::to_string(::getpid()));
};

TEST_F(SettingsContentTest, OnlyLanguagesWithTextsAreOfferedAndAStoredOtherFallsBackToEnglish)
{
    using namespace Brelvik::Tavorin::Settings;
    std::vector<std::string> codes;
    for (const auto& language : OfferedLanguages())
        codes.push_back(language.code + "=" + language.name);
    EXPECT_EQ(codes, (std::vector<std::string>{"en=English", "de=Deutsch"}));

    // French has a file in the folder, so the fallback is decided by its lack of terms and not by
    // a missing file.
    engine::Prefs().SetString("lang-code", "fr");
    world.ActiveScene().AddRoot("Prefs").Add<LanguagePrefs>();
    world.Tick(1.0f / 60);
    EXPECT_EQ(engine::Localizer().LanguageCode(), "en");
    // The stored code is rewritten too, so the fallback lasts beyond this run.
    EXPECT_EQ(engine::Prefs().GetString("lang-code", ""), "en");
}

TEST_F(SettingsContentTest, SupportPagesReadOrSayWhatIsWrong)
{
    using Brelvik::Tavorin::Settings::SupportPages;
    // One page is valid and each of the others has a single defect: an empty section list, a
    // section without a text, and a page without a title.
    Write("pages/support.json", R"({
        "help": {"title": "Help", "sections": [{"heading": "Start", "text": "Tap Battle."}, {"heading": "", "text": "More."}]},
        "terms": {"title": "Terms", "sections": []},
        "privacy": {"title": "Privacy", "sections": [{"heading": "Data"}]},
        "odd": {"sections": [{"heading": "A", "text": "B"}]}})");
    std::string error;
    const auto help = SupportPages::Load(SupportPages::HELP, error);
    ASSERT_TRUE(help) << error;
    EXPECT_EQ(help->title, "Help");
    ASSERT_EQ(help->sections.size(), 2u);
    // An empty heading is accepted; only a missing one counts as an error.
    EXPECT_EQ(help->sections[1].heading, "");
    EXPECT_EQ(help->sections[1].text, "More.");

    // An empty section list gets the same message as an absent one, and sections are numbered from
    // 0. The last key is not in the file at all.
    const struct {
        std::string_view key;
        std::string_view error;
    } faults[] = {{"terms", "pages/support.json: terms: no \"sections\""},
                  {"privacy", "pages/support.json: privacy: section 0 needs a \"heading\" and a \"text\""},
                  {"odd", "pages/support.json: odd: no \"title\""},
                  {"credits", "pages/support.json: credits: no such page"}};
    for (const auto& fault : faults) {
        // Cleared each round so that the message left by the previous page cannot pass for this
        // one.
        error.clear();
        EXPECT_FALSE(SupportPages::Load(fault.key, error)) << fault.key;
        EXPECT_EQ(error, fault.error);
    }
}

} // namespace
