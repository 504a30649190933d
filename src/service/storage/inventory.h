#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tavorin::service::storage {

class Database;

/// One owned item instance; custom data is a JSON object as text.
struct ItemRow {
    std::string instanceId;
    std::string playerId;
    std::string itemId;
    std::string itemClass;
    std::string customData = "{}";
    std::optional<std::int64_t> remainingUses;
    std::int64_t purchasedAt = 0;
    std::optional<std::int64_t> expiresAt;
};

/// The item instances that players own.
class Inventory {
public:
    explicit Inventory(Database& database) : database(database) {}

    std::vector<ItemRow> Items(const std::string& playerId);
    /// The instance if `playerId` owns it.
    std::optional<ItemRow> Owned(const std::string& playerId, const std::string& instanceId);
    /// The player's first instance of a stackable item.
    std::optional<ItemRow> Stack(const std::string& playerId, const std::string& itemId);
    void Insert(const ItemRow& item);
    void SetUses(const std::string& instanceId, std::optional<std::int64_t> uses);
    void SetCustomData(const std::string& instanceId, const std::string& customData);
    void Remove(const std::string& instanceId);
    int Count(const std::string& playerId);

private:
    Database& database;
};

} // namespace tavorin::service::storage
