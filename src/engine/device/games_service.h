#pragma once

#include "engine/device/answer_queue.h"
#include "engine/events/multicast.h"

#include <functional>
#include <string>
#include <vector>

namespace engine::device {

/// How the game configures the games service before signing in.
struct GamesServiceConfig {
    std::vector<std::string> scopes{"profile"};
    bool requestServerAuthCode = true;
    bool forceRefresh = false;
    bool requestIdToken = true;
    bool debugLog = true;
};

/// The platform's games-service sign-in. On the desktop every sign-in succeeds as a local player
/// whose id follows the device; server auth codes are "<user id>.<nonce>", fresh for each request,
/// so a local backend can tell whose they are.
class GamesService {
public:
    GamesService(AnswerQueue& answers, std::string userId) : answers(answers), userId(std::move(userId)) {}

    /// Configures and activates the client; each call does it again.
    void Init(GamesServiceConfig value = {});
    const GamesServiceConfig& Config() const { return config; }

    /// Starts a sign-in; `onResult` gets whether it worked, on a later frame.
    void SignIn(const Trackable* owner, std::function<void(bool)> onResult);
    bool IsAuthenticated() const { return signedIn; }
    /// The signed-in player's id; empty while signed out.
    const std::string& UserId() const;
    /// The code of the last sign-in or request; empty while signed out.
    const std::string& ServerAuthCode() const { return authCode; }
    /// Asks for another server auth code (re-authenticating if asked); empty when signed out.
    void RequestServerAuthCode(bool reauthenticate, const Trackable* owner,
                               std::function<void(const std::string&)> onCode);
    void SignOut();

    /// Raised with the outcome of every sign-in, also the automatic one at start.
    Event<bool> signInFinished;

private:
    std::string FreshCode();

    AnswerQueue& answers;
    std::string userId;
    GamesServiceConfig config;
    bool signedIn = false;
    std::string authCode;
};

} // namespace engine::device
