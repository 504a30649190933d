#include "service/storage/purchases.h"

#include "service/storage/database.h"

#include <SQLiteCpp/SQLiteCpp.h>

namespace tavorin::service::storage {

std::int64_t PurchaseTallies::Tally(const std::string& playerId, const std::string& itemId, std::int64_t periodStart)
{
    auto find = database.Prepare("SELECT tally FROM purchase_tallies "
                                 "WHERE player_id = ? AND item_id = ? AND period_start = ?");
    find->bind(1, playerId);
    find->bind(2, itemId);
    find->bind(3, periodStart);
    return find->executeStep() ? find->getColumn(0).getInt64() : 0;
}

void PurchaseTallies::Set(const std::string& playerId, const std::string& itemId, std::int64_t periodStart,
                          std::int64_t tally)
{
    auto upsert = database.Prepare("INSERT INTO purchase_tallies(player_id, item_id, period_start, tally) "
                                   "VALUES(?, ?, ?, ?) ON CONFLICT(player_id, item_id) DO UPDATE SET "
                                   "period_start = excluded.period_start, tally = excluded.tally");
    upsert->bind(1, playerId);
    upsert->bind(2, itemId);
    upsert->bind(3, periodStart);
    upsert->bind(4, tally);
    upsert->exec();
}

bool Receipts::Record(const std::string& transactionId, const std::string& playerId, const std::string& productId,
                      std::int64_t now)
{
    auto insert = database.Prepare("INSERT INTO receipts(transaction_id, player_id, product_id, validated_at) "
                                   "VALUES(?, ?, ?, ?) ON CONFLICT(transaction_id) DO NOTHING");
    insert->bind(1, transactionId);
    insert->bind(2, playerId);
    insert->bind(3, productId);
    insert->bind(4, now);
    return insert->exec() == 1;
}

} // namespace tavorin::service::storage
