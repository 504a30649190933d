/*
 * Stores named data objects for entities as rows of entity_objects, whose key is type, id and name
 * together. Each method runs through the connection's cached statements and opens no transaction
 * of its own, so its writes join whichever one the caller has open.
 */
#include "service/storage/entity_objects.h"

#include "service/storage/database.h"

#include <SQLiteCpp/SQLiteCpp.h>

namespace tavorin::service::storage {

std::vector<EntityObjectRow> EntityObjects::All(const std::string& type, const std::string& id)
{
    // The primary key starts with type and id, so its index yields the rows already in name order;
    // an entity without objects gives an empty vector.
    auto rows = database.Prepare(
        "SELECT name, data, updated_at FROM entity_objects WHERE entity_type = ? AND entity_id = ? ORDER BY name");
    rows->bind(1, type);
    rows->bind(2, id);
    std::vector<EntityObjectRow> found;
    while (rows->executeStep())
        found.push_back(
            {rows->getColumn(0).getString(), rows->getColumn(1).getString(), rows->getColumn(2).getInt64()});
    return found;
}

std::optional<EntityObjectRow> EntityObjects::Find(const std::string& type, const std::string& id,
                                                   const std::string& name)
{
    auto find = database.Prepare(
        "SELECT name, data, updated_at FROM entity_objects WHERE entity_type = ? AND entity_id = ? AND name = ?");
    find->bind(1, type);
    find->bind(2, id);
    find->bind(3, name);
    if (!find->executeStep())
        return std::nullopt;
    // The strings are copied out of the row, so they outlast the statement handle.
    return EntityObjectRow{find->getColumn(0).getString(), find->getColumn(1).getString(),
                           find->getColumn(2).getInt64()};
}

bool EntityObjects::Set(const std::string& type, const std::string& id, const std::string& name,
                        const std::string& data, std::int64_t now)
{
    // Looked up before the write, because the upsert changes one row whether it inserts or
    // updates.
    const bool created = !Find(type, id, name);
    auto write = database.Prepare("INSERT INTO entity_objects(entity_type, entity_id, name, data, updated_at) "
                                  "VALUES(?, ?, ?, ?, ?) ON CONFLICT(entity_type, entity_id, name) "
                                  "DO UPDATE SET data = excluded.data, updated_at = excluded.updated_at");
    write->bind(1, type);
    write->bind(2, id);
    write->bind(3, name);
    write->bind(4, data);
    write->bind(5, now);
    write->exec();
    return created;
}

bool EntityObjects::Remove(const std::string& type, const std::string& id, const std::string& name)
{
    auto remove = database.Prepare("DELETE FROM entity_objects WHERE entity_type = ? AND entity_id = ? AND name = ?");
    remove->bind(1, type);
    remove->bind(2, id);
    remove->bind(3, name);
    // The full key matches at most one row, so the count is 0 or 1.
    return remove->exec() > 0;
}

void EntityObjects::RemoveAll(const std::string& type, const std::string& id)
{
    // The table has no foreign key to the entity, so deleting the entity's own row would leave
    // these behind.
    auto remove = database.Prepare("DELETE FROM entity_objects WHERE entity_type = ? AND entity_id = ?");
    remove->bind(1, type);
    remove->bind(2, id);
    remove->exec();
}

} // namespace tavorin::service::storage
