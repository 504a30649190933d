#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tavorin::service::storage {

class Database;

struct StatisticRow {
    std::string playerId;
    std::string name;
    std::int64_t value = 0;
    std::int64_t version = 0;
};

/// Player statistics and the leaderboards ranked on them. A write replaces the value.
class Statistics {
public:
    explicit Statistics(Database& database) : database(database) {}

    std::optional<StatisticRow> Find(const std::string& playerId, const std::string& name);
    std::vector<StatisticRow> All(const std::string& playerId);
    void Set(const std::string& playerId, const std::string& name, std::int64_t value);
    /// Every account ranked on `name` (missing values count as 0), best first; ties by account age.
    std::vector<StatisticRow> Ranking(const std::string& name, int offset, int count);
    /// The 0-based position of the player in Ranking.
    int Position(const std::string& playerId, const std::string& name);
    /// How many accounts a ranking holds.
    int Ranked();

private:
    Database& database;
};

} // namespace tavorin::service::storage
