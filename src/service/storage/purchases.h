#pragma once

#include <cstdint>
#include <string>

namespace tavorin::service::storage {

class Database;

/// How many times each player bought each limited item in its current period.
class PurchaseTallies {
public:
    explicit PurchaseTallies(Database& database) : database(database) {}

    /// The tally counted since `periodStart`; a tally of an earlier period counts as 0.
    std::int64_t Tally(const std::string& playerId, const std::string& itemId, std::int64_t periodStart);
    void Set(const std::string& playerId, const std::string& itemId, std::int64_t periodStart, std::int64_t tally);

private:
    Database& database;
};

/// Every store receipt the server has validated, whoever sent it, so none pays twice.
class Receipts {
public:
    explicit Receipts(Database& database) : database(database) {}

    /// Records the transaction for the player; false when any player's receipt had it before.
    bool Record(const std::string& transactionId, const std::string& playerId, const std::string& productId,
                std::int64_t now);

private:
    Database& database;
};

} // namespace tavorin::service::storage
