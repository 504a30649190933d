#pragma once

#include "test_content_dir.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <string>

namespace tavorin::test {

/// A copy of the content's title data and definitions in which one file says one thing differently.
class ChangedContent {
public:
    ChangedContent(const std::string& file, const std::string& from, const std::string& to)
        // Each copy has its own folder: the suite runs its tests side by side, and other checkouts may too.
        : root(std::filesystem::temp_directory_path() /
               ("tavorin_changed_content_" + std::to_string(std::random_device{}())))
    {
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        for (const char* folder : {"title", "definitions", "social"})
            std::filesystem::copy(std::filesystem::path(TAVORIN_CONTENT_DIR) / folder, root / folder,
                                  std::filesystem::copy_options::recursive);
        // Its downloads name art that the copy leaves out.
        std::filesystem::remove(root / "title" / "downloads.json");
        std::stringstream text;
        text << std::ifstream(root / file).rdbuf();
        std::string changed = text.str();
        const auto at = changed.find(from);
        EXPECT_NE(at, std::string::npos) << file << " has no " << from;
        if (at != std::string::npos)
            changed.replace(at, from.size(), to);
        std::ofstream(root / file, std::ios::trunc) << changed;
    }
    ~ChangedContent() { std::filesystem::remove_all(root); }
    ChangedContent(const ChangedContent&) = delete;
    ChangedContent& operator=(const ChangedContent&) = delete;

    const std::filesystem::path root;
};

} // namespace tavorin::test
