#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace SQLite {
class Database;
class Statement;
} // namespace SQLite

namespace tavorin::service::storage {

class StatementCache;

/// Where a cache keeps the idle statement of one SQL text.
struct StatementSlot {
    std::unique_ptr<SQLite::Statement> idle;
    /// The slot's text, the key it is kept by.
    const std::string* text = nullptr;
};

/// A prepared statement lent by a StatementCache for one use. It comes reset with no bindings, and goes back to
/// the cache, reset again, when the handle is destroyed, so a finished query holds no read snapshot.
class CachedStatement {
public:
    CachedStatement(CachedStatement&& other) noexcept;
    CachedStatement& operator=(CachedStatement&&) = delete;
    CachedStatement(const CachedStatement&) = delete;
    CachedStatement& operator=(const CachedStatement&) = delete;
    ~CachedStatement();

    SQLite::Statement& operator*() const { return *statement; }
    SQLite::Statement* operator->() const { return statement.get(); }

private:
    friend class StatementCache;
    CachedStatement(StatementCache& cache, StatementSlot& slot, std::unique_ptr<SQLite::Statement> statement);

    StatementCache* cache;
    StatementSlot* slot;
    unsigned generation;
    std::unique_ptr<SQLite::Statement> statement;
};

/// Prepared statements of one connection, kept by their SQL text so that a query is parsed once per connection.
/// Not thread-safe, like the connection itself. A text in use is prepared afresh when asked for again, so queries
/// may nest. Must be destroyed before its connection.
class StatementCache {
public:
    explicit StatementCache(SQLite::Database& sql);
    ~StatementCache();
    StatementCache(const StatementCache&) = delete;
    StatementCache& operator=(const StatementCache&) = delete;

    /// The statement for `text`, prepared on first use; throws SQLite::Exception when the text does not compile.
    CachedStatement Prepare(std::string_view text);
    /// Finalizes every kept statement, as after a schema change; statements lent out are finalized on return.
    void Clear();
    /// Statements kept ready for reuse.
    std::size_t Size() const;

private:
    friend class CachedStatement;
    StatementSlot& Find(std::string_view text);
    void Return(StatementSlot& slot, unsigned lentIn, std::unique_ptr<SQLite::Statement> statement) noexcept;

    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };

    SQLite::Database& sql;
    // Slots are never erased while the cache lives, so a lent statement can always find its way back.
    std::unordered_map<std::string, StatementSlot, TextHash, std::equal_to<>> slots;
    /// The slot last found for a text at this address. Nearly every text is a literal or a static string, asked
    /// for again at the same address: its slot is found without hashing it, once the text there still matches.
    std::unordered_map<const char*, StatementSlot*> byAddress;
    static constexpr std::size_t maxAddresses = 4096;
    unsigned generation = 0;
};

} // namespace tavorin::service::storage
