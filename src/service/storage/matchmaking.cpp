#include "service/storage/matchmaking.h"

#include "service/storage/database.h"

#include <SQLiteCpp/SQLiteCpp.h>

namespace tavorin::service::storage {

namespace {

TicketRow Read(SQLite::Statement& row)
{
    return {row.getColumn(0).getString(), row.getColumn(1).getString(), row.getColumn(2).getString(),
            row.getColumn(3).getString(), row.getColumn(4).getInt64(),  row.getColumn(5).getInt64(),
            row.getColumn(6).getString(), row.getColumn(7).getString()};
}

std::vector<TicketRow> ReadAll(SQLite::Statement& rows)
{
    std::vector<TicketRow> found;
    while (rows.executeStep())
        found.push_back(Read(rows));
    return found;
}

} // namespace

void Matchmaking::Insert(const TicketRow& ticket)
{
    auto insert = database.Prepare("INSERT INTO matchmaking_tickets(ticket_id, queue, player_id, attributes, "
                                   "created_at, give_up_at, status, match_id) VALUES(?, ?, ?, ?, ?, ?, ?, ?)");
    insert->bind(1, ticket.ticketId);
    insert->bind(2, ticket.queue);
    insert->bind(3, ticket.playerId);
    insert->bind(4, ticket.attributes);
    insert->bind(5, ticket.createdAt);
    insert->bind(6, ticket.giveUpAt);
    insert->bind(7, ticket.status);
    insert->bind(8, ticket.matchId);
    insert->exec();
}

std::optional<TicketRow> Matchmaking::Find(const std::string& ticketId)
{
    auto find =
        database.Prepare("SELECT ticket_id, queue, player_id, attributes, created_at, give_up_at, status, match_id "
                         "FROM matchmaking_tickets "
                         "WHERE ticket_id = ?");
    find->bind(1, ticketId);
    if (!find->executeStep())
        return std::nullopt;
    return Read(*find);
}

std::optional<TicketRow> Matchmaking::OldestWaiting(const std::string& queue, const std::string& notPlayerId,
                                                    std::int64_t now)
{
    auto find =
        database.Prepare("SELECT ticket_id, queue, player_id, attributes, created_at, give_up_at, status, match_id "
                         "FROM matchmaking_tickets "
                         "WHERE queue = ? AND status = 'WaitingForMatch' AND player_id != ? AND give_up_at > ? "
                         "ORDER BY created_at, rowid LIMIT 1");
    find->bind(1, queue);
    find->bind(2, notPlayerId);
    find->bind(3, now);
    if (!find->executeStep())
        return std::nullopt;
    return Read(*find);
}

std::vector<TicketRow> Matchmaking::Waiting(const std::string& queue, const std::string& playerId)
{
    auto rows =
        database.Prepare("SELECT ticket_id, queue, player_id, attributes, created_at, give_up_at, status, match_id "
                         "FROM matchmaking_tickets "
                         "WHERE queue = ? AND player_id = ? AND status = 'WaitingForMatch' ORDER BY rowid");
    rows->bind(1, queue);
    rows->bind(2, playerId);
    return ReadAll(*rows);
}

void Matchmaking::SetStatus(const std::string& ticketId, const std::string& status, const std::string& matchId)
{
    auto update = database.Prepare("UPDATE matchmaking_tickets SET status = ?, match_id = ? WHERE ticket_id = ?");
    update->bind(1, status);
    update->bind(2, matchId);
    update->bind(3, ticketId);
    update->exec();
}

std::vector<TicketRow> Matchmaking::OfMatch(const std::string& matchId)
{
    auto rows =
        database.Prepare("SELECT ticket_id, queue, player_id, attributes, created_at, give_up_at, status, match_id "
                         "FROM matchmaking_tickets "
                         "WHERE match_id = ? ORDER BY created_at, rowid");
    rows->bind(1, matchId);
    return ReadAll(*rows);
}

} // namespace tavorin::service::storage
