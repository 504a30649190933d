/*
 * Checks that content paths resolve only below a configured root and that failures come back as a
 * readable error text. It works on a real temporary folder holding one JSON file, which it deletes
 * at the end.
 */
#include "engine/assets/content.h"
#include "engine/scene/world.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace engine::assets {
namespace {

TEST(ContentTest, PathsStayInsideTheContentRootAndMissingFilesGiveClearErrors)
{
    World world; // SetContentRoot lasts until the world is torn down
    // The process id in the name keeps test processes that run at the same time out of each
    // other's folder.
    const auto root = std::filesystem::temp_directory_path() / ("tavorin-content-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "text");
    std::ofstream(root / "text" / "en.json") << "{}";
    SetContentRoot(root);
    EXPECT_EQ(ContentRoot(), root);

    const struct {
        const char* path;
        bool allowed;
    } cases[] = {
        {"text/en.json", true}, {"text/./en.json", true}, {"a/../text/en.json", true}, {"", false},
        {"/etc/passwd", false}, {"../secret", false},     {"text/../../x", false},
    };
    // A path and an error exclude each other: an allowed path leaves the error empty, a refused
    // one fills it. For example "text/../../x" goes down one level and up two, so it ends above
    // the root.
    for (const auto& c : cases) {
        std::string error;
        const auto file = ResolveContentPath(c.path, error);
        EXPECT_EQ(file.has_value(), c.allowed) << c.path;
        EXPECT_EQ(error.empty(), c.allowed) << c.path << ": " << error;
        if (file) {
            EXPECT_EQ(*file, root / "text" / "en.json");
        }
    }

    std::string error;
    EXPECT_EQ(ReadContentText("text/en.json", error), "{}");
    EXPECT_FALSE(ReadContentText("text/xx.json", error));
    EXPECT_NE(error.find("xx.json: no such file"), std::string::npos) << error;
    std::filesystem::remove_all(root);
}

} // namespace
} // namespace engine::assets
