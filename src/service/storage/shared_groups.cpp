#include "service/storage/shared_groups.h"

#include "service/storage/database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <algorithm>

namespace tavorin::service::storage {

void SharedGroups::Create(const std::string& groupId)
{
    auto group = database.Prepare("INSERT OR IGNORE INTO shared_groups(group_id) VALUES(?)");
    group->bind(1, groupId);
    group->exec();
    AddMember(groupId, groupId);
}

bool SharedGroups::Exists(const std::string& groupId)
{
    auto find = database.Prepare("SELECT 1 FROM shared_groups WHERE group_id = ?");
    find->bind(1, groupId);
    return find->executeStep();
}

bool SharedGroups::IsMember(const std::string& groupId, const std::string& playerId)
{
    auto find = database.Prepare("SELECT 1 FROM shared_group_members WHERE group_id = ? AND player_id = ?");
    find->bind(1, groupId);
    find->bind(2, playerId);
    return find->executeStep();
}

std::vector<std::string> SharedGroups::Members(const std::string& groupId)
{
    auto all = database.Prepare(
        "SELECT player_id FROM shared_group_members WHERE group_id = ? ORDER BY player_id != group_id, rowid");
    all->bind(1, groupId);
    std::vector<std::string> members;
    while (all->executeStep())
        members.push_back(all->getColumn(0).getString());
    return members;
}

void SharedGroups::KeepOnlyOwner(const std::string& groupId)
{
    auto remove = database.Prepare("DELETE FROM shared_group_members WHERE group_id = ? AND player_id != ?");
    remove->bind(1, groupId);
    remove->bind(2, groupId);
    remove->exec();
}

void SharedGroups::AddMember(const std::string& groupId, const std::string& playerId)
{
    auto insert = database.Prepare("INSERT OR IGNORE INTO shared_group_members(group_id, player_id) VALUES(?, ?)");
    insert->bind(1, groupId);
    insert->bind(2, playerId);
    insert->exec();
}

std::vector<SharedGroupRow> SharedGroups::Data(const std::string& groupId, const std::vector<std::string>& keys)
{
    auto all = database.Prepare(
        "SELECT key, value, updated_at, updated_by FROM shared_group_data WHERE group_id = ? ORDER BY rowid");
    all->bind(1, groupId);
    std::vector<SharedGroupRow> rows;
    while (all->executeStep()) {
        SharedGroupRow row{all->getColumn(0).getString(), all->getColumn(1).getString(), all->getColumn(2).getInt64(),
                           all->getColumn(3).getString()};
        if (keys.empty() || std::ranges::find(keys, row.key) != keys.end())
            rows.push_back(std::move(row));
    }
    return rows;
}

void SharedGroups::Set(const std::string& groupId, const std::string& key, const std::string& value, std::int64_t now,
                       const std::string& playerId)
{
    auto update = database.Prepare(
        "UPDATE shared_group_data SET value = ?, updated_at = ?, updated_by = ? WHERE group_id = ? AND key = ?");
    update->bind(1, value);
    update->bind(2, now);
    update->bind(3, playerId);
    update->bind(4, groupId);
    update->bind(5, key);
    if (update->exec() > 0)
        return;
    auto insert = database.Prepare(
        "INSERT INTO shared_group_data(group_id, key, value, updated_at, updated_by) VALUES(?, ?, ?, ?, ?)");
    insert->bind(1, groupId);
    insert->bind(2, key);
    insert->bind(3, value);
    insert->bind(4, now);
    insert->bind(5, playerId);
    insert->exec();
}

void SharedGroups::Clear(const std::string& groupId)
{
    auto remove = database.Prepare("DELETE FROM shared_group_data WHERE group_id = ?");
    remove->bind(1, groupId);
    remove->exec();
}

} // namespace tavorin::service::storage
