#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tavorin::service::storage {

class Database;

struct StatisticRow {
    std::string playerId;
    std::string name;
    std::int64_t value = 0;
    /// The period the value belongs to; 0 for a statistic that never resets.
    std::int64_t version = 0;
};

/// Player statistics and the leaderboards ranked on them. A statistic that resets keeps each period (its version)
/// apart: a value of an earlier period reads as none, the first write of a new period moves the old value aside,
/// and every period's ranking can still be read.
class Statistics {
public:
    /// The current version of each statistic that resets; any other is in version 0.
    using Versions = std::map<std::string, std::int64_t, std::less<>>;

    /// `current` is shared: the calls of one batch all run at the same time.
    explicit Statistics(Database& database, std::shared_ptr<const Versions> current = {})
        : database(database), current(std::move(current))
    {
    }

    std::int64_t Version(const std::string& name) const;
    /// The player's value of the current period.
    std::optional<StatisticRow> Find(const std::string& playerId, const std::string& name);
    /// Every value of the current periods.
    std::vector<StatisticRow> All(const std::string& playerId);
    void Set(const std::string& playerId, const std::string& name, std::int64_t value);
    /// Every account ranked on `name` in `version` (the current one when none; missing values count as 0), best
    /// first; ties by account age.
    std::vector<StatisticRow> Ranking(const std::string& name, int offset, int count,
                                      std::optional<std::int64_t> version = std::nullopt);
    /// The 0-based position of the player in Ranking.
    int Position(const std::string& playerId, const std::string& name,
                 std::optional<std::int64_t> version = std::nullopt);
    /// How many accounts a ranking holds.
    int Ranked();
    /// The earlier versions of `name` that hold a value, from `from` on, oldest first.
    std::vector<std::int64_t> PastVersions(const std::string& name, std::int64_t from);

    /// The first version of `name` whose end has not been settled yet (its rewards paid); 0 before any.
    std::int64_t SettledUpTo(const std::string& name);
    void SetSettledUpTo(const std::string& name, std::int64_t version);

private:
    Database& database;
    std::shared_ptr<const Versions> current;
};

} // namespace tavorin::service::storage
