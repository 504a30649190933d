/*
 * Wraps two backend functions so that a failed request and an answer with an error or no result
 * both end in OnErrorShared. Each request stores its error callback before it is sent, and the
 * success callback runs only after Refused has let the answer through. A successful answer leaves
 * the stored callback in place until an error uses it or the next request replaces it.
 */
#include "game/competitive/arena/arena_utilities.h"

#include "engine/scene/statics.h"
#include "game/backend/backend_calls.h"
#include "game/backend/network_utility.h"

#include <fmt/format.h>

namespace Brelvik::Tavorin::Arena {

namespace wire = tavorin::protocol::functions;

namespace {

engine::Static<ArenaUtilities::OnError> pendingError;

/// A refusal of the function reaches the caller as an error, like a failed request.
template <class F> bool Refused(const backend::FunctionAnswer<F>& answer)
{
    // An answer with both a result and an error counts as refused. After a false return callers
    // may therefore read *answer.Result without a further test.
    if (answer.Result && !answer.Error)
        return false;
    const std::string message = answer.Error ? fmt::format("{}: {}", answer.Error->Name, answer.Error->Message)
                                             : fmt::format("{} gave no result", F::name);
    ArenaUtilities::OnErrorShared(
        tavorin::protocol::Error::Make(tavorin::protocol::ErrorCode::InvalidRequest, message));
    return true;
}

} // namespace

void ArenaUtilities::GetUserArenaDetails(const std::string& playFabId,
                                         std::function<void(const ArenaPlayer&)> onReceived, OnError onError)
{
    *pendingError = std::move(onError);
    // The error callback is already stored here, so an error reported during this call finds it.
    backend::Execute<wire::GetUserArenaDetails>(
        {playFabId}, false,
        [onReceived = std::move(onReceived)](const backend::FunctionAnswer<wire::GetUserArenaDetails>& answer) {
            if (Refused(answer))
                return;
            const auto& details = *answer.Result;
            const ArenaPlayer player(details.playFabId, details.name, static_cast<int>(details.mmrWeekly),
                                     static_cast<int>(details.mmrMonthly), static_cast<int>(details.position),
                                     static_cast<int>(details.winStreak),
                                     static_cast<int>(details.winStreakHistorical));
            if (onReceived)
                onReceived(player);
        },
        OnErrorShared);
}

void ArenaUtilities::UpdatePlayerArenaMMR(const std::string& playerPlayFabId, const std::string& opponentPlayFabId,
                                          bool hasWon, int maxDamage,
                                          std::function<void(const ArenaUpdateMMRResult&)> onUpdate, OnError onError)
{
    *pendingError = std::move(onError);
    backend::Execute<wire::UpdatePlayerArenaMMR>(
        {playerPlayFabId, opponentPlayFabId, hasWon, maxDamage}, false,
        [onUpdate = std::move(onUpdate)](const backend::FunctionAnswer<wire::UpdatePlayerArenaMMR>& answer) {
            if (Refused(answer))
                return;
            if (onUpdate)
                onUpdate(*answer.Result);
        },
        OnErrorShared);
}

void ArenaUtilities::OnErrorShared(const backend::BackendError& error)
{
    // Raised even when no callback is waiting.
    HalvernCore::Utilities::NetworkUtility::DefaultError().Raise(error);
    if (!*pendingError)
        return;
    // Moved out and cleared before it runs, so a callback that starts a new request can store its
    // own without having it wiped afterwards.
    auto callback = std::move(*pendingError);
    *pendingError = nullptr;
    callback();
}

} // namespace Brelvik::Tavorin::Arena
