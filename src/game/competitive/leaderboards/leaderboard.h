#pragma once

#include "game/backend/backend_client.h"
#include "protocol/calls/statistics.h"

#include <functional>
#include <string>
#include <vector>

namespace HalvernCore::Leaderboard {

/// The shared gateway to the backend's leaderboards: writes a score, reads a ranking. Each callback slot holds the
/// callbacks of the latest request only: a request replaces those of an earlier one still unanswered, and an
/// answer runs the slot's callback once and empties it.
class Leaderboard {
public:
    using Row = tavorin::protocol::calls::LeaderboardRow;
    using RowCallback = std::function<void(const Row&)>;
    using RowsCallback = std::function<void(const std::vector<Row>&)>;

    /// Writes one statistic; the success callback runs when the backend has stored it.
    static void SetLeaderboardStatistic(const std::string& leaderboardName, int value,
                                        std::function<void()> successCallback, std::function<void()> failureCallback);
    /// The ranking from `startPosition`, at most `maxResultCount` rows. An empty answer counts as a failure.
    static void RequestLeaderboard(const std::string& leaderboardName, int startPosition, int maxResultCount,
                                   RowsCallback successCallback, std::function<void()> failureCallback);
    /// The rows around the player's own, without profiles. An empty answer counts as a failure.
    static void RequestLeaderboardAroundPlayer(const std::string& leaderboardName, int maxResultCount,
                                               RowsCallback successCallback, std::function<void()> failureCallback);
    /// The player's own row.
    static void GetPlayerLeaderboardStatistic(const std::string& leaderboardName, RowCallback successCallback,
                                              std::function<void()> failureCallback);

    /// The profile parts that ranking pages ask for: name, avatar and statistics.
    static tavorin::protocol::calls::ProfileConstraintsRecord ProfileParts() { return {true, true, true}; }

private:
    static void OnLeaderboardFetched(const tavorin::protocol::calls::GetLeaderboardResult& result);
    static void OnPlayerLeaderboardStatisticFetched(const tavorin::protocol::calls::GetLeaderboardResult& result);
    static void OnFailure(const backend::BackendError& error);
};

} // namespace HalvernCore::Leaderboard
