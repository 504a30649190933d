/*
 * Stores player statistics in SQLite and ranks accounts on them. The statistics table holds one
 * row per player and name, and statistic_archive the rows of earlier versions. The current version
 * of a name comes from the shared map given at construction, so a row left over from an earlier
 * period reads as absent without being changed. Set writes values in two steps, an update within
 * the period and then an insert that replaces. Ranking and Position run the same query, so a
 * position always refers to the same order as the list.
 */
#include "service/storage/statistics.h"

#include "service/storage/database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>

namespace tavorin::service::storage {

namespace {

// A period's values are the rows still in the table under its version and those moved aside when a later
// period began; one (player, name, version) is only ever in one of the two.
constexpr const char* ranking =
    "WITH period(player_id, value) AS ("
    "SELECT player_id, value FROM statistics WHERE name = ?1 AND version = ?2 UNION ALL "
    "SELECT player_id, value FROM statistic_archive WHERE name = ?1 AND version = ?2) "
    "SELECT a.player_id, COALESCE(p.value, 0) AS score FROM accounts a LEFT JOIN period p ON p.player_id = a.player_id "
    "ORDER BY score DESC, a.created_at, a.player_id";

} // namespace

// No map at all and a name missing from the map both give 0, so a statistic that never resets
// needs no entry.
std::int64_t Statistics::Version(const std::string& name) const
{
    if (!current)
        return 0;
    auto found = current->find(name);
    return found == current->end() ? 0 : found->second;
}

std::optional<StatisticRow> Statistics::Find(const std::string& playerId, const std::string& name)
{
    // The version is part of the condition: a row still at version 3 while the current one is 4 is
    // not found, and the caller gets no value instead of an old one.
    auto find = database.Prepare("SELECT value FROM statistics WHERE player_id = ? AND name = ? AND version = ?");
    // bindNoCopy hands SQLite a pointer to the caller's characters, so both strings must stay
    // alive and unchanged while the statement is stepped.
    find->bindNoCopy(1, playerId);
    find->bindNoCopy(2, name);
    find->bind(3, static_cast<std::int64_t>(Version(name)));
    if (!find->executeStep())
        return std::nullopt;
    return StatisticRow{playerId, name, find->getColumn(0).getInt64(), Version(name)};
}

std::vector<StatisticRow> Statistics::All(const std::string& playerId)
{
    auto all = database.Prepare("SELECT name, value, version FROM statistics WHERE player_id = ? ORDER BY name");
    all->bind(1, playerId);
    std::vector<StatisticRow> found;
    while (all->executeStep()) {
        StatisticRow row{playerId, all->getColumn(0).getString(), all->getColumn(1).getInt64(),
                         all->getColumn(2).getInt64()};
        // Each name has its own current version, so this cannot be one bound parameter of the
        // query. With a map of {kills: 4}, a kills row at version 3 is dropped, while a row of an
        // unlisted name is kept at version 0.
        if (row.version == Version(row.name))
            found.push_back(std::move(row));
    }
    return found;
}

void Statistics::Set(const std::string& playerId, const std::string& name, std::int64_t value)
{
    const std::int64_t version = Version(name);
    // Within the period only the value changes, and with it only the index of values.
    auto update = database.Prepare("UPDATE statistics SET value = ? WHERE player_id = ? AND name = ? AND version = ?");
    update->bind(1, value);
    update->bindNoCopy(2, playerId);
    update->bindNoCopy(3, name);
    update->bind(4, version);
    // No changed row means the player has no value at the current version: either no row at all or
    // one of another version. The upsert below covers both. A row (10, version 3) with current
    // version 4 fails the update, conflicts on insert and becomes (value, version 4).
    if (update->exec() > 0)
        return;
    // A value of an earlier period is moved to the archive by the table's own trigger as this replaces it.
    auto upsert = database.Prepare("INSERT INTO statistics(player_id, name, value, version) VALUES(?, ?, ?, ?) "
                                   "ON CONFLICT(player_id, name) DO UPDATE SET value = excluded.value, "
                                   "version = excluded.version");
    // The order differs from the update above: the value is parameter 3 here and parameter 1
    // there.
    upsert->bindNoCopy(1, playerId);
    upsert->bindNoCopy(2, name);
    upsert->bind(3, value);
    upsert->bind(4, version);
    upsert->exec();
}

std::vector<StatisticRow> Statistics::Ranking(const std::string& name, int offset, int count,
                                              std::optional<std::int64_t> version)
{
    // Built once, on the first call, and that initialisation is safe when several calls arrive
    // together. The paging parameters start at ?3 because the ranking itself already uses ?1 and
    // ?2.
    static const std::string text = fmt::format("{} LIMIT ?3 OFFSET ?4", ranking);
    // A version passed in is taken as it is, even 0. It is also copied into each returned row, as
    // the query does not select it.
    const std::int64_t shown = version.value_or(Version(name));
    auto rows = database.Prepare(text);
    rows->bind(1, name);
    rows->bind(2, shown);
    // SQLite reads a negative LIMIT as no limit, and an offset past the last account gives an
    // empty list.
    rows->bind(3, count);
    rows->bind(4, offset);
    std::vector<StatisticRow> found;
    while (rows->executeStep())
        found.push_back({rows->getColumn(0).getString(), name, rows->getColumn(1).getInt64(), shown});
    return found;
}

int Statistics::Position(const std::string& playerId, const std::string& name, std::optional<std::int64_t> version)
{
    auto rows = database.Prepare(ranking);
    rows->bind(1, name);
    rows->bind(2, version.value_or(Version(name)));
    // Counts rows from the top until the player turns up, so the cost grows with the position; the
    // player in the third row gets 2. The statement carries no limit, as it must be able to reach
    // the last account.
    for (int position = 0; rows->executeStep(); ++position)
        if (rows->getColumn(0).getString() == playerId)
            return position;
    // An id without an account is not in the ranking and gets 0 as well, the number of the first
    // place.
    return 0;
}

int Statistics::Ranked()
{
    // The ranking starts from accounts and only joins the values, so its length is the number of
    // accounts whatever the name or version. COUNT yields one row even for an empty table, so the
    // step needs no check.
    auto count = database.Prepare("SELECT COUNT(*) FROM accounts");
    count->executeStep();
    return count->getColumn(0).getInt();
}

std::vector<std::int64_t> Statistics::PastVersions(const std::string& name, std::int64_t from)
{
    // UNION without ALL drops duplicates, so a version held by many players is listed once. The
    // upper bound leaves out the running period: from 2 with current version 5 gives those of 2, 3
    // and 4 that hold a value. At current version 0 there is nothing below it from 0 on, and the
    // list is empty.
    auto versions =
        database.Prepare("SELECT version FROM statistics WHERE name = ?1 AND version >= ?2 AND version < ?3 "
                         "UNION SELECT version FROM statistic_archive WHERE name = ?1 AND version >= ?2 "
                         "AND version < ?3 ORDER BY version");
    versions->bind(1, name);
    versions->bind(2, from);
    versions->bind(3, Version(name));
    std::vector<std::int64_t> found;
    while (versions->executeStep())
        found.push_back(versions->getColumn(0).getInt64());
    return found;
}

std::int64_t Statistics::SettledUpTo(const std::string& name)
{
    auto find = database.Prepare("SELECT settled_up_to FROM leaderboard_settlements WHERE name = ?");
    find->bind(1, name);
    return find->executeStep() ? find->getColumn(0).getInt64() : 0;
}

void Statistics::SetSettledUpTo(const std::string& name, std::int64_t version)
{
    // MAX keeps the mark from moving back: with 5 stored, a late call with 3 leaves 5.
    auto upsert =
        database.Prepare("INSERT INTO leaderboard_settlements(name, settled_up_to) VALUES(?, ?) "
                         "ON CONFLICT(name) DO UPDATE SET settled_up_to = MAX(settled_up_to, excluded.settled_up_to)");
    upsert->bind(1, name);
    upsert->bind(2, version);
    upsert->exec();
}

} // namespace tavorin::service::storage
