/*
 * Stores the items players own, one row per instance. The lookups share one SELECT list and one
 * row reader, and are limited to a player's own items, while the updates and the removal find
 * their row by instance id alone. Remaining uses and expiry may be absent, which is kept as NULL
 * in both directions.
 */
#include "service/storage/inventory.h"

#include "service/storage/database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>

namespace tavorin::service::storage {

namespace {

// ReadRow takes these columns by position, so a change to the order here must be made there too.
constexpr const char* columns =
    "SELECT instance_id, player_id, item_id, item_class, custom_data, remaining_uses, purchased_at, expires_at "
    "FROM items ";

// The null check comes first because getInt64() turns NULL into 0, which would make an absent
// value look like a real zero.
std::optional<std::int64_t> Optional(const SQLite::Column& column)
{
    if (column.isNull())
        return std::nullopt;
    return column.getInt64();
}

ItemRow ReadRow(SQLite::Statement& row)
{
    return ItemRow{row.getColumn(0).getString(), row.getColumn(1).getString(), row.getColumn(2).getString(),
                   row.getColumn(3).getString(), row.getColumn(4).getString(), Optional(row.getColumn(5)),
                   row.getColumn(6).getInt64(),  Optional(row.getColumn(7))};
}

// bind() with an index and no value binds NULL.
void BindOptional(SQLite::Statement& statement, int index, std::optional<std::int64_t> value)
{
    if (value)
        statement.bind(index, *value);
    else
        statement.bind(index);
}

} // namespace

std::vector<ItemRow> Inventory::Items(const std::string& playerId)
{
    // Static, so the text is built on the first call and reused afterwards.
    static const std::string text = fmt::format("{}WHERE player_id = ? ORDER BY rowid", columns);
    auto all = database.Prepare(text);
    all->bind(1, playerId);
    std::vector<ItemRow> found;
    while (all->executeStep())
        found.push_back(ReadRow(*all));
    return found;
}

std::optional<ItemRow> Inventory::Owned(const std::string& playerId, const std::string& instanceId)
{
    static const std::string text = fmt::format("{}WHERE player_id = ? AND instance_id = ?", columns);
    auto find = database.Prepare(text);
    // bindNoCopy leaves SQLite reading the caller's string in place, so both ids must stay
    // unchanged until the row is read. ReadRow copies the columns out before returning.
    find->bindNoCopy(1, playerId);
    find->bindNoCopy(2, instanceId);
    if (!find->executeStep())
        return std::nullopt;
    return ReadRow(*find);
}

// When the player has several instances of the item, the one with the lowest rowid is chosen.
std::optional<ItemRow> Inventory::Stack(const std::string& playerId, const std::string& itemId)
{
    static const std::string text =
        fmt::format("{}WHERE player_id = ? AND item_id = ? ORDER BY rowid LIMIT 1", columns);
    auto find = database.Prepare(text);
    find->bindNoCopy(1, playerId);
    find->bindNoCopy(2, itemId);
    if (!find->executeStep())
        return std::nullopt;
    return ReadRow(*find);
}

void Inventory::Insert(const ItemRow& item)
{
    auto insert = database.Prepare("INSERT INTO items(instance_id, player_id, item_id, item_class, custom_data, "
                                   "remaining_uses, purchased_at, expires_at) VALUES(?, ?, ?, ?, ?, ?, ?, ?)");
    insert->bind(1, item.instanceId);
    insert->bind(2, item.playerId);
    insert->bind(3, item.itemId);
    insert->bind(4, item.itemClass);
    insert->bind(5, item.customData);
    BindOptional(*insert, 6, item.remainingUses);
    insert->bind(7, item.purchasedAt);
    BindOptional(*insert, 8, item.expiresAt);
    insert->exec();
}

// No value writes NULL, whereas 0 is stored as 0 and the row stays; taking away a used-up item is
// a separate call to Remove.
void Inventory::SetUses(const std::string& instanceId, std::optional<std::int64_t> uses)
{
    auto update = database.Prepare("UPDATE items SET remaining_uses = ? WHERE instance_id = ?");
    BindOptional(*update, 1, uses);
    update->bindNoCopy(2, instanceId);
    update->exec();
}

void Inventory::SetCustomData(const std::string& instanceId, const std::string& customData)
{
    auto update = database.Prepare("UPDATE items SET custom_data = ? WHERE instance_id = ?");
    update->bind(1, customData);
    update->bind(2, instanceId);
    update->exec();
}

void Inventory::Remove(const std::string& instanceId)
{
    auto remove = database.Prepare("DELETE FROM items WHERE instance_id = ?");
    remove->bind(1, instanceId);
    remove->exec();
}

// Counts instances, not uses: one item with 5 remaining uses adds 1.
int Inventory::Count(const std::string& playerId)
{
    auto count = database.Prepare("SELECT COUNT(*) FROM items WHERE player_id = ?");
    count->bind(1, playerId);
    count->executeStep();
    return count->getColumn(0).getInt();
}

} // namespace tavorin::service::storage
