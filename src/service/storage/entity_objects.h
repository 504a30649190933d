#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tavorin::service::storage {

class Database;

struct EntityObjectRow {
    std::string name;
    /// The object as JSON text.
    std::string data;
    std::int64_t updatedAt = 0;
};

/// Named JSON objects kept on an entity (a player or a guild), by the entity's type and id.
class EntityObjects {
public:
    explicit EntityObjects(Database& database) : database(database) {}

    /// Every object of the entity, by name.
    std::vector<EntityObjectRow> All(const std::string& type, const std::string& id);
    std::optional<EntityObjectRow> Find(const std::string& type, const std::string& id, const std::string& name);
    /// True when the object was new.
    bool Set(const std::string& type, const std::string& id, const std::string& name, const std::string& data,
             std::int64_t now);
    /// False when there was no such object.
    bool Remove(const std::string& type, const std::string& id, const std::string& name);
    void RemoveAll(const std::string& type, const std::string& id);

private:
    Database& database;
};

} // namespace tavorin::service::storage
