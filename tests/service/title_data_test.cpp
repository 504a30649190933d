// Title data asked for by key comes back once a key, in the content's order, whatever the order asked.

#include "service/storage/database.h"
#include "service/storage/key_values.h"

#include <filesystem>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace storage = tavorin::service::storage;

// Each case asks the same three stored rows for a list of keys and compares only the keys that
// come back. An empty list stands for all rows, a repeated key answers once, and an unknown key is
// left out without an error.
TEST(TitleData, KeysComeBackOnceEachInContentOrder)
{
    // The random suffix gives each run a folder of its own, so no rows from an earlier run are
    // found.
    const auto dir = fs::temp_directory_path() / fmt::format("tavorin-title-{}", std::random_device{}());
    fs::create_directories(dir);
    {
        storage::Database database(dir / "tavorin.db");
        storage::KeyValues values(database);
        values.ReplaceTitle({{"first", "1", 0, ""}, {"second", "2", 0, ""}, {"third", "3", 0, ""}}, {});

        const auto keysOf = [](const std::vector<storage::KeyValue>& rows) {
            std::vector<std::string> keys;
            for (const auto& row : rows)
                keys.push_back(row.key);
            return keys;
        };
        const struct {
            std::vector<std::string> asked;
            std::vector<std::string> answered;
        } cases[] = {
            {{}, {"first", "second", "third"}},
            {{"third", "first"}, {"first", "third"}},
            {{"second", "missing", "second"}, {"second"}},
            {{"missing"}, {}},
        };
        // Asking for third and then first must answer first, third: the order is that of
        // ReplaceTitle, not of the request.
        for (const auto& c : cases)
            EXPECT_EQ(keysOf(values.TitleData(c.asked)), c.answered) << fmt::format("{}", fmt::join(c.asked, ","));
        EXPECT_EQ(values.TitleData({"second"}).front().value, "2");
    }
    // The inner block has ended here, so the database is destroyed before its folder is removed.
    fs::remove_all(dir);
}

} // namespace
