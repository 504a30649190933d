#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace SQLite {
class Database;
}

namespace tavorin::service::storage {

/// A database that cannot be used: damaged, of a newer version, or unwritable. The file is left as it was.
class StorageFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The service's one SQLite file (WAL, synchronous=FULL) with its versioned schema.
class Database {
public:
    static constexpr int schemaVersion = 2;

    /// Opens or creates `file`, migrating an older schema; throws StorageFault before touching a damaged file
    /// or one written by a newer version.
    explicit Database(const std::filesystem::path& file);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    SQLite::Database& Sql() { return *sql; }
    /// The random key of this database that login identities and tokens are hashed with.
    const std::string& Pepper() const { return pepper; }

private:
    void Migrate();
    void LoadPepper();

    std::unique_ptr<SQLite::Database> sql;
    std::string pepper;
};

} // namespace tavorin::service::storage
