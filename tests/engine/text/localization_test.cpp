/*
 * Checks how a term is looked up: in the current language's file, then in added sources, and at
 * last as the given default or the key itself. The fixture writes small language files to a
 * temporary folder and points the content root and the data path there before a test first asks
 * for the Localizer. Further checks cover change events, a language without a file, and the
 * language code kept in the preferences.
 */
#include "engine/assets/content.h"
#include "engine/device/preferences.h"
#include "engine/scene/fault.h"
#include "engine/scene/world.h"
#include "engine/text/localization.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace engine {
namespace {

class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetFaultCount();
        std::filesystem::create_directories(root / "text");
        // The temporary stream closes at the end of its statement, so the file is complete before
        // anything reads it.
        std::ofstream(root / "text" / "en.json")
            << R"({"name": "English", "terms": {"hello": "Hello", "reward": "You got {0} x{1}, {0}!"}})";
        std::ofstream(root / "text" / "de.json") << R"({"name": "Deutsch", "terms": {"hello": "Hallo"}})";
        // Repeats "hello" with another text, so that a lookup shows which of the two places wins.
        std::ofstream(root / "text" / "pages.json")
            << R"({"en": {"page.1": "Welcome", "hello": "not this"}, "de": {"page.1": "Willkommen"}})";
        assets::SetContentRoot(root);
        SetDataPath(root / "data");
    }
    void TearDown() override
    {
        Prefs().Save(); // so nothing is written into the folder once it is gone
        std::filesystem::remove_all(root);
        EXPECT_EQ(FaultCount(), 0);
    }

    World world;
    // Stands in as the owner of the event subscription, so the test needs no node or component.
    Trackable listener;
    // The process id keeps test processes running side by side out of each other's folders.
    std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("tavorin-localization-" + std::to_string(::getpid()));
};

TEST_F(LocalizationTest, TermsFallBackToSourcesThenToTheKeyOrDefault)
{
    Localization& text = Localizer();
    EXPECT_EQ(text.LanguageCode(), "en");
    EXPECT_EQ(text.LanguageName(), "English");
    EXPECT_EQ(text.Get("hello"), "Hello");
    // No source has been added yet, so the key itself comes back, or the default where one is
    // given.
    EXPECT_EQ(text.Get("page.1"), "page.1");
    EXPECT_EQ(text.Get("page.1", "?"), "?");
    EXPECT_EQ(text.Format("reward", "Gold", 3), "You got Gold x3, Gold!");
    // Items without an argument and broken braces stay as written, where the general Format would
    // throw. Translated text can thus be wrong without stopping the caller.
    EXPECT_EQ(Localization::FormatText("{0} {2} {x} {", std::vector<std::string>{"a"}), "a {2} {x} {");

    int changes = 0;
    text.changed.Add(&listener, [&changes] { ++changes; });
    std::string error;
    ASSERT_TRUE(text.AddSourceFile("PagesLocalizationSource", "text/pages.json", error)) << error;
    EXPECT_TRUE(text.HasSource("PagesLocalizationSource"));
    EXPECT_EQ(text.Get("page.1"), "Welcome");
    EXPECT_EQ(text.Get("hello"), "Hello"); // the language file comes first

    text.SetLanguageCode("de");
    // One call for the added source and one for the new language.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(text.LanguageName(), "Deutsch");
    EXPECT_EQ(text.Get("hello"), "Hallo");
    EXPECT_EQ(text.Get("page.1"), "Willkommen");
    // There is no falling back to English: German lacks this term, so the key is returned.
    EXPECT_EQ(text.Get("reward"), "reward");

    // A language without a file is still accepted. Its terms come back as keys, and LoadError
    // names the file that was not found.
    text.SetLanguageCode("xx");
    EXPECT_EQ(text.Get("hello"), "hello");
    EXPECT_NE(text.LoadError().find("xx.json"), std::string::npos);
    EXPECT_FALSE(text.AddSourceFile("Broken", "text/missing.json", error));
}

TEST_F(LocalizationTest, StartsInTheStoredLanguage)
{
    // Written before this test first calls Localizer, which takes its starting language from here.
    Prefs().SetString("lang-code", "de");
    EXPECT_EQ(Localizer().LanguageCode(), "de");
    EXPECT_EQ(Localizer().Get("hello"), "Hallo");
}

} // namespace
} // namespace engine
