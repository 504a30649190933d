#pragma once

#include "engine/device/answer_queue.h"
#include "engine/device/sign_in_sheet.h"

#include <cstdint>
#include <deque>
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

/// How a graph request acts on its path.
enum class GraphMethod {
    Get,
    Delete,
};

/// One invitation to play that a user of the social network sent another, for one application.
struct AppRequestRecord {
    std::string id;
    std::string appId;
    std::string appName;
    std::string appCategory;
    std::string appLink;
    std::string fromId;
    std::string fromName;
    std::string toId;
    std::string toName;
    std::string message;
    /// "2026-12-01T10:00:00+0000".
    std::string createdTime;
};

/// What the invite dialog reports: the new request's id and its recipients, or an error.
struct AppRequestResult {
    std::string requestId;
    std::vector<std::string> to;
    std::string error;
    bool cancelled = false;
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
    /// A graph request with its method: also "/me/apprequests?access_token=..." (the user's received
    /// invitations) and DELETE "/<request id>?access_token=..."; both refuse a token that is not the current one.
    void Graph(GraphMethod method, std::string path, const Trackable* owner,
               std::function<void(const GraphResult&)> onResult);
    /// Makes the next graph request answer this error, as the network does when it is down.
    void QueueGraphError(std::string error) { graphErrors.push_back(std::move(error)); }

    /// This game's application id on the network.
    static constexpr const char* applicationId = "7705512230";
    static constexpr const char* applicationName = "Tavorin";
    /// Opens the invite dialog: the player picks one of his contacts (or cancels), who then holds a request from
    /// him for this game. The result comes on a later frame.
    void AppRequest(std::string message, std::string title, const Trackable* owner,
                    std::function<void(const AppRequestResult&)> onResult);
    /// The requests that wait for `userId`, oldest first. Each user starts with two invitations to this game
    /// from his contacts and one to another game.
    std::vector<AppRequestRecord> RequestsTo(const std::string& userId);

private:
    GraphResult Answer(GraphMethod method, const std::string& path);
    GraphResult AnswerAppRequests(GraphMethod method, const std::string& path, const std::string& query);
    void SeedRequests(const std::string& userId);
    std::string NameOf(const std::string& userId) const;

    void Finish(const SignInChoice& choice, const std::vector<std::string>& permissions,
                const std::function<void(const LoginResult&)>& onResult);

    AnswerQueue& answers;
    SignInSheet& sheet;
    bool enabled;
    const std::string& key;
    bool initialized = false;
    std::optional<AccessToken> token;
    std::string userName;
    std::deque<std::string> graphErrors;
    std::vector<AppRequestRecord> appRequests;
    std::vector<std::string> seededUsers;
    std::int64_t nextRequestId = 1870004400112;
};

} // namespace engine::device
