#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tavorin::service::storage {

class Database;

struct SharedGroupRow {
    std::string key;
    std::string value;
    std::int64_t updatedAt = 0;
    std::string updatedBy;
};

/// Key/value groups that several players read: one per account, under its player id, whose owner is always a
/// member. Entries keep the order they were first written in.
class SharedGroups {
public:
    explicit SharedGroups(Database& database) : database(database) {}

    /// Makes the group with its owner as its one member; an existing group is left as it is.
    void Create(const std::string& groupId);
    bool Exists(const std::string& groupId);
    bool IsMember(const std::string& groupId, const std::string& playerId);
    /// The members, the group's owner first.
    std::vector<std::string> Members(const std::string& groupId);
    /// Drops every member but the owner.
    void KeepOnlyOwner(const std::string& groupId);
    void AddMember(const std::string& groupId, const std::string& playerId);

    /// Every entry, or only the named ones when `keys` is not empty.
    std::vector<SharedGroupRow> Data(const std::string& groupId, const std::vector<std::string>& keys = {});
    void Set(const std::string& groupId, const std::string& key, const std::string& value, std::int64_t now,
             const std::string& playerId);
    /// Removes every entry; the group and its members stay.
    void Clear(const std::string& groupId);

private:
    Database& database;
};

} // namespace tavorin::service::storage
