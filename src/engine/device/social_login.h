#pragma once

#include "engine/device/answer_queue.h"
#include "engine/device/sign_in_sheet.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine::device {

/// The social network's access token: its text, whose user it names, what it may read.
struct AccessToken {
    std::string tokenString;
    std::string userId;
    std::vector<std::string> permissions;
};

struct LoginResult {
    bool loggedIn = false;
    bool cancelled = false;
    /// Why it failed; empty on success.
    std::string error;
};

/// The answer of a graph request: JSON text, or an error.
struct GraphResult {
    std::string json;
    std::string error;
    /// The player or the network cancelled the request.
    bool cancelled = false;
    bool Ok() const { return error.empty(); }
};

/// The social network's login. On the desktop it answers "not configured" when the settings turn it off;
/// otherwise a login asks the sign-in sheet for an account and gives a token "<user id>.<nonce>.<signature>",
/// signed with the settings' sign-in key so a backend can check it. The player may also cancel, or the sign-in
/// fail (a queued choice).
class SocialLogin {
public:
    SocialLogin(AnswerQueue& answers, SignInSheet& sheet, bool enabled, const std::string& key)
        : answers(answers), sheet(sheet), enabled(enabled), key(key)
    {
    }

    bool IsInitialized() const { return initialized; }
    /// Initialises the SDK; `onInitialized` runs on a later frame.
    void Init(const Trackable* owner, std::function<void()> onInitialized);

    bool IsLoggedIn() const { return token.has_value(); }
    const std::optional<AccessToken>& CurrentToken() const { return token; }
    /// Logs in asking for read permissions; the result comes on a later frame.
    void Login(std::vector<std::string> permissions, const Trackable* owner,
               std::function<void(const LoginResult&)> onResult);
    void Logout() { token.reset(); }

    /// A graph request ("/me", "/me/picture" or "me/picture?...") answered on a later frame.
    void Graph(std::string path, const Trackable* owner, std::function<void(const GraphResult&)> onResult);

private:
    GraphResult Answer(const std::string& path) const;

    void Finish(const SignInChoice& choice, const std::vector<std::string>& permissions,
                const std::function<void(const LoginResult&)>& onResult);

    AnswerQueue& answers;
    SignInSheet& sheet;
    bool enabled;
    const std::string& key;
    bool initialized = false;
    std::optional<AccessToken> token;
    std::string userName;
};

} // namespace engine::device
