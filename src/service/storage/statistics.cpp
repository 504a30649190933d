#include "service/storage/statistics.h"

#include "service/storage/database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>

namespace tavorin::service::storage {

namespace {

constexpr const char* ranking = "SELECT a.player_id, COALESCE(s.value, 0) AS score, COALESCE(s.version, 0) "
                                "FROM accounts a LEFT JOIN statistics s ON s.player_id = a.player_id AND s.name = ? "
                                "ORDER BY score DESC, a.created_at, a.player_id";

} // namespace

std::optional<StatisticRow> Statistics::Find(const std::string& playerId, const std::string& name)
{
    auto find = database.Prepare("SELECT value, version FROM statistics WHERE player_id = ? AND name = ?");
    find->bind(1, playerId);
    find->bind(2, name);
    if (!find->executeStep())
        return std::nullopt;
    return StatisticRow{playerId, name, find->getColumn(0).getInt64(), find->getColumn(1).getInt64()};
}

std::vector<StatisticRow> Statistics::All(const std::string& playerId)
{
    auto all = database.Prepare("SELECT name, value, version FROM statistics WHERE player_id = ? ORDER BY name");
    all->bind(1, playerId);
    std::vector<StatisticRow> found;
    while (all->executeStep())
        found.push_back(
            {playerId, all->getColumn(0).getString(), all->getColumn(1).getInt64(), all->getColumn(2).getInt64()});
    return found;
}

void Statistics::Set(const std::string& playerId, const std::string& name, std::int64_t value)
{
    auto upsert = database.Prepare("INSERT INTO statistics(player_id, name, value) VALUES(?, ?, ?) "
                                   "ON CONFLICT(player_id, name) DO UPDATE SET value = excluded.value");
    upsert->bind(1, playerId);
    upsert->bind(2, name);
    upsert->bind(3, value);
    upsert->exec();
}

std::vector<StatisticRow> Statistics::Ranking(const std::string& name, int offset, int count)
{
    static const std::string text = fmt::format("{} LIMIT ? OFFSET ?", ranking);
    auto rows = database.Prepare(text);
    rows->bind(1, name);
    rows->bind(2, count);
    rows->bind(3, offset);
    std::vector<StatisticRow> found;
    while (rows->executeStep())
        found.push_back(
            {rows->getColumn(0).getString(), name, rows->getColumn(1).getInt64(), rows->getColumn(2).getInt64()});
    return found;
}

int Statistics::Position(const std::string& playerId, const std::string& name)
{
    auto rows = database.Prepare(ranking);
    rows->bind(1, name);
    for (int position = 0; rows->executeStep(); ++position)
        if (rows->getColumn(0).getString() == playerId)
            return position;
    return 0;
}

int Statistics::Ranked()
{
    auto count = database.Prepare("SELECT COUNT(*) FROM accounts");
    count->executeStep();
    return count->getColumn(0).getInt();
}

} // namespace tavorin::service::storage
