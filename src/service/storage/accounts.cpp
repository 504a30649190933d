/*
 * Keeps accounts, login identities and sessions in SQLite, one short prepared statement per
 * question or change. An Accounts object holds nothing but the database reference; the sessions
 * already read are remembered in a map reached through the database. SessionPlayer fills that map
 * and answers from it, so a session's row is normally read once. No method here begins or commits
 * a transaction, so changes that belong together must be grouped by the caller.
 */
#include "service/storage/accounts.h"

#include "service/storage/database.h"
#include "service/storage/shared_groups.h"

#include <SQLiteCpp/SQLiteCpp.h>

namespace tavorin::service::storage {

namespace {

// Hashes are bound by length as blobs, so zero bytes inside them survive. Writing and searching
// must both do so, because SQLite never finds a blob equal to a text.
void BindBlob(SQLite::Statement& statement, int index, const std::string& bytes)
{
    statement.bind(index, bytes.data(), static_cast<int>(bytes.size()));
}

/// The sessions kept in memory before they are all read again.
constexpr std::size_t mostKnownSessions = 100'000;

std::optional<std::string> FirstText(SQLite::Statement& statement)
{
    // A missing row and a NULL column give the same answer, so DisplayName does not tell an
    // unknown player from one without a name.
    if (!statement.executeStep() || statement.getColumn(0).isNull())
        return std::nullopt;
    return statement.getColumn(0).getString();
}

} // namespace

std::optional<std::string> Accounts::FindByIdentity(const std::string& kind, const std::string& hash)
{
    auto find = database.Prepare("SELECT player_id FROM identities WHERE kind = ? AND hash = ?");
    find->bind(1, kind);
    BindBlob(*find, 2, hash);
    return FirstText(*find);
}

std::optional<std::string> Accounts::FindByName(const std::string& displayName)
{
    auto find = database.Prepare("SELECT player_id FROM accounts WHERE display_name = ?");
    find->bind(1, displayName);
    return FirstText(*find);
}

void Accounts::Create(const std::string& playerId, std::int64_t now)
{
    auto insert = database.Prepare("INSERT INTO accounts(player_id, created_at) VALUES(?, ?)");
    insert->bind(1, playerId);
    insert->bind(2, now);
    insert->exec();
    // Every player owns the shared group of his own id, empty until he opens a friend raid in it.
    SharedGroups(database).Create(playerId);
}

void Accounts::AddIdentity(const std::string& kind, const std::string& hash, const std::string& playerId)
{
    auto insert = database.Prepare("INSERT INTO identities(kind, hash, player_id) VALUES(?, ?, ?)");
    insert->bind(1, kind);
    BindBlob(*insert, 2, hash);
    insert->bind(3, playerId);
    insert->exec();
}

void Accounts::MoveIdentity(const std::string& kind, const std::string& hash, const std::string& playerId)
{
    // Nothing is changed, and nothing reported, when no row has this kind and hash; a new identity
    // needs AddIdentity.
    auto update = database.Prepare("UPDATE identities SET player_id = ? WHERE kind = ? AND hash = ?");
    update->bind(1, playerId);
    update->bind(2, kind);
    BindBlob(*update, 3, hash);
    update->exec();
}

bool Accounts::RemoveIdentity(const std::string& playerId, const std::string& kind)
{
    auto remove = database.Prepare("DELETE FROM identities WHERE player_id = ? AND kind = ?");
    remove->bind(1, playerId);
    remove->bind(2, kind);
    // The count of deleted rows tells whether there was one; several of the same kind all go at
    // once.
    return remove->exec() > 0;
}

bool Accounts::HasIdentity(const std::string& playerId, const std::string& kind)
{
    auto find = database.Prepare("SELECT 1 FROM identities WHERE player_id = ? AND kind = ?");
    find->bind(1, playerId);
    find->bind(2, kind);
    return find->executeStep();
}

int Accounts::IdentityCount(const std::string& playerId)
{
    auto count = database.Prepare("SELECT COUNT(*) FROM identities WHERE player_id = ?");
    count->bind(1, playerId);
    // COUNT gives a row even when nothing matches, so the result of the step needs no check and a
    // player without identities gets 0.
    count->executeStep();
    return count->getColumn(0).getInt();
}

bool Accounts::Exists(const std::string& playerId)
{
    auto find = database.Prepare("SELECT 1 FROM accounts WHERE player_id = ?");
    find->bind(1, playerId);
    return find->executeStep();
}

std::optional<std::string> Accounts::DisplayName(const std::string& playerId)
{
    auto find = database.Prepare("SELECT display_name FROM accounts WHERE player_id = ?");
    find->bind(1, playerId);
    return FirstText(*find);
}

bool Accounts::SetDisplayName(const std::string& playerId, const std::string& name)
{
    auto holder = FindByName(name);
    // Setting the name a player already has is allowed, since the holder found is himself.
    if (holder && *holder != playerId)
        return false;
    auto update = database.Prepare("UPDATE accounts SET display_name = ? WHERE player_id = ?");
    update->bind(1, name);
    update->bind(2, playerId);
    update->exec();
    return true;
}

std::string Accounts::AvatarUrl(const std::string& playerId)
{
    auto find = database.Prepare("SELECT avatar_url FROM accounts WHERE player_id = ?");
    find->bind(1, playerId);
    // An unknown player and one without an avatar both read as an empty text.
    return FirstText(*find).value_or("");
}

void Accounts::SetAvatarUrl(const std::string& playerId, const std::string& url)
{
    auto update = database.Prepare("UPDATE accounts SET avatar_url = ? WHERE player_id = ?");
    update->bind(1, url);
    update->bind(2, playerId);
    update->exec();
}

void Accounts::CreateSession(const std::string& tokenHash, const std::string& playerId, std::int64_t expiresAt)
{
    // The new session is not put into the known ones; the first SessionPlayer call for it reads
    // the row.
    auto insert = database.Prepare("INSERT INTO sessions(token_hash, player_id, expires_at) VALUES(?, ?, ?)");
    BindBlob(*insert, 1, tokenHash);
    insert->bind(2, playerId);
    insert->bind(3, expiresAt);
    insert->exec();
}

std::optional<std::string> Accounts::SessionPlayer(const std::string& tokenHash, std::int64_t now)
{
    // Every call asks, for a handful of sessions at a time.
    auto& known = database.KnownSessions();
    // A session found here is not looked up in the table again until the map is emptied. Code that
    // ends a session before its expiry must therefore erase its entry too, or the token would go
    // on being answered.
    auto found = known.find(tokenHash);
    if (found == known.end()) {
        auto find = database.Prepare("SELECT player_id, expires_at FROM sessions WHERE token_hash = ?");
        BindBlob(*find, 1, tokenHash);
        // An unknown token is not remembered, so a session created for it later is found at once.
        if (!find->executeStep())
            return std::nullopt;
        // Emptying the whole map loses nothing but time, since the rows remain in the table. It
        // happens before the insert, so the entry just read stays and `found` remains valid.
        if (known.size() >= mostKnownSessions)
            known.clear();
        found =
            known.emplace(tokenHash, KnownSession{find->getColumn(0).getString(), find->getColumn(1).getInt64()}).first;
    }
    // Checked on every call, for remembered sessions too. A session that expires at 500 is good at
    // 499 and gone at 500.
    if (found->second.expiresAt <= now)
        return std::nullopt;
    return found->second.playerId;
}

void Accounts::DropExpiredSessions(std::int64_t now)
{
    // The same limit as in SessionPlayer: a row is deleted from the very second at which its
    // session stops being answered.
    auto remove = database.Prepare("DELETE FROM sessions WHERE expires_at <= ?");
    remove->bind(1, now);
    // A known session past its expiry answers none, as its row did.
    remove->exec();
}

} // namespace tavorin::service::storage
