#include "service/storage/key_values.h"

#include "service/storage/database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <algorithm>
#include <cstdint>
#include <utility>

namespace tavorin::service::storage {

namespace {

KeyValue ReadRow(SQLite::Statement& row)
{
    return KeyValue{row.getColumn(0).getString(), row.getColumn(1).getString(), row.getColumn(2).getInt64(),
                    row.getColumn(3).getString()};
}

} // namespace

std::vector<KeyValue> KeyValues::PlayerData(const std::string& playerId, const std::vector<std::string>& keys)
{
    std::vector<KeyValue> found;
    if (keys.empty()) {
        auto all = database.Prepare("SELECT key, value, updated_at, permission FROM player_data WHERE player_id = ? "
                                    "ORDER BY key");
        all->bind(1, playerId);
        while (all->executeStep())
            found.push_back(ReadRow(*all));
        return found;
    }
    auto one = database.Prepare("SELECT key, value, updated_at, permission FROM player_data WHERE player_id = ? AND "
                                "key = ?");
    for (const auto& key : keys) {
        one->reset();
        one->bind(1, playerId);
        one->bind(2, key);
        if (one->executeStep())
            found.push_back(ReadRow(*one));
    }
    return found;
}

void KeyValues::SetPlayerData(const std::string& playerId, const std::string& key, const std::string& value,
                              std::int64_t now, const std::string& permission)
{
    auto upsert = database.Prepare("INSERT INTO player_data(player_id, key, value, updated_at, permission) "
                                   "VALUES(?, ?, ?, ?, ?) ON CONFLICT(player_id, key) DO UPDATE SET "
                                   "value = excluded.value, updated_at = excluded.updated_at");
    upsert->bind(1, playerId);
    upsert->bind(2, key);
    upsert->bind(3, value);
    upsert->bind(4, now);
    upsert->bind(5, permission);
    upsert->exec();
}

bool KeyValues::AddToPlayerNumber(const std::string& playerId, const std::string& key, const std::string& path,
                                  std::int64_t amount, std::int64_t cap, std::int64_t now)
{
    auto add = database.Prepare(
        "UPDATE player_data SET value = json_set(value, ?3, MIN(COALESCE(json_extract(value, ?3), 0) + ?4, ?5)), "
        "updated_at = ?6 WHERE player_id = ?1 AND key = ?2 AND json_valid(value) AND json_type(value) = 'object' "
        "AND COALESCE(json_type(value, ?3), 'integer') = 'integer'");
    add->bindNoCopy(1, playerId);
    add->bindNoCopy(2, key);
    add->bindNoCopy(3, path);
    add->bind(4, amount);
    add->bind(5, cap);
    add->bind(6, now);
    return add->exec() > 0;
}

void KeyValues::RemovePlayerData(const std::string& playerId, const std::string& key)
{
    auto remove = database.Prepare("DELETE FROM player_data WHERE player_id = ? AND key = ?");
    remove->bind(1, playerId);
    remove->bind(2, key);
    remove->exec();
}

std::vector<KeyValue> KeyValues::TitleData(const std::vector<std::string>& keys)
{
    std::vector<KeyValue> found;
    if (keys.empty()) {
        auto all = database.Prepare("SELECT key, value, 0, '' FROM title_data ORDER BY position");
        while (all->executeStep())
            found.push_back(ReadRow(*all));
        return found;
    }
    // Each asked key by its own index, then back into content order.
    std::vector<std::pair<std::int64_t, KeyValue>> placed;
    auto one = database.Prepare("SELECT key, value, 0, '', position FROM title_data WHERE key = ?");
    for (const auto& key : keys) {
        if (std::ranges::any_of(placed, [&](const auto& entry) { return entry.second.key == key; }))
            continue;
        one->reset();
        one->bind(1, key);
        if (one->executeStep())
            placed.emplace_back(one->getColumn(4).getInt64(), ReadRow(*one));
    }
    std::ranges::sort(placed, {}, &std::pair<std::int64_t, KeyValue>::first);
    for (auto& [position, row] : placed)
        found.push_back(std::move(row));
    return found;
}

void KeyValues::ReplaceTitle(const std::vector<KeyValue>& titleData, const std::vector<KeyValue>& catalogItems)
{
    database.Prepare("DELETE FROM title_data")->exec();
    database.Prepare("DELETE FROM catalog_items")->exec();
    auto title = database.Prepare("INSERT INTO title_data(key, value, position) VALUES(?, ?, ?)");
    for (std::size_t i = 0; i < titleData.size(); ++i) {
        title->reset();
        title->bind(1, titleData[i].key);
        title->bind(2, titleData[i].value);
        title->bind(3, static_cast<std::int64_t>(i));
        title->exec();
    }
    auto item = database.Prepare("INSERT INTO catalog_items(item_id, body, position) VALUES(?, ?, ?)");
    for (std::size_t i = 0; i < catalogItems.size(); ++i) {
        item->reset();
        item->bind(1, catalogItems[i].key);
        item->bind(2, catalogItems[i].value);
        item->bind(3, static_cast<std::int64_t>(i));
        item->exec();
    }
}

std::vector<KeyValue> KeyValues::CatalogItems()
{
    std::vector<KeyValue> found;
    auto all = database.Prepare("SELECT item_id, body, 0, '' FROM catalog_items ORDER BY position");
    while (all->executeStep())
        found.push_back(ReadRow(*all));
    return found;
}

} // namespace tavorin::service::storage
