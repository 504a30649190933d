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

} // namespace tavorin::service::storage
