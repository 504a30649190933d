#pragma once

#include "game/backend/backend_client.h"

#include <functional>
#include <string>

namespace DungeonUtility {

/// The client of the day-of-week dungeons: today's dungeon data and the pass spend before a dungeon battle.
class DungeonCloudUtility {
public:
    using ErrorHook = std::function<void(const backend::BackendError&)>;
    using InternalErrorHook = std::function<void(const backend::ExecuteFunctionResult&)>;

    /// Routes an error to the network handling, then to the shared default error callback.
    static ErrorHook& OnError();
    /// Logs "{name}: {message}" of a script error.
    static InternalErrorHook& OnInternalError();

    /// Hands OnResult the answer's JSON text, as logged. OnFail hears failed calls and a script error that
    /// came without a result (after it was logged).
    static void RetrieveDungeonData(std::function<void(const std::string&)> OnResult,
                                    std::function<void(const backend::BackendError&)> OnFail = {});
    /// Spends the passes of `keyObject` (the pass currency's master id). Reports OnSuccess(true, " ") when the
    /// server took them, OnSuccess(false, message) for each refusal line (after error 1059 went to OnError),
    /// or once with the script error's message when it logged none;
    /// OnFail hears only failed calls.
    static void ConsumeDungeonPasses(const std::string& keyObject,
                                     std::function<void(bool, const std::string&)> OnSuccess,
                                     std::function<void(const backend::BackendError&)> OnFail = {});
};

} // namespace DungeonUtility
