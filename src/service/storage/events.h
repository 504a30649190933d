#pragma once

#include <cstdint>
#include <string>

namespace tavorin::service::storage {

class Database;

/// The event stream: what the game reports of a player (player events) or of itself (title events).
class Events {
public:
    explicit Events(Database& database) : database(database) {}

    /// Stores one event and answers its id. An empty player id writes a title event.
    std::string Write(const std::string& playerId, const std::string& name, const std::string& body, std::int64_t now);
    /// How many events of that name the player (or the title, with an empty id) has.
    std::int64_t Count(const std::string& playerId, const std::string& name);

private:
    Database& database;
};

} // namespace tavorin::service::storage
