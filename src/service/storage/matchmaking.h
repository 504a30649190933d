#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tavorin::service::storage {

class Database;

struct TicketRow {
    std::string ticketId;
    std::string queue;
    std::string playerId;
    /// The ticket's attributes as JSON text.
    std::string attributes;
    std::int64_t createdAt = 0;
    std::int64_t giveUpAt = 0;
    std::string status;
    std::string matchId;
};

/// Matchmaking tickets by queue; two matched tickets share a match id.
class Matchmaking {
public:
    explicit Matchmaking(Database& database) : database(database) {}

    void Insert(const TicketRow& ticket);
    std::optional<TicketRow> Find(const std::string& ticketId);
    /// The longest waiting ticket of the queue that is still in time and not the player's own.
    std::optional<TicketRow> OldestWaiting(const std::string& queue, const std::string& notPlayerId, std::int64_t now);
    /// The player's tickets of the queue that wait, in time or not.
    std::vector<TicketRow> Waiting(const std::string& queue, const std::string& playerId);
    void SetStatus(const std::string& ticketId, const std::string& status, const std::string& matchId = "");
    /// The tickets of a match, oldest first.
    std::vector<TicketRow> OfMatch(const std::string& matchId);

private:
    Database& database;
};

} // namespace tavorin::service::storage
