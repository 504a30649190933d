/*
 * Keeps guilds, their members and their pending requests in four SQLite tables. Lookups prepare a
 * statement, bind the ids and pass it to a reader that takes columns by position, so each SELECT
 * list must keep its reader's order. Applications and invitations live in separate tables but come
 * back as the same row type through SelectRequests. The request lookups filter by the caller's
 * `now`, while the removals ignore expiry. No method here opens a transaction, so steps that must
 * succeed together need one held by the caller.
 */
#include "service/storage/guilds.h"

#include "service/storage/database.h"

#include <SQLiteCpp/SQLiteCpp.h>

namespace tavorin::service::storage {

namespace {

// Takes a single step, so only the first match is read. The query has to select guild_id, name and
// created_at in that order.
std::optional<GuildRow> ReadGuild(SQLite::Statement& row)
{
    if (!row.executeStep())
        return std::nullopt;
    return GuildRow{row.getColumn(0).getString(), row.getColumn(1).getString(), row.getColumn(2).getInt64()};
}

// Expects guild_id, player_id and role_id in that order. No match gives an empty vector.
std::vector<GuildMemberRow> ReadMembers(SQLite::Statement& rows)
{
    std::vector<GuildMemberRow> found;
    while (rows.executeStep())
        found.push_back({rows.getColumn(0).getString(), rows.getColumn(1).getString(), rows.getColumn(2).getString()});
    return found;
}

// Both request tables are read here, which works because their SELECT texts yield the same five
// columns in the same order.
std::vector<GuildRequestRow> ReadRequests(SQLite::Statement& rows)
{
    std::vector<GuildRequestRow> found;
    while (rows.executeStep())
        found.push_back({rows.getColumn(0).getString(), rows.getColumn(1).getString(), rows.getColumn(2).getString(),
                         rows.getColumn(3).getString(), rows.getColumn(4).getInt64()});
    return found;
}

// Taken by value so that the row can be moved out instead of copied. Its callers ask for one guild
// and player pair, which the upserts keep to one row per table.
std::optional<GuildRequestRow> First(std::vector<GuildRequestRow> rows)
{
    if (rows.empty())
        return std::nullopt;
    return std::move(rows.front());
}

// The text must have the guild's placeholder before the player's. exec() gives the number of rows
// deleted, so false means that the pair was not there.
bool RemovePair(Database& database, const char* text, const std::string& guildId, const std::string& playerId)
{
    auto remove = database.Prepare(text);
    remove->bind(1, guildId);
    remove->bind(2, playerId);
    return remove->exec() > 0;
}

/// The requests a query gives, with its values bound in order.
template <class... Values>
std::vector<GuildRequestRow> SelectRequests(Database& database, const std::string& text, const Values&... values)
{
    auto rows = database.Prepare(text);
    // SQLite numbers parameters from 1, hence the increment before use. The comma fold runs left
    // to right: for Application, guildId goes to 1, playerId to 2 and now to 3, so arguments must
    // follow the order of the question marks.
    int index = 0;
    (rows->bind(++index, values), ...);
    return ReadRequests(*rows);
}

// An application is a request for the members' role, which nobody sent.
const std::string applications = "SELECT guild_id, player_id, '', 'members', expires_at FROM guild_applications ";
// The columns match those of `applications` one for one. The space at the end lets callers append
// their WHERE directly.
const std::string invitations = "SELECT guild_id, player_id, invited_by, role_id, expires_at FROM guild_invitations ";

} // namespace

// OR IGNORE skips a row that would break a uniqueness rule instead of throwing. exec() then
// reports 0 changed rows, which becomes false.
bool Guilds::Create(const std::string& guildId, const std::string& name, std::int64_t now)
{
    auto insert = database.Prepare("INSERT OR IGNORE INTO guilds(guild_id, name, created_at) VALUES(?, ?, ?)");
    insert->bind(1, guildId);
    insert->bind(2, name);
    insert->bind(3, now);
    return insert->exec() > 0;
}

std::optional<GuildRow> Guilds::Find(const std::string& guildId)
{
    auto find = database.Prepare("SELECT guild_id, name, created_at FROM guilds WHERE guild_id = ?");
    find->bind(1, guildId);
    return ReadGuild(*find);
}

// The name is bound as given, with no folding here, so whether letter case matters depends on the
// column's collation.
std::optional<GuildRow> Guilds::FindByName(const std::string& name)
{
    auto find = database.Prepare("SELECT guild_id, name, created_at FROM guilds WHERE name = ?");
    find->bind(1, name);
    return ReadGuild(*find);
}

// The guild's own row goes last, after the rows that refer to it, so that none of them is left
// pointing at a missing guild between steps.
void Guilds::Delete(const std::string& guildId)
{
    for (const char* text :
         {"DELETE FROM guild_members WHERE guild_id = ?", "DELETE FROM guild_applications WHERE guild_id = ?",
          "DELETE FROM guild_invitations WHERE guild_id = ?", "DELETE FROM guilds WHERE guild_id = ?"}) {
        auto remove = database.Prepare(text);
        remove->bind(1, guildId);
        remove->exec();
    }
}

// A plain INSERT, unlike Apply and Invite: a row that breaks a constraint of the table throws
// instead of renewing the old one.
void Guilds::AddMember(const std::string& guildId, const std::string& playerId, const std::string& roleId,
                       std::int64_t now)
{
    auto insert =
        database.Prepare("INSERT INTO guild_members(guild_id, player_id, role_id, joined_at) VALUES(?, ?, ?, ?)");
    insert->bind(1, guildId);
    insert->bind(2, playerId);
    insert->bind(3, roleId);
    insert->bind(4, now);
    insert->exec();
}

void Guilds::RemoveMember(const std::string& guildId, const std::string& playerId)
{
    RemovePair(database, "DELETE FROM guild_members WHERE guild_id = ? AND player_id = ?", guildId, playerId);
}

// An empty result means that the player is not a member, so this also serves as a membership test.
std::optional<std::string> Guilds::Role(const std::string& guildId, const std::string& playerId)
{
    auto find = database.Prepare("SELECT role_id FROM guild_members WHERE guild_id = ? AND player_id = ?");
    find->bind(1, guildId);
    find->bind(2, playerId);
    if (!find->executeStep())
        return std::nullopt;
    return find->getColumn(0).getString();
}

std::vector<GuildMemberRow> Guilds::Members(const std::string& guildId, const std::string& firstRole)
{
    // The comparison gives 0 for members with firstRole and 1 for the rest, and ascending order
    // puts the zeros first. Within each group joined_at decides, and rowid settles equal times by
    // order of insertion.
    auto rows = database.Prepare("SELECT guild_id, player_id, role_id FROM guild_members WHERE guild_id = ? "
                                 "ORDER BY role_id != ?, joined_at, rowid");
    rows->bind(1, guildId);
    rows->bind(2, firstRole);
    return ReadMembers(*rows);
}

int Guilds::CountRole(const std::string& guildId, const std::string& roleId)
{
    auto count = database.Prepare("SELECT COUNT(*) FROM guild_members WHERE guild_id = ? AND role_id = ?");
    count->bind(1, guildId);
    count->bind(2, roleId);
    // COUNT(*) yields one row even when nothing matches, so the step needs no check and the answer
    // is then 0.
    count->executeStep();
    return count->getColumn(0).getInt();
}

std::vector<GuildMemberRow> Guilds::MembershipsOf(const std::string& playerId)
{
    auto rows = database.Prepare(
        "SELECT guild_id, player_id, role_id FROM guild_members WHERE player_id = ? ORDER BY joined_at, rowid");
    rows->bind(1, playerId);
    return ReadMembers(*rows);
}

void Guilds::Apply(const std::string& guildId, const std::string& playerId, std::int64_t expiresAt)
{
    // Updating on conflict keeps the row and its rowid, so a renewed application holds its old
    // place in the lists ordered by rowid. It also brings an expired application back to life.
    auto write = database.Prepare("INSERT INTO guild_applications(guild_id, player_id, expires_at) VALUES(?, ?, ?) "
                                  "ON CONFLICT(guild_id, player_id) DO UPDATE SET expires_at = excluded.expires_at");
    write->bind(1, guildId);
    write->bind(2, playerId);
    write->bind(3, expiresAt);
    write->exec();
}

// Expiry is not looked at, so an application past its time is also removed and gives true.
bool Guilds::RemoveApplication(const std::string& guildId, const std::string& playerId)
{
    return RemovePair(database, "DELETE FROM guild_applications WHERE guild_id = ? AND player_id = ?", guildId,
                      playerId);
}

// The comparison is strict: with now at 1000, an application expiring at 1000 is already gone and
// one expiring at 1001 is still found.
std::optional<GuildRequestRow> Guilds::Application(const std::string& guildId, const std::string& playerId,
                                                   std::int64_t now)
{
    return First(SelectRequests(database, applications + "WHERE guild_id = ? AND player_id = ? AND expires_at > ?",
                                guildId, playerId, now));
}

std::vector<GuildRequestRow> Guilds::Applications(const std::string& guildId, std::int64_t now)
{
    return SelectRequests(database, applications + "WHERE guild_id = ? AND expires_at > ? ORDER BY rowid", guildId,
                          now);
}

std::vector<GuildRequestRow> Guilds::ApplicationsOf(const std::string& playerId, std::int64_t now)
{
    return SelectRequests(database, applications + "WHERE player_id = ? AND expires_at > ? ORDER BY rowid", playerId,
                          now);
}

// A pair of guild and player holds one invitation. A second one replaces the inviter and the role
// along with the expiry, so nothing of the first remains.
void Guilds::Invite(const GuildRequestRow& invitation)
{
    auto write = database.Prepare(
        "INSERT INTO guild_invitations(guild_id, player_id, invited_by, role_id, expires_at) VALUES(?, ?, ?, ?, ?) "
        "ON CONFLICT(guild_id, player_id) DO UPDATE SET invited_by = excluded.invited_by, "
        "role_id = excluded.role_id, expires_at = excluded.expires_at");
    write->bind(1, invitation.guildId);
    write->bind(2, invitation.playerId);
    write->bind(3, invitation.invitedBy);
    write->bind(4, invitation.roleId);
    write->bind(5, invitation.expiresAt);
    write->exec();
}

bool Guilds::RemoveInvitation(const std::string& guildId, const std::string& playerId)
{
    return RemovePair(database, "DELETE FROM guild_invitations WHERE guild_id = ? AND player_id = ?", guildId,
                      playerId);
}

std::optional<GuildRequestRow> Guilds::Invitation(const std::string& guildId, const std::string& playerId,
                                                  std::int64_t now)
{
    return First(SelectRequests(database, invitations + "WHERE guild_id = ? AND player_id = ? AND expires_at > ?",
                                guildId, playerId, now));
}

std::vector<GuildRequestRow> Guilds::Invitations(const std::string& guildId, std::int64_t now)
{
    return SelectRequests(database, invitations + "WHERE guild_id = ? AND expires_at > ? ORDER BY rowid", guildId, now);
}

std::vector<GuildRequestRow> Guilds::InvitationsOf(const std::string& playerId, std::int64_t now)
{
    return SelectRequests(database, invitations + "WHERE player_id = ? AND expires_at > ? ORDER BY rowid", playerId,
                          now);
}

// Goes by player alone, so requests to all guilds are dropped, expired ones included. Memberships
// are untouched.
void Guilds::RemoveRequestsOf(const std::string& playerId)
{
    for (const char* text :
         {"DELETE FROM guild_applications WHERE player_id = ?", "DELETE FROM guild_invitations WHERE player_id = ?"}) {
        auto remove = database.Prepare(text);
        remove->bind(1, playerId);
        remove->exec();
    }
}

} // namespace tavorin::service::storage
