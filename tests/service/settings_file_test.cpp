/*
 * Writes settings texts to a temporary file and loads the title content with it, checking that a
 * malformed text ends in a ContentFault and a well-formed one reaches content.settings. All cases
 * share one path on disk, so each write must replace the whole file before the next load. The
 * title folder stays the same throughout, which leaves the settings file as the one thing that
 * varies.
 */
#include "service/content/content_fault.h"
#include "service/content/title_content.h"
#include "test_content_dir.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The settings a server's data folder holds replace the title's own; a bad one stops the service with the
// file and the key that is wrong, so whoever edited it by hand knows what to mend.
TEST(SettingsFile, EveryFaultNamesTheFileAndTheKey)
{
    struct Case {
        const char* text;
        const char* expected;
    };
    // Each text holds one fault. AcceptedVersions is present wherever another key is at fault,
    // since its absence is a fault of its own. List elements are counted from zero: the 2 in
    // ["0.1.0", 2] is reported as AcceptedVersions[1].
    const std::vector<Case> cases = {
        {R"({"AcceptedVersions": "0.1.0"})", "AcceptedVersions: must be a list of texts"},
        {R"({"AcceptedVersions": ["0.1.0", 2]})", "AcceptedVersions[1]: must be text"},
        {R"({"Maintenance": false})", "AcceptedVersions: missing"},
        {R"({"AcceptedVersions": [], "Maintenance": "yes"})", "Maintenance: must be true or false"},
        {R"({"AcceptedVersions": [], "SessionSeconds": 5})", "SessionSeconds: must be an integer from 60"},
        {R"({"AcceptedVersions": [], "ReadableByOthers": {"a": 1}})", "ReadableByOthers: must be a list of texts"},
        {R"({"AcceptedVersions": [], "ReadableByOthers": [null]})", "ReadableByOthers[0]: must be text"},
        {R"({"AcceptedVersions": [], "Maintainance": true})", "Maintainance: unknown field"},
        {R"(["0.1.0"])", "(top): must be an object"},
        {R"({"AcceptedVersions": [)", "not JSON"},
    };
    // The process id keeps test processes running at the same time from overwriting each other's
    // file.
    const fs::path file = fs::temp_directory_path() / ("tavorin-settings-" + std::to_string(::getpid()) + ".json");
    for (const auto& c : cases) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before Load opens the file.
        std::ofstream(file, std::ios::trunc) << c.text;
        try {
            tavorin::service::TitleContent::Load(fs::path(TAVORIN_CONTENT_DIR) / "title", file);
            ADD_FAILURE() << c.text << " was accepted";
        } catch (const tavorin::service::ContentFault& fault) {
            const std::string message = fault.what();
            EXPECT_TRUE(message.starts_with(file.string() + ": ")) << message;
            EXPECT_NE(message.find(c.expected), std::string::npos) << c.text << " -> " << message;
        }
    }
    // The good form is read as it stands.
    std::ofstream(file, std::ios::trunc)
        << R"({"AcceptedVersions": ["0.1.0", "0.2.0"], "Maintenance": true, "ReadableByOthers": ["partyDataKey"]})";
    const auto content = tavorin::service::TitleContent::Load(fs::path(TAVORIN_CONTENT_DIR) / "title", file);
    EXPECT_EQ(content.settings.acceptedVersions, (std::vector<std::string>{"0.1.0", "0.2.0"}));
    EXPECT_TRUE(content.settings.maintenance);
    EXPECT_EQ(content.settings.readableByOthers, (std::vector<std::string>{"partyDataKey"}));
    fs::remove(file);
}

} // namespace
