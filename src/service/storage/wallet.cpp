/*
 * Reads and writes the currencies table, which holds one balance per player and code together with
 * a time. Set replaces both values at once and nothing here adds to a balance, so a caller works
 * out the new amount before storing it.
 */
#include "service/storage/wallet.h"

#include "service/storage/database.h"

#include <SQLiteCpp/SQLiteCpp.h>

namespace tavorin::service::storage {

std::vector<Balance> Wallet::Balances(const std::string& playerId)
{
    auto all = database.Prepare("SELECT code, balance, updated_at FROM currencies WHERE player_id = ? ORDER BY code");
    all->bindNoCopy(1, playerId);
    std::vector<Balance> found;
    while (all->executeStep())
        found.push_back({all->getColumn(0).getString(), all->getColumn(1).getInt64(), all->getColumn(2).getInt64()});
    return found;
}

std::optional<Balance> Wallet::Find(const std::string& playerId, const std::string& code)
{
    auto find = database.Prepare("SELECT code, balance, updated_at FROM currencies WHERE player_id = ? AND code = ?");
    find->bindNoCopy(1, playerId);
    find->bindNoCopy(2, code);
    // No row gives no balance, which a caller can tell apart from a stored balance of 0.
    if (!find->executeStep())
        return std::nullopt;
    return Balance{find->getColumn(0).getString(), find->getColumn(1).getInt64(), find->getColumn(2).getInt64()};
}

void Wallet::Set(const std::string& playerId, const std::string& code, std::int64_t amount, std::int64_t updatedAt)
{
    // Writes the amount itself, not a difference: 50 over a stored 80 leaves 50. When the schema
    // refuses the amount, exec throws and the old row stays.
    auto upsert = database.Prepare("INSERT INTO currencies(player_id, code, balance, updated_at) VALUES(?, ?, ?, ?) "
                                   "ON CONFLICT(player_id, code) DO UPDATE SET balance = excluded.balance, "
                                   "updated_at = excluded.updated_at");
    upsert->bindNoCopy(1, playerId);
    upsert->bindNoCopy(2, code);
    upsert->bind(3, amount);
    upsert->bind(4, updatedAt);
    upsert->exec();
}

} // namespace tavorin::service::storage
