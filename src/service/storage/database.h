#pragma once

#include "service/storage/statement_cache.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace SQLite {
class Database;
} // namespace SQLite

struct sqlite3;
struct sqlite3_file;

namespace tavorin::service::storage {

/// A database that cannot be used: damaged, of a newer version, or unwritable. The file is left as it was.
class StorageFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Checkpointer;

/// A session as read from its row, which never changes once written.
struct KnownSession {
    std::string playerId;
    std::int64_t expiresAt = 0;
};

/// The service's one SQLite file with its versioned schema, in WAL mode with synchronous=FULL: every commit is
/// flushed to disk before it returns, except a Transaction's CommitUnsynced: its caller flushes the log with
/// SyncLog before it counts the commit as stored, and may let the connection run the next transaction meanwhile.
/// A commit writes its pages to the log in one go (see GatheredLogVfs).
class Database {
public:
    static constexpr int schemaVersion = 14;

    /// Opens or creates `file`, migrating an older schema; throws StorageFault before touching a damaged file
    /// or one written by a newer version.
    explicit Database(const std::filesystem::path& file);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    SQLite::Database& Sql() { return *sql; }
    /// The connection's prepared statement for `text`, parsed on its first use only. Its bindings are cleared
    /// when the handle goes, so a text that outlives the handle, such as a reference parameter of the function
    /// that holds it, is bound without a copy.
    CachedStatement Prepare(std::string_view text) { return statements->Prepare(text); }
    /// The random key of this database that login identities and tokens are hashed with.
    const std::string& Pepper() const { return pepper; }
    /// Rows inserted, changed or deleted on this connection since it opened.
    int Changes() const;
    /// Runs a statement without results, such as "SAVEPOINT call", through the cache.
    void Run(std::string_view text);
    /// Flushes every commit written to the log so far to disk; throws StorageFault when the disk fails. Safe to
    /// call from any thread, also while another uses the connection.
    void SyncLog() const;
    /// The sessions read on this connection, by token hash: only this connection writes, so they answer for
    /// their rows until a rollback, which may undo a session written and read since.
    std::unordered_map<std::string, KnownSession>& KnownSessions() { return knownSessions; }

private:
    friend class Transaction;
    void Migrate();
    void LoadPepper();
    /// After each commit on the connection: ends the put-off flushes of CommitUnsynced, so that a copy of the log
    /// into the file flushes the log first as usual, and lets the checkpointer see the log's length.
    static int Committed(void* self, sqlite3* connection, const char* schema, int pages);

    std::unique_ptr<SQLite::Database> sql;
    // Declared after the connection: its statements are finalized before the connection closes.
    std::unique_ptr<StatementCache> statements;
    // Declared after the connection too: its own connection closes first, so the last one out still folds the
    // log into the file.
    std::unique_ptr<Checkpointer> checkpointer;
    std::string pepper;
    /// The log file, opened once it exists, for SyncLog; -1 before.
    int log = -1;
    /// The log whose flushes CommitUnsynced puts off during its commit; null otherwise. Used on the connection's
    /// thread only.
    sqlite3_file* putOff = nullptr;
    std::unordered_map<std::string, KnownSession> knownSessions;
};

/// One transaction over the database, rolled back when it ends uncommitted. Its statements are prepared once
/// per connection, as a batch of calls opens one every commit.
class Transaction {
public:
    explicit Transaction(Database& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    /// Commits and flushes the commit to disk.
    void Commit();
    /// Commits without waiting for the disk: the changes are seen by the next transactions at once, and are
    /// stored for good only once Database::SyncLog has returned after this.
    void CommitUnsynced();

private:
    Database& database;
    bool committed = false;
};

/// One call inside a transaction that holds several: released, its changes join the transaction; ended
/// unreleased, they are undone and the rest of the transaction stays.
class Savepoint {
public:
    explicit Savepoint(Database& database);
    ~Savepoint();
    Savepoint(const Savepoint&) = delete;
    Savepoint& operator=(const Savepoint&) = delete;

    void Release();

private:
    Database& database;
    bool released = false;
};

/// True when `failure` was raised by the storage engine itself (a full disk, a locked or damaged file).
bool IsStorageFailure(const std::exception& failure);

} // namespace tavorin::service::storage
