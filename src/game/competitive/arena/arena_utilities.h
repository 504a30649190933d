#pragma once

#include "game/backend/backend_client.h"
#include "game/competitive/arena/arena_player.h"
#include "protocol/functions/arena.h"

#include <functional>
#include <string>

namespace Brelvik::Tavorin::Arena {

using ArenaUpdateMMRResult = tavorin::protocol::functions::ArenaUpdateMMRResult;

/// The arena's two server functions. Both share one pending error callback: each call replaces it, so only the
/// latest request's error callback runs.
class ArenaUtilities {
public:
    using OnError = std::function<void()>;

    static void GetUserArenaDetails(const std::string& playFabId, std::function<void(const ArenaPlayer&)> onReceived,
                                    OnError onError);
    /// Reports one fight; after a bot fight the opponent is the player's own id.
    static void UpdatePlayerArenaMMR(const std::string& playerPlayFabId, const std::string& opponentPlayFabId,
                                     bool hasWon, int maxDamage,
                                     std::function<void(const ArenaUpdateMMRResult&)> onUpdate, OnError onError);

    /// The backend error callback of both requests: logs the report, then runs the pending callback once.
    static void OnErrorShared(const backend::BackendError& error);
};

} // namespace Brelvik::Tavorin::Arena
