#include "service/storage/social.h"

#include "service/storage/database.h"

#include <SQLiteCpp/SQLiteCpp.h>

namespace tavorin::service::storage {

std::vector<FriendRow> Friends::Of(const std::string& playerId)
{
    auto all = database.Prepare("SELECT friend_id, tags, since FROM friends WHERE player_id = ? ORDER BY rowid");
    all->bind(1, playerId);
    std::vector<FriendRow> found;
    while (all->executeStep())
        found.push_back({all->getColumn(0).getString(), all->getColumn(1).getString(), all->getColumn(2).getInt64()});
    return found;
}

std::optional<FriendRow> Friends::Find(const std::string& playerId, const std::string& friendId)
{
    auto find = database.Prepare("SELECT friend_id, tags, since FROM friends WHERE player_id = ? AND friend_id = ?");
    find->bind(1, playerId);
    find->bind(2, friendId);
    if (!find->executeStep())
        return std::nullopt;
    return FriendRow{find->getColumn(0).getString(), find->getColumn(1).getString(), find->getColumn(2).getInt64()};
}

void Friends::SetTags(const std::string& playerId, const std::string& friendId, const std::string& tags)
{
    auto update = database.Prepare("UPDATE friends SET tags = ? WHERE player_id = ? AND friend_id = ?");
    update->bind(1, tags);
    update->bind(2, playerId);
    update->bind(3, friendId);
    update->exec();
}

bool Friends::Add(const std::string& playerId, const std::string& friendId, const std::string& tags, std::int64_t since)
{
    auto insert =
        database.Prepare("INSERT OR IGNORE INTO friends(player_id, friend_id, tags, since) VALUES(?, ?, ?, ?)");
    insert->bind(1, playerId);
    insert->bind(2, friendId);
    insert->bind(3, tags);
    insert->bind(4, since);
    return insert->exec() > 0;
}

bool Friends::Remove(const std::string& playerId, const std::string& friendId)
{
    auto remove = database.Prepare("DELETE FROM friends WHERE player_id = ? AND friend_id = ?");
    remove->bind(1, playerId);
    remove->bind(2, friendId);
    return remove->exec() > 0;
}

bool Grants::Claim(const std::string& playerId, const std::string& key, std::int64_t now)
{
    auto insert = database.Prepare("INSERT OR IGNORE INTO grants(player_id, grant_key, granted_at) VALUES(?, ?, ?)");
    insert->bind(1, playerId);
    insert->bind(2, key);
    insert->bind(3, now);
    return insert->exec() > 0;
}

bool Grants::Claimed(const std::string& playerId, const std::string& key)
{
    auto find = database.Prepare("SELECT 1 FROM grants WHERE player_id = ? AND grant_key = ?");
    find->bindNoCopy(1, playerId);
    find->bindNoCopy(2, key);
    return find->executeStep();
}

void Grants::SetPreview(const std::string& playerId, const Preview& preview)
{
    auto upsert = database.Prepare("INSERT INTO previews(player_id, reward_type, preview_id, body) VALUES(?, ?, ?, ?) "
                                   "ON CONFLICT(player_id) DO UPDATE SET reward_type = excluded.reward_type, "
                                   "preview_id = excluded.preview_id, body = excluded.body");
    upsert->bindNoCopy(1, playerId);
    upsert->bindNoCopy(2, preview.rewardType);
    upsert->bindNoCopy(3, preview.previewId);
    upsert->bindNoCopy(4, preview.body);
    upsert->exec();
}

std::optional<Grants::Preview> Grants::LastPreview(const std::string& playerId)
{
    auto find = database.Prepare("SELECT reward_type, preview_id, body FROM previews WHERE player_id = ?");
    find->bindNoCopy(1, playerId);
    if (!find->executeStep())
        return std::nullopt;
    return Preview{find->getColumn(0).getString(), find->getColumn(1).getString(), find->getColumn(2).getString()};
}

void Grants::ClearPreview(const std::string& playerId)
{
    auto remove = database.Prepare("DELETE FROM previews WHERE player_id = ?");
    remove->bindNoCopy(1, playerId);
    remove->exec();
}

} // namespace tavorin::service::storage
