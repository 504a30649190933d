#include "service/storage/block_cache.h"

#include <algorithm>
#include <cstddef>
#include <gtest/gtest.h>
#include <set>
#include <sqlite3.h>
#include <vector>

namespace {

/// Starts SQLite with the cache, as the service's database does; each test runs in a process of its own.
void Start()
{
    tavorin::service::storage::InstallBlockCache();
    ASSERT_EQ(sqlite3_initialize(), SQLITE_OK);
}

// Small and kept sizes, and one past the largest kept: a block grown or shrunk keeps its bytes and has the room
// it was asked for.
TEST(BlockCache, BlocksKeepTheirBytesThroughEveryResize)
{
    Start();
    const std::vector<int> sizes = {16, 1000, 1024, 1500, 4096, 5000, 131072, 200000};
    for (int from : sizes)
        for (int to : sizes) {
            auto* bytes = static_cast<unsigned char*>(sqlite3_malloc(from));
            ASSERT_NE(bytes, nullptr);
            EXPECT_GE(sqlite3_msize(bytes), static_cast<sqlite3_uint64>(from));
            for (int i = 0; i < from; ++i)
                bytes[i] = static_cast<unsigned char>(i * 7);
            bytes = static_cast<unsigned char*>(sqlite3_realloc(bytes, to));
            ASSERT_NE(bytes, nullptr);
            EXPECT_GE(sqlite3_msize(bytes), static_cast<sqlite3_uint64>(to));
            int same = 0;
            for (int i = 0; i < std::min(from, to); ++i)
                same += bytes[i] == static_cast<unsigned char>(i * 7) ? 1 : 0;
            EXPECT_EQ(same, std::min(from, to)) << from << " -> " << to;
            sqlite3_free(bytes);
        }
}

// A savepoint's journal: dozens of blocks of one size freed together come back for the next one.
TEST(BlockCache, BlocksFreedTogetherServeTheNextRound)
{
    Start();
    const auto Round = [] {
        std::vector<void*> blocks;
        for (int i = 0; i < 48; ++i)
            blocks.push_back(sqlite3_malloc(1032));
        return blocks;
    };
    auto first = Round();
    const std::set<void*> freed(first.begin(), first.end());
    for (void* block : first)
        sqlite3_free(block);
    auto second = Round();
    EXPECT_EQ(std::set<void*>(second.begin(), second.end()), freed);
    for (void* block : second)
        sqlite3_free(block);
}

} // namespace
