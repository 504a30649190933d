/*
 * Sends leaderboard reads and writes to the backend and hands each answer to the callbacks the
 * caller gave. A request first stores its callbacks in the shared slots, then makes the call; the
 * answer handler logs the outcome and runs the matching slot through CallOnce. The slots are
 * static, so callers share them, and an answer reaches whichever callbacks are stored when it
 * arrives.
 */
#include "game/competitive/leaderboards/leaderboard.h"

#include "engine/scene/statics.h"
#include "game/backend/backend_calls.h"

#include <spdlog/spdlog.h>
#include <utility>

namespace HalvernCore::Leaderboard {

namespace calls = tavorin::protocol::calls;

namespace {

// The four requests share onFailure, so a request of one kind also replaces the failure callback
// of another, while a success slot changes only with its own kind. Both ranking requests use
// onLeaderboardFetched. A success leaves onFailure filled until a later request replaces it or a
// failure runs it.
struct Slots {
    Leaderboard::RowCallback onPlayerLeaderboardStatisticFetched;
    std::function<void()> onLeaderboardUpdated;
    Leaderboard::RowsCallback onLeaderboardFetched;
    std::function<void()> onFailure;
};

engine::Static<Slots> slots;

/// Empties the slot before calling it, so a callback may start the next request.
template <class Callback, class... Args> void CallOnce(Callback& slot, Args&&... args)
{
    auto callback = std::exchange(slot, Callback{});
    // Calling an empty std::function throws, so this test is what lets callers pass {} for a
    // callback they do not need.
    if (callback)
        callback(std::forward<Args>(args)...);
}

} // namespace

void Leaderboard::SetLeaderboardStatistic(const std::string& leaderboardName, int value,
                                          std::function<void()> successCallback, std::function<void()> failureCallback)
{
    // The slots are filled before the call goes out, so even an immediate answer finds them.
    slots->onLeaderboardUpdated = std::move(successCallback);
    slots->onFailure = std::move(failureCallback);
    backend::Call<calls::UpdateStatistics>(
        {{{leaderboardName, value}}},
        [](const tavorin::protocol::Nothing&) {
            spdlog::info("Successfully submitted high score");
            CallOnce(slots->onLeaderboardUpdated);
        },
        OnFailure);
}

void Leaderboard::RequestLeaderboard(const std::string& leaderboardName, int startPosition, int maxResultCount,
                                     RowsCallback successCallback, std::function<void()> failureCallback)
{
    slots->onLeaderboardFetched = std::move(successCallback);
    slots->onFailure = std::move(failureCallback);
    backend::Call<calls::GetLeaderboard>({leaderboardName, startPosition, maxResultCount, ProfileParts(), std::nullopt},
                                         OnLeaderboardFetched, OnFailure);
}

void Leaderboard::RequestLeaderboardAroundPlayer(const std::string& leaderboardName, int maxResultCount,
                                                 RowsCallback successCallback, std::function<void()> failureCallback)
{
    slots->onLeaderboardFetched = std::move(successCallback);
    slots->onFailure = std::move(failureCallback);
    backend::Call<calls::GetLeaderboardAroundPlayer>({leaderboardName, maxResultCount, std::nullopt},
                                                     OnLeaderboardFetched, OnFailure);
}

void Leaderboard::GetPlayerLeaderboardStatistic(const std::string& leaderboardName, RowCallback successCallback,
                                                std::function<void()> failureCallback)
{
    slots->onPlayerLeaderboardStatisticFetched = std::move(successCallback);
    slots->onFailure = std::move(failureCallback);
    // One row around the player is the player's own, which is why the handler takes just the front
    // row.
    backend::Call<calls::GetLeaderboardAroundPlayer>({leaderboardName, 1, ProfileParts()},
                                                     OnPlayerLeaderboardStatisticFetched, OnFailure);
}

void Leaderboard::OnLeaderboardFetched(const calls::GetLeaderboardResult& result)
{
    spdlog::info("Leaderboard Fetched with {} entries", result.Leaderboard.size());
    // An empty ranking runs the failure callback and leaves the success callback in its slot until
    // the next ranking request replaces it.
    if (result.Leaderboard.empty())
        CallOnce(slots->onFailure);
    else
        CallOnce(slots->onLeaderboardFetched, result.Leaderboard);
}

void Leaderboard::OnPlayerLeaderboardStatisticFetched(const calls::GetLeaderboardResult& result)
{
    spdlog::info("Leaderboard Fetched with {} entries", result.Leaderboard.size());
    if (result.Leaderboard.empty())
        CallOnce(slots->onFailure);
    else
        CallOnce(slots->onPlayerLeaderboardStatisticFetched, result.Leaderboard.front());
}

// Shared by all four requests. The error's details go only to the log; the caller's callback gets
// no reason.
void Leaderboard::OnFailure(const backend::BackendError& error)
{
    spdlog::warn("Something went wrong with your API call. Here's some debug information:");
    spdlog::error("{} ({}): {}", error.name, error.code, error.message);
    CallOnce(slots->onFailure);
}

} // namespace HalvernCore::Leaderboard
