/*
 * Appends events to a single table and counts them by player and name. An empty player id is
 * stored and matched like any other value.
 */
#include "service/storage/events.h"

#include "service/storage/database.h"

#include <SQLiteCpp/SQLiteCpp.h>

namespace tavorin::service::storage {

std::string Events::Write(const std::string& playerId, const std::string& name, const std::string& body,
                          std::int64_t now)
{
    auto insert = database.Prepare("INSERT INTO events(player_id, name, body, written_at) VALUES(?, ?, ?, ?)");
    insert->bind(1, playerId);
    insert->bind(2, name);
    insert->bind(3, body);
    insert->bind(4, now);
    insert->exec();
    // last_insert_rowid() answers for the connection's latest insert, so no other insert may run
    // on it between these two statements.
    auto id = database.Prepare("SELECT last_insert_rowid()");
    id->executeStep();
    return std::to_string(id->getColumn(0).getInt64());
}

std::int64_t Events::Count(const std::string& playerId, const std::string& name)
{
    auto count = database.Prepare("SELECT COUNT(*) FROM events WHERE player_id = ? AND name = ?");
    count->bind(1, playerId);
    count->bind(2, name);
    count->executeStep();
    return count->getColumn(0).getInt64();
}

} // namespace tavorin::service::storage
