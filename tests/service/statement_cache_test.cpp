/*
 * Checks the lending of prepared statements by their SQL text. Prepare hands out a kept statement
 * or makes a new one, and the statement goes back to the cache when its handle is destroyed, which
 * is why many handles here live in blocks of their own. Size counts the statements at rest, not
 * those on loan.
 */
#include "service/storage/statement_cache.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <string>
#include <utility>

namespace {

using tavorin::service::storage::StatementCache;

/// An in-memory connection with a table of three numbered rows and the cache over it.
struct Fixture {
    // The connection is declared before the cache, so it is built first and destroyed last. The
    // cache needs it to be alive for as long as it holds statements.
    SQLite::Database sql{":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE};
    StatementCache cache{sql};
    Fixture()
    {
        sql.exec("CREATE TABLE rows(n INTEGER PRIMARY KEY, label TEXT); INSERT INTO rows(n) VALUES(1),(2),(3)");
    }
};

TEST(StatementCache, ReusedStatementStartsOverWithNoBindings)
{
    Fixture f;
    {
        auto first = f.cache.Prepare("SELECT n FROM rows WHERE n >= ? ORDER BY n");
        first->bind(1, 2);
        ASSERT_TRUE(first->executeStep()); // left mid-result on purpose
        EXPECT_EQ(first->getColumn(0).getInt(), 2);
    }
    EXPECT_EQ(f.cache.Size(), 1U);
    auto again = f.cache.Prepare("SELECT n FROM rows WHERE n >= ? ORDER BY n");
    EXPECT_EQ(f.cache.Size(), 0U) << "the kept statement is the one lent again";
    EXPECT_FALSE(again->executeStep()) << "the old binding must be cleared: n >= NULL matches nothing";
    // SQLite refuses to bind to a statement that has been stepped and not reset, so the reset has
    // to come before the next bind.
    again->reset();
    again->bind(1, 1);
    ASSERT_TRUE(again->executeStep());
    EXPECT_EQ(again->getColumn(0).getInt(), 1) << "the old position must be forgotten";
}

TEST(StatementCache, SameTextNestsAndFailedStepsLeaveItUsable)
{
    Fixture f;
    const char* insert = "INSERT INTO rows(n, label) VALUES(?, 'x')";
    {
        auto outer = f.cache.Prepare("SELECT n FROM rows ORDER BY n");
        int pairs = 0;
        while (outer->executeStep()) {
            // The outer statement is on loan, so the same text needs a second one. Sharing it
            // would disturb the outer loop's position, whereas separate ones give 3 times 3 pairs.
            auto inner = f.cache.Prepare("SELECT n FROM rows ORDER BY n");
            while (inner->executeStep())
                ++pairs;
        }
        EXPECT_EQ(pairs, 9);
    }
    EXPECT_EQ(f.cache.Size(), 1U) << "only one statement per text is kept";
    {
        auto duplicate = f.cache.Prepare(insert);
        duplicate->bind(1, 1);
        // Row 1 exists already, so the primary key rejects it. The failed statement returns to the
        // cache, and the next loan of this text must work regardless.
        EXPECT_THROW(duplicate->exec(), SQLite::Exception);
    }
    auto fresh = f.cache.Prepare(insert);
    fresh->bind(1, 4);
    EXPECT_EQ(fresh->exec(), 1);
    EXPECT_THROW(f.cache.Prepare("SELECT nothing FROM nowhere"), SQLite::Exception);
}

// A text built in a buffer that is then rewritten: the statement follows the text, not where it is kept.
TEST(StatementCache, ATextRewrittenInPlaceGetsItsOwnStatement)
{
    Fixture f;
    std::string text;
    // All the queries are shorter than 64 characters, so assign reuses the buffer and the address
    // stays the same while the text changes.
    text.reserve(64);
    const char* const buffer = text.data();
    for (const auto& [query, expected] : {std::pair{"SELECT COUNT(*) FROM rows", 3},
                                          {"SELECT MAX(n) * 10 FROM rows", 30},
                                          {"SELECT COUNT(*) FROM rows", 3}}) {
        text.assign(query);
        ASSERT_EQ(text.data(), buffer);
        auto statement = f.cache.Prepare(text);
        ASSERT_TRUE(statement->executeStep());
        EXPECT_EQ(statement->getColumn(0).getInt(), expected) << query;
    }
    EXPECT_EQ(f.cache.Size(), 2U);
}

TEST(StatementCache, ClearDropsKeptAndLentStatements)
{
    Fixture f;
    auto lent = f.cache.Prepare("SELECT COUNT(*) FROM rows");
    // The handle is dropped at once, so this statement is at rest while the first is still on
    // loan, which gives a size of 1.
    f.cache.Prepare("SELECT n FROM rows");
    EXPECT_EQ(f.cache.Size(), 1U);
    f.cache.Clear();
    EXPECT_EQ(f.cache.Size(), 0U);
    {
        // Moving passes the loan on. The statement still works after the clear, but it is not
        // taken back when the block ends.
        auto moved = std::move(lent);
        ASSERT_TRUE(moved->executeStep());
        EXPECT_EQ(moved->getColumn(0).getInt(), 3);
    }
    EXPECT_EQ(f.cache.Size(), 0U) << "a statement lent before the clear is not kept";
}

} // namespace
