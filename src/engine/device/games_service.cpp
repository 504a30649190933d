/*
 * Turns sign-in choices and code requests into one shared state: the signed-in flag, the user id
 * and the current auth code. SignIn asks the sheet and SignInSilently posts the device's own
 * player, and both end in Finish, which updates the state before it raises signInFinished.
 */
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
    Ref<Trackable> asker(const_cast<Trackable*>(owner));
    // An empty asker alone could mean no owner was given or the owner has since gone; this flag
    // tells the two apart.
    bool owned = owner != nullptr;
    sheet.Choose("Games service", "player-",
                 [this, asker, owned, onResult = std::move(onResult)](const SignInChoice& choice) {
                     // Runs even when the owner is gone, so the service's state and event do not
                     // depend on who asked.
                     Finish(choice);
                     if (onResult && (!owned || asker))
                         onResult(signedIn);
                 });
}

void GamesService::SignInSilently()
{
    answers.Post(nullptr, [this] { Finish(SignInChoice{SignInOutcome::SignedIn, deviceUserId}); });
}

void GamesService::Finish(const SignInChoice& choice)
{
    if (choice.outcome == SignInOutcome::SignedIn) {
        signedIn = true;
        userId = choice.userId;
        authCode = FreshCode();
    }
    signInFinished.Raise(choice.outcome == SignInOutcome::SignedIn);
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
        // Tested when the answer runs, not at the call: a SignOut in between yields the empty
        // text.
        if (signedIn)
            authCode = FreshCode();
        onCode(signedIn ? authCode : none);
    });
}

void GamesService::SignOut()
{
    signedIn = false;
    userId.clear();
    authCode.clear();
}

std::string GamesService::FreshCode()
{
    return SignCredential(userId + "." + RandomHex(Rng(), 24), key);
}

} // namespace engine::device
