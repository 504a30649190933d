// The database's log is copied back into its file beside the commits, on a connection of its own; once the log is
// long, a commit copies the little left itself, since the log can only start over once all of it is copied.

#include "service/storage/database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <random>
#include <thread>

namespace {

namespace fs = std::filesystem;
namespace storage = tavorin::service::storage;

TEST(DatabaseLog, StaysBoundedUnderUnbrokenCommitsAndKeepsEveryOne)
{
    const auto dir = fs::temp_directory_path() / fmt::format("tavorin-log-{}", std::random_device{}());
    fs::create_directories(dir);
    const auto file = dir / "tavorin.db";
    const auto log = fs::path(file.string() + "-wal");
    // About ten pages a commit: six thousand pages in all, past the length at which a commit copies the rest.
    constexpr int commits = 600;
    std::uintmax_t longest = 0;
    {
        storage::Database database(file);
        database.Sql().exec("CREATE TABLE filler(n INTEGER PRIMARY KEY, body BLOB NOT NULL)");
        for (int i = 0; i < commits; ++i) {
            storage::Transaction transaction(database);
            auto insert = database.Prepare("INSERT INTO filler(n, body) VALUES(?, zeroblob(40000))");
            insert->bind(1, i);
            insert->exec();
            transaction.Commit();
            std::error_code missing;
            if (auto size = fs::file_size(log, missing); !missing)
                longest = std::max(longest, size);
        }
    }
    EXPECT_GT(longest, 0U);
    EXPECT_LT(longest, 4500U * 4096U) << "the log grew while commits kept coming";
    {
        SQLite::Database reopened(file.string(), SQLite::OPEN_READONLY);
        EXPECT_EQ(reopened.execAndGet("SELECT COUNT(*) FROM filler").getInt(), commits);
        EXPECT_EQ(reopened.execAndGet("PRAGMA integrity_check").getString(), "ok");
    }
    fs::remove_all(dir);
}

// The copier follows the log while commits keep coming, long before the commits have to copy it themselves: a
// connection that has not read the file yet sees no log, and its copies would do nothing.
TEST(DatabaseLog, IsCopiedBackBeforeItIsLong)
{
    const auto dir = fs::temp_directory_path() / fmt::format("tavorin-copy-{}", std::random_device{}());
    fs::create_directories(dir);
    const auto file = dir / "tavorin.db";
    {
        storage::Database database(file);
        database.Sql().exec("CREATE TABLE filler(n INTEGER PRIMARY KEY, body BLOB NOT NULL)");
        const auto before = fs::file_size(file);
        // About ten pages a commit, two thousand in all: past the length at which copying starts, well short of
        // the one at which a commit copies the rest.
        for (int i = 0; i < 200; ++i) {
            storage::Transaction transaction(database);
            auto insert = database.Prepare("INSERT INTO filler(n, body) VALUES(?, zeroblob(40000))");
            insert->bind(1, i);
            insert->exec();
            transaction.Commit();
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (fs::file_size(file) < before + 1000U * 4096U && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_GE(fs::file_size(file), before + 1000U * 4096U) << "nothing of the log reached the file";
    }
    fs::remove_all(dir);
}

} // namespace
