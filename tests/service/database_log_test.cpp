// The database's log is copied back into its file beside the commits, on a connection of its own; once the log is
// long, a commit copies the little left itself, since the log can only start over once all of it is copied.

#include "service/storage/database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <random>
#include <string>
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

// A commit's pages reach the log in one write when it flushes the log, before other connections may read them:
// a reader on a connection of its own, and the copier, only ever find whole commits, whether the commit waited for
// the disk or left the flush to the caller.
TEST(DatabaseLog, OtherConnectionsReadEveryCommitWhole)
{
    const auto dir = fs::temp_directory_path() / fmt::format("tavorin-gather-{}", std::random_device{}());
    fs::create_directories(dir);
    const auto file = dir / "tavorin.db";
    // Each commit adds a row of several pages whose text its number fixes, and two rows that cancel out.
    constexpr const char* body = "replace(hex(zeroblob(6000)), '00', printf('%02d', ?1 % 100))";
    constexpr int commits = 400;
    {
        storage::Database database(file);
        database.Sql().exec("CREATE TABLE rows(n INTEGER NOT NULL, amount INTEGER NOT NULL, body TEXT NOT NULL)");
        std::atomic<bool> done = false;
        std::string fault;
        int reads = 0;
        std::thread reader([&] {
            try {
                SQLite::Database other(file.string(), SQLite::OPEN_READONLY, 5000);
                const std::string check =
                    "SELECT COUNT(*), TOTAL(amount), "
                    "TOTAL(amount = 0 AND body <> replace(hex(zeroblob(6000)), '00', printf('%02d', n % 100))) "
                    "FROM rows";
                while (!done && fault.empty()) {
                    SQLite::Statement query(other, check);
                    query.executeStep();
                    const int count = query.getColumn(0).getInt();
                    if (count % 3 != 0 || query.getColumn(1).getDouble() != 0 || query.getColumn(2).getDouble() != 0)
                        fault = fmt::format("a commit was read in part after {} rows", count);
                    ++reads;
                }
            } catch (const std::exception& failure) {
                fault = failure.what();
            }
        });
        for (int i = 0; i < commits && fault.empty(); ++i) {
            storage::Transaction transaction(database);
            const std::pair<int, const char*> rows[] = {{0, body}, {i + 1, "''"}, {-(i + 1), "''"}};
            for (const auto& [amount, text] : rows) {
                auto insert =
                    database.Prepare(fmt::format("INSERT INTO rows(n, amount, body) VALUES(?1, ?2, {})", text));
                insert->bind(1, i);
                insert->bind(2, amount);
                insert->exec();
            }
            if (i % 2 == 0) {
                transaction.Commit();
            } else {
                transaction.CommitUnsynced();
                database.SyncLog();
            }
        }
        done = true;
        reader.join();
        EXPECT_EQ(fault, "");
        EXPECT_GT(reads, 0);
    }
    {
        SQLite::Database reopened(file.string(), SQLite::OPEN_READONLY);
        EXPECT_EQ(reopened.execAndGet("SELECT COUNT(*) FROM rows").getInt(), 3 * commits);
        EXPECT_EQ(reopened.execAndGet("PRAGMA integrity_check").getString(), "ok");
    }
    fs::remove_all(dir);
}

} // namespace
