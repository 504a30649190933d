#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tavorin::service::storage {

class Database;

struct Balance {
    std::string code;
    std::int64_t amount = 0;
    std::int64_t updatedAt = 0;
};

/// Virtual-currency balances. The schema itself refuses a balance below 0 or above 2^31 - 1.
class Wallet {
public:
    explicit Wallet(Database& database) : database(database) {}

    std::vector<Balance> Balances(const std::string& playerId);
    std::optional<Balance> Find(const std::string& playerId, const std::string& code);
    /// Stores the balance and the time of its last recharge.
    void Set(const std::string& playerId, const std::string& code, std::int64_t amount, std::int64_t updatedAt);

private:
    Database& database;
};

} // namespace tavorin::service::storage
