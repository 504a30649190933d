#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tavorin::service::storage {

class Database;

/// One stored entry of player or title data.
struct KeyValue {
    std::string key;
    std::string value;
    std::int64_t updatedAt = 0;
    std::string permission;
};

/// Player data (key to JSON text per player) and the read-only title data and catalog loaded from content.
class KeyValues {
public:
    explicit KeyValues(Database& database) : database(database) {}

    /// The entries among `keys` that the player has, or all of them when `keys` is empty.
    std::vector<KeyValue> PlayerData(const std::string& playerId, const std::vector<std::string>& keys);
    void SetPlayerData(const std::string& playerId, const std::string& key, const std::string& value, std::int64_t now,
                       const std::string& permission);
    /// Adds `amount` to the whole number at `path` (such as "$.count", missing counting as 0) of the player's entry
    /// `key`, at most up to `cap`, in place. False, changing nothing, when the entry is missing, is not a JSON
    /// object, or holds something else than a whole number there.
    bool AddToPlayerNumber(const std::string& playerId, const std::string& key, const std::string& path,
                           std::int64_t amount, std::int64_t cap, std::int64_t now);
    void RemovePlayerData(const std::string& playerId, const std::string& key);

    /// Title data in content order; only `keys` when not empty.
    std::vector<KeyValue> TitleData(const std::vector<std::string>& keys);
    /// Replaces the title data and the catalog with what the content folder holds.
    void ReplaceTitle(const std::vector<KeyValue>& titleData, const std::vector<KeyValue>& catalogItems);
    /// Catalog items (id, JSON text) in content order.
    std::vector<KeyValue> CatalogItems();

private:
    Database& database;
};

} // namespace tavorin::service::storage
