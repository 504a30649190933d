#include "service/storage/database.h"

#include "service/storage/block_cache.h"
#include "service/storage/gathered_log.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <array>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <mutex>
#include <sodium.h>
#include <sqlite3.h>
#include <thread>
#include <unistd.h>

namespace tavorin::service::storage {

namespace {

// Each entry raises the schema by one version; never edit an entry once released, add another.
constexpr std::array<const char*, Database::schemaVersion> migrations = {
    R"(
CREATE TABLE meta(key TEXT PRIMARY KEY, value BLOB NOT NULL);
CREATE TABLE accounts(player_id TEXT PRIMARY KEY, display_name TEXT, avatar_url TEXT NOT NULL DEFAULT '',
                      created_at INTEGER NOT NULL);
CREATE UNIQUE INDEX accounts_by_name ON accounts(display_name);
CREATE TABLE identities(kind TEXT NOT NULL, hash BLOB NOT NULL, player_id TEXT NOT NULL REFERENCES accounts,
                        PRIMARY KEY(kind, hash));
CREATE TABLE sessions(token_hash BLOB PRIMARY KEY, player_id TEXT NOT NULL REFERENCES accounts,
                      expires_at INTEGER NOT NULL);
CREATE TABLE player_data(player_id TEXT NOT NULL REFERENCES accounts, key TEXT NOT NULL, value TEXT NOT NULL,
                         updated_at INTEGER NOT NULL, permission TEXT NOT NULL DEFAULT 'Private',
                         PRIMARY KEY(player_id, key));
CREATE TABLE title_data(key TEXT PRIMARY KEY, value TEXT NOT NULL, position INTEGER NOT NULL);
CREATE TABLE catalog_items(item_id TEXT PRIMARY KEY, position INTEGER NOT NULL, body TEXT NOT NULL);
CREATE TABLE items(instance_id TEXT PRIMARY KEY, player_id TEXT NOT NULL REFERENCES accounts,
                   item_id TEXT NOT NULL, item_class TEXT NOT NULL, custom_data TEXT NOT NULL DEFAULT '{}',
                   remaining_uses INTEGER CHECK(remaining_uses IS NULL OR remaining_uses >= 0),
                   purchased_at INTEGER NOT NULL, expires_at INTEGER);
CREATE INDEX items_by_player ON items(player_id, item_id);
CREATE TABLE currencies(player_id TEXT NOT NULL REFERENCES accounts, code TEXT NOT NULL,
                        balance INTEGER NOT NULL CHECK(balance >= 0 AND balance <= 2147483647),
                        updated_at INTEGER NOT NULL, PRIMARY KEY(player_id, code));
CREATE TABLE statistics(player_id TEXT NOT NULL REFERENCES accounts, name TEXT NOT NULL, value INTEGER NOT NULL,
                        version INTEGER NOT NULL DEFAULT 0, PRIMARY KEY(player_id, name));
CREATE INDEX statistics_by_value ON statistics(name, value DESC);
CREATE TABLE friends(player_id TEXT NOT NULL REFERENCES accounts, friend_id TEXT NOT NULL REFERENCES accounts,
                     tags TEXT NOT NULL DEFAULT '[]', PRIMARY KEY(player_id, friend_id));
CREATE TABLE grants(player_id TEXT NOT NULL REFERENCES accounts, grant_key TEXT NOT NULL,
                    granted_at INTEGER NOT NULL, PRIMARY KEY(player_id, grant_key));
CREATE TABLE previews(player_id TEXT PRIMARY KEY REFERENCES accounts, reward_type TEXT NOT NULL,
                      preview_id TEXT NOT NULL, body TEXT NOT NULL);
)",
    R"(
CREATE TABLE purchase_tallies(player_id TEXT NOT NULL REFERENCES accounts, item_id TEXT NOT NULL,
                              period_start INTEGER NOT NULL, tally INTEGER NOT NULL CHECK(tally >= 0),
                              PRIMARY KEY(player_id, item_id));
)",
    R"(
CREATE TABLE events(event_id INTEGER PRIMARY KEY AUTOINCREMENT, player_id TEXT NOT NULL, name TEXT NOT NULL,
                    body TEXT NOT NULL, written_at INTEGER NOT NULL);
CREATE INDEX events_by_player ON events(player_id, name);
)",
    R"(
CREATE TABLE answered_requests(request_id TEXT PRIMARY KEY, name TEXT NOT NULL, answer TEXT NOT NULL,
                               answered_at INTEGER NOT NULL);
CREATE INDEX answered_requests_by_time ON answered_requests(answered_at);
)",
    R"(
ALTER TABLE friends ADD COLUMN since INTEGER NOT NULL DEFAULT 0;
)",
    R"(
CREATE TABLE receipts(transaction_id TEXT PRIMARY KEY, player_id TEXT NOT NULL REFERENCES accounts,
                      product_id TEXT NOT NULL, validated_at INTEGER NOT NULL);
)",
    R"(
CREATE TABLE shared_groups(group_id TEXT PRIMARY KEY REFERENCES accounts(player_id));
CREATE TABLE shared_group_members(group_id TEXT NOT NULL REFERENCES shared_groups, player_id TEXT NOT NULL
                                  REFERENCES accounts, PRIMARY KEY(group_id, player_id));
CREATE TABLE shared_group_data(group_id TEXT NOT NULL REFERENCES shared_groups, key TEXT NOT NULL,
                               value TEXT NOT NULL, updated_at INTEGER NOT NULL, updated_by TEXT NOT NULL,
                               PRIMARY KEY(group_id, key));
INSERT INTO shared_groups(group_id) SELECT player_id FROM accounts;
INSERT INTO shared_group_members(group_id, player_id) SELECT player_id, player_id FROM accounts;
)",
    R"(
CREATE TABLE matchmaking_tickets(ticket_id TEXT PRIMARY KEY, queue TEXT NOT NULL,
                                 player_id TEXT NOT NULL REFERENCES accounts, attributes TEXT NOT NULL,
                                 created_at INTEGER NOT NULL, give_up_at INTEGER NOT NULL, status TEXT NOT NULL,
                                 match_id TEXT NOT NULL DEFAULT '');
CREATE INDEX matchmaking_waiting ON matchmaking_tickets(queue, status, created_at);
)",
    R"(
CREATE TABLE guilds(guild_id TEXT PRIMARY KEY, name TEXT NOT NULL COLLATE NOCASE UNIQUE,
                    created_at INTEGER NOT NULL);
CREATE TABLE guild_members(guild_id TEXT NOT NULL REFERENCES guilds, player_id TEXT NOT NULL REFERENCES accounts,
                           role_id TEXT NOT NULL, joined_at INTEGER NOT NULL, PRIMARY KEY(guild_id, player_id));
CREATE INDEX guild_members_by_player ON guild_members(player_id);
CREATE TABLE guild_applications(guild_id TEXT NOT NULL REFERENCES guilds,
                                player_id TEXT NOT NULL REFERENCES accounts, expires_at INTEGER NOT NULL,
                                PRIMARY KEY(guild_id, player_id));
CREATE INDEX guild_applications_by_player ON guild_applications(player_id);
CREATE TABLE guild_invitations(guild_id TEXT NOT NULL REFERENCES guilds, player_id TEXT NOT NULL REFERENCES accounts,
                               invited_by TEXT NOT NULL, role_id TEXT NOT NULL, expires_at INTEGER NOT NULL,
                               PRIMARY KEY(guild_id, player_id));
CREATE INDEX guild_invitations_by_player ON guild_invitations(player_id);
CREATE TABLE entity_objects(entity_type TEXT NOT NULL, entity_id TEXT NOT NULL, name TEXT NOT NULL,
                            data TEXT NOT NULL, updated_at INTEGER NOT NULL,
                            PRIMARY KEY(entity_type, entity_id, name));
)",
    R"(
CREATE TABLE statistic_archive(name TEXT NOT NULL, version INTEGER NOT NULL, player_id TEXT NOT NULL
                               REFERENCES accounts, value INTEGER NOT NULL, PRIMARY KEY(name, version, player_id));
CREATE INDEX statistics_by_version ON statistics(name, version);
CREATE TABLE leaderboard_settlements(name TEXT PRIMARY KEY, settled_up_to INTEGER NOT NULL);
)",
    // The answers are kept in the one tree of their ids, with no rowid beside it; answers live minutes, so those
    // stored before are dropped rather than copied. A statistic's value of an earlier period is moved aside by
    // the update that starts the new one, so a write within the period is one statement.
    R"(
DROP TABLE answered_requests;
CREATE TABLE answered_requests(request_id TEXT PRIMARY KEY, name TEXT NOT NULL, answer TEXT NOT NULL,
                               answered_at INTEGER NOT NULL) WITHOUT ROWID;
CREATE INDEX answered_requests_by_time ON answered_requests(answered_at);
CREATE TRIGGER statistics_set_aside BEFORE UPDATE OF version ON statistics WHEN OLD.version <> NEW.version
BEGIN
    INSERT OR REPLACE INTO statistic_archive(name, version, player_id, value)
    VALUES(OLD.name, OLD.version, OLD.player_id, OLD.value);
END;
)",
    // The answers are kept in the order they were given, each appended where the last one was, with a small
    // index of their ids beside them: keyed by their random ids alone, every answer was written to a page of its
    // own far from the last one's, and their tree soon outgrew the memory kept for pages. The oldest are the
    // first rows, so they are forgotten without an index of their times.
    R"(
ALTER TABLE answered_requests RENAME TO answered_before;
CREATE TABLE answered_requests(request_id TEXT NOT NULL UNIQUE, name TEXT NOT NULL, answer TEXT NOT NULL,
                               answered_at INTEGER NOT NULL);
INSERT INTO answered_requests(request_id, name, answer, answered_at)
    SELECT request_id, name, answer, answered_at FROM answered_before ORDER BY answered_at;
DROP TABLE answered_before;
)",
    // A player's last preview is read, written and cleared by the player's id on every reward: kept in the tree of
    // that id alone, it is found in one search instead of an index's and then the table's.
    R"(
ALTER TABLE previews RENAME TO previews_before;
CREATE TABLE previews(player_id TEXT PRIMARY KEY REFERENCES accounts, reward_type TEXT NOT NULL,
                      preview_id TEXT NOT NULL, body TEXT NOT NULL) WITHOUT ROWID;
INSERT INTO previews(player_id, reward_type, preview_id, body)
    SELECT player_id, reward_type, preview_id, body FROM previews_before;
DROP TABLE previews_before;
)",
    // No query reads the statistics in order of their values (a board ranks the period's values with every
    // account's), yet each write moved the value's entry in this index.
    R"(
DROP INDEX IF EXISTS statistics_by_value;
)",
};

/// Reads the version and integrity of an existing file without writing to it.
void CheckExisting(const std::filesystem::path& file)
{
    int version = 0;
    try {
        SQLite::Database probe(file.string(), SQLite::OPEN_READONLY);
        std::string verdict = probe.execAndGet("PRAGMA quick_check").getString();
        if (verdict != "ok")
            throw StorageFault(fmt::format("database {} is damaged: {}", file.string(), verdict));
        version = probe.execAndGet("PRAGMA user_version").getInt();
    } catch (const SQLite::Exception& failure) {
        throw StorageFault(fmt::format("database {} cannot be read: {}", file.string(), failure.what()));
    }
    if (version > Database::schemaVersion)
        throw StorageFault(fmt::format("database {} has schema version {}, newer than this server's {}", file.string(),
                                       version, Database::schemaVersion));
}

} // namespace

/// Copies committed pages from the log back into the database file on a thread and connection of its own, so
/// that a commit which fills the log does not wait for the copy. The log can only start over once every page in
/// it has been copied, which never happens while commits keep coming: the copier follows the log, and once the log is
/// long and the copier idle and close behind, a commit copies the little left on the writer's connection, so that
/// the next transaction starts the log over. A commit waits for a copy under way only when the log has grown
/// far past that length, as when the copier cannot keep up.
class Checkpointer {
public:
    /// The log length, in pages, at which the copy starts; SQLite's own default.
    static constexpr int startPages = 1000;
    /// The log length from which a commit finishes the copy, once the copier has left little to do.
    static constexpr int finishPages = 4 * startPages;
    /// The pages a commit leaves for the copier before it asks for another pass: each pass flushes the file too.
    static constexpr int passPages = 1000;
    /// What the copier may leave for a commit to copy.
    static constexpr int leftPages = 256;
    /// The log length at which a commit waits for the copy under way and copies the rest itself whatever it is.
    static constexpr int stallPages = 16 * startPages;

    explicit Checkpointer(const std::filesystem::path& file)
        : sql(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_NOMUTEX), thread([this] { Run(); })
    {
    }
    ~Checkpointer()
    {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        changed.notify_all();
        thread.join();
    }
    Checkpointer(const Checkpointer&) = delete;
    Checkpointer& operator=(const Checkpointer&) = delete;

    // Called on the writer's thread after each commit, with the log's length. A copy that fails or finds the file
    // busy is simply tried again after a later commit.
    void Committed(sqlite3* writer, const char* schema, int pages)
    {
        if (pages < startPages)
            return;
        std::unique_lock lock(mutex);
        if (pages < copied)
            copied = 0; // the log started over by itself
        const int left = pages - copied;
        if (pages >= stallPages || (pages >= finishPages && !copying && left <= leftPages)) {
            changed.wait(lock, [this] { return !copying; });
            copying = true;
            lock.unlock();
            sqlite3_wal_checkpoint_v2(writer, schema, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
            lock.lock();
            copying = false;
            asked = false;
            copied = 0;
            lock.unlock();
            changed.notify_all();
            return;
        }
        // Past the finishing length the copier follows closely, so that what is left for a commit stays small.
        if (asked || copying || (left < passPages && pages < finishPages))
            return;
        asked = true;
        lock.unlock();
        changed.notify_all();
    }

private:
    void Run()
    {
        // A connection finds the log only once it has read the file: until then a checkpoint on it copies nothing.
        try {
            sql.exec("SELECT COUNT(*) FROM sqlite_schema");
        } catch (const SQLite::Exception&) {
            // Busy or unreadable for now: the commits copy the log themselves.
        }
        std::unique_lock lock(mutex);
        while (true) {
            changed.wait(lock, [this] { return stopping || (asked && !copying); });
            if (stopping)
                return;
            asked = false;
            copying = true;
            lock.unlock();
            int log = 0;
            int done = 0;
            int result = sqlite3_wal_checkpoint_v2(sql.getHandle(), "main", SQLITE_CHECKPOINT_PASSIVE, &log, &done);
            lock.lock();
            copying = false;
            if (result == SQLITE_OK && done >= 0)
                copied = done;
            lock.unlock();
            changed.notify_all();
            lock.lock();
        }
    }

    SQLite::Database sql;
    std::mutex mutex;
    std::condition_variable changed;
    /// A commit found the log long enough to copy.
    bool asked = false;
    bool copying = false;
    bool stopping = false;
    /// Pages of the log copied so far; 0 once it has started over.
    int copied = 0;
    std::thread thread;
};

namespace {

/// SQLite keeps a tally of its memory use, under a lock of its own at every allocation, unless told before it
/// starts; nothing here reads it.
void StartSqlite()
{
    static const bool started = [] {
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        // Ignored when a program started SQLite itself, which then keeps its own allocator.
        InstallBlockCache();
        return sqlite3_initialize() == SQLITE_OK;
    }();
    if (!started)
        throw StorageFault("the storage engine cannot start");
}

} // namespace

Database::Database(const std::filesystem::path& file)
{
    StartSqlite();
    if (sodium_init() < 0)
        throw StorageFault("the cryptography library cannot start");
    std::error_code missing;
    if (std::filesystem::exists(file, missing))
        CheckExisting(file);
    try {
        // One thread at a time uses a connection, so SQLite need not lock it on every call.
        const char* vfs = GatheredLogVfs();
        sql = std::make_unique<SQLite::Database>(
            file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLite::OPEN_NOMUTEX, 0, vfs ? vfs : "");
        sql->setBusyTimeout(5000);
        // A call changes a row or two in each of a dozen tables, and every page it touches goes to the log whole:
        // pages of 2 KiB halve what a commit writes and checksums, for trees barely deeper. Only a new file takes
        // it; one made before keeps its pages.
        sql->exec("PRAGMA page_size=2048");
        sql->exec("PRAGMA journal_mode=WAL");
        sql->exec("PRAGMA synchronous=FULL");
        sql->exec("PRAGMA foreign_keys=ON");
        // A batch runs each call as a savepoint, whose journal of the pages it changes would otherwise spill into
        // a temporary file, created and deleted again, once it passes 64 KiB: it stays in memory, as the batch's
        // pages do.
        sql->exec("PRAGMA temp_store=MEMORY");
        statements = std::make_unique<StatementCache>(*sql);
        Migrate();
        LoadPepper();
        checkpointer = std::make_unique<Checkpointer>(file);
    } catch (const SQLite::Exception& failure) {
        throw StorageFault(fmt::format("database {} cannot be opened: {}", file.string(), failure.what()));
    }
    // The log exists now, made and flushed with its folder by the full commits above.
    log = ::open((file.string() + "-wal").c_str(), O_RDONLY | O_CLOEXEC);
    if (log < 0)
        throw StorageFault(fmt::format("the log of {} cannot be opened: {}", file.string(), std::strerror(errno)));
    sqlite3_wal_hook(sql->getHandle(), &Database::Committed, this);
}

Database::~Database()
{
    if (sql)
        sqlite3_wal_hook(sql->getHandle(), nullptr, nullptr);
    // The checkpointer and the statements go first, the connection then, and the log's descriptor last: SQLite
    // holds no lock on the log file, so closing it releases none of the connection's.
    checkpointer.reset();
    statements.reset();
    sql.reset();
    if (log >= 0)
        ::close(log);
}

int Database::Committed(void* self, sqlite3* connection, const char* schema, int pages)
{
    auto& database = *static_cast<Database*>(self);
    if (database.putOff) {
        PutOffSyncs(database.putOff, false);
        database.putOff = nullptr;
    }
    database.checkpointer->Committed(connection, schema, pages);
    return SQLITE_OK;
}

void Database::SyncLog() const
{
    if (::fdatasync(log) != 0)
        throw StorageFault(fmt::format("the database log cannot be flushed: {}", std::strerror(errno)));
}

void Database::Migrate()
{
    int version = sql->execAndGet("PRAGMA user_version").getInt();
    for (; version < schemaVersion; ++version) {
        SQLite::Transaction transaction(*sql);
        sql->exec(migrations[static_cast<std::size_t>(version)]);
        sql->exec(fmt::format("PRAGMA user_version={}", version + 1));
        transaction.commit();
        // A statement prepared against the old schema would be parsed again by SQLite anyway; dropping them all
        // keeps the cache from holding plans for tables that changed.
        statements->Clear();
    }
}

void Database::LoadPepper()
{
    auto read = Prepare("SELECT value FROM meta WHERE key = 'pepper'");
    if (read->executeStep()) {
        auto column = read->getColumn(0);
        pepper.assign(static_cast<const char*>(column.getBlob()), static_cast<std::size_t>(column.getBytes()));
        return;
    }
    pepper.resize(32);
    randombytes_buf(pepper.data(), pepper.size());
    auto write = Prepare("INSERT INTO meta(key, value) VALUES('pepper', ?)");
    write->bind(1, pepper.data(), static_cast<int>(pepper.size()));
    write->exec();
}

void Database::Run(std::string_view text)
{
    Prepare(text)->exec();
}

Transaction::Transaction(Database& database) : database(database)
{
    database.Run("BEGIN");
}

Transaction::~Transaction()
{
    if (committed)
        return;
    database.KnownSessions().clear();
    try {
        database.Run("ROLLBACK");
    } catch (const SQLite::Exception&) {
        // A failed commit may already have ended the transaction; nothing of it was stored.
    }
}

void Transaction::Commit()
{
    database.Run("COMMIT");
    committed = true;
}

void Transaction::CommitUnsynced()
{
    // Without a gathered log the commit simply flushes the log itself.
    auto* log = GatheredLog(database.sql->getHandle());
    if (log)
        PutOffSyncs(log, true);
    database.putOff = log;
    const auto restore = [&] {
        if (database.putOff)
            PutOffSyncs(database.putOff, false);
        database.putOff = nullptr;
    };
    try {
        database.Run("COMMIT");
    } catch (...) {
        restore();
        throw;
    }
    restore();
    committed = true;
}

Savepoint::Savepoint(Database& database) : database(database)
{
    database.Run("SAVEPOINT call");
}

Savepoint::~Savepoint()
{
    if (released)
        return;
    database.KnownSessions().clear();
    try {
        database.Run("ROLLBACK TO call");
        database.Run("RELEASE call");
    } catch (const SQLite::Exception&) {
        // The enclosing transaction fails whole when the savepoint cannot even be undone.
    }
}

void Savepoint::Release()
{
    database.Run("RELEASE call");
    released = true;
}

int Database::Changes() const
{
    return sql->getTotalChanges();
}

bool IsStorageFailure(const std::exception& failure)
{
    return dynamic_cast<const SQLite::Exception*>(&failure) != nullptr;
}

} // namespace tavorin::service::storage
