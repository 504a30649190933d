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

} // namespace tavorin::service::storage
