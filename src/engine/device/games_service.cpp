#include "engine/device/games_service.h"

#include "engine/device/random_text.h"
#include "engine/scene/world.h"

#include <spdlog/spdlog.h>

namespace engine::device {
namespace {
const std::string none;
}

void GamesService::Init(GamesServiceConfig value)
{
    config = std::move(value);
    if (config.debugLog)
        spdlog::debug("games service configured for {} scope(s)", config.scopes.size());
}

void GamesService::SignIn(const Trackable* owner, std::function<void(bool)> onResult)
{
    answers.Post(nullptr, [this] {
        signedIn = true;
        authCode = FreshCode();
        signInFinished.Raise(true);
    });
    if (onResult)
        answers.Post(owner, [onResult = std::move(onResult)] { onResult(true); });
}

const std::string& GamesService::UserId() const
{
    return signedIn ? userId : none;
}

void GamesService::RequestServerAuthCode(bool reauthenticate, const Trackable* owner,
                                         std::function<void(const std::string&)> onCode)
{
    (void)reauthenticate; // the local player never needs to confirm again
    answers.Post(owner, [this, onCode = std::move(onCode)] {
        if (signedIn)
            authCode = FreshCode();
        onCode(signedIn ? authCode : none);
    });
}

void GamesService::SignOut()
{
    signedIn = false;
    authCode.clear();
}

std::string GamesService::FreshCode()
{
    return userId + "." + RandomHex(Rng(), 24);
}

} // namespace engine::device
