#pragma once

#include "engine/device/answer_queue.h"
#include "engine/device/sign_in_sheet.h"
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

/// The platform's games-service sign-in. On the desktop a sign-in asks the sign-in sheet for a local player (the
/// automatic one at start takes the device's own without asking); server auth codes are
/// "<user id>.<nonce>.<signature>", fresh for each request and signed with the settings' sign-in key, so a
/// backend can tell whose they are and that they are genuine.
class GamesService {
public:
    GamesService(AnswerQueue& answers, SignInSheet& sheet, std::string deviceUserId, const std::string& key)
        : answers(answers), sheet(sheet), deviceUserId(std::move(deviceUserId)), key(key)
    {
    }

    /// Configures and activates the client; each call does it again.
    void Init(GamesServiceConfig value = {});
    const GamesServiceConfig& Config() const { return config; }

    /// Starts a sign-in through the sheet; `onResult` gets whether it worked, on a later frame.
    void SignIn(const Trackable* owner, std::function<void(bool)> onResult);
    /// The platform's own sign-in at start: the device's player, without a sheet.
    void SignInSilently();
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
    void Finish(const SignInChoice& choice);

    AnswerQueue& answers;
    SignInSheet& sheet;
    std::string deviceUserId;
    const std::string& key;
    std::string userId;
    GamesServiceConfig config;
    bool signedIn = false;
    std::string authCode;
};

} // namespace engine::device
