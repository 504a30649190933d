/*
 * Plays the social network locally: it signs an account in, keeps one token, and answers graph
 * requests from an in-memory list of invitations. Login and AppRequest ask the sign-in sheet for a
 * choice, while Graph and the early refusals go through the answer queue, so no caller hears back
 * inside its own call. Init has to run first, since Login refuses until its flag is set. The token
 * that Finish stores is what graph requests and invitations are checked against, and both sides of
 * an invitation share one list, filled per user by SeedRequests on first need.
 */
#include "engine/device/social_login.h"

#include "engine/device/random_text.h"
#include "engine/scene/world.h"
#include "engine/time/device_clock.h"

#include <algorithm>
#include <boost/json.hpp>

namespace engine::device {

void SocialLogin::Init(const Trackable* owner, std::function<void()> onInitialized)
{
    // The flag is posted without an owner, so it doesn't hang on who asked, and ahead of
    // onInitialized, so a callback run in posting order finds IsInitialized() true.
    answers.Post(nullptr, [this] { initialized = true; });
    if (onInitialized)
        answers.Post(owner, std::move(onInitialized));
}

void SocialLogin::Login(std::vector<std::string> permissions, const Trackable* owner,
                        std::function<void(const LoginResult&)> onResult)
{
    Ref<Trackable> asker(const_cast<Trackable*>(owner));
    // Once the owner is gone, asker reads as null, just as it does when no owner was given. This
    // flag tells the two apart: a dead owner's result is dropped, an ownerless one is still
    // delivered.
    bool owned = owner != nullptr;
    auto deliver = [asker, owned, onResult = std::move(onResult)](const LoginResult& result) {
        if (onResult && (!owned || asker))
            onResult(result);
    };
    // Being uninitialized is reported ahead of being disabled: a disabled login gives "not
    // initialized" before Init has taken effect and "not configured" after it.
    if (!initialized || !enabled) {
        LoginResult result;
        result.error = initialized ? "not configured" : "not initialized";
        answers.Post(owner, [deliver, result] { deliver(result); });
        return;
    }
    // The sheet is given no owner, so the sign-in completes and stores its token even if the asker
    // dies meanwhile; only the callback is skipped.
    sheet.Choose("Social network", "user-",
                 [this, permissions = std::move(permissions), deliver](const SignInChoice& choice) {
                     Finish(choice, permissions, deliver);
                 });
}

// Turns the sheet's choice into login state, then reports it. A cancelled or failed choice leaves
// an earlier token and user name as they were.
void SocialLogin::Finish(const SignInChoice& choice, const std::vector<std::string>& permissions,
                         const std::function<void(const LoginResult&)>& onResult)
{
    LoginResult result;
    switch (choice.outcome) {
    case SignInOutcome::SignedIn:
        // The signed text is "<user id>.<nonce>", and SignCredential appends the signature. The
        // fresh nonce gives a second login of the same account a different token, so the old text
        // no longer passes AnswerAppRequests.
        token =
            AccessToken{SignCredential(choice.userId + "." + RandomHex(Rng(), 32), key), choice.userId, permissions};
        result.loggedIn = true;
        // Stands when the chosen id is not among the sheet's accounts.
        userName = "Local Player";
        for (const auto& account : sheet.Accounts("user-"))
            if (account.userId == choice.userId)
                userName = account.name;
        break;
    case SignInOutcome::Cancelled:
        result.cancelled = true;
        result.error = "cancelled";
        break;
    case SignInOutcome::Failed:
        result.error = "the sign-in failed";
        break;
    }
    onResult(result);
}

void SocialLogin::Graph(std::string path, const Trackable* owner, std::function<void(const GraphResult&)> onResult)
{
    Graph(GraphMethod::Get, std::move(path), owner, std::move(onResult));
}

void SocialLogin::Graph(GraphMethod method, std::string path, const Trackable* owner,
                        std::function<void(const GraphResult&)> onResult)
{
    // The answer is worked out when the queue runs this, not when the request is made, so a logout
    // or an error queued in between still counts. onResult must be callable.
    answers.Post(owner, [this, method, path = std::move(path), onResult = std::move(onResult)] {
        onResult(Answer(method, path));
    });
}

namespace {

GraphResult Failure(std::string message)
{
    // The message is copied here, before the return statement moves it into the error field.
    boost::json::object error{{"message", message}, {"type", "OAuthException"}, {"code", 190}};
    return {boost::json::serialize(boost::json::object{{"error", error}}), std::move(message), false};
}

boost::json::object Entity(const std::string& id, const std::string& name)
{
    return {{"name", name}, {"id", id}};
}

} // namespace

GraphResult SocialLogin::Answer(GraphMethod method, const std::string& path)
{
    // Queued errors come before the login check and are used up one per request, so they show even
    // when nobody is logged in.
    if (!graphErrors.empty()) {
        std::string error = std::move(graphErrors.front());
        graphErrors.pop_front();
        return Failure(std::move(error));
    }
    if (!token)
        return {{}, "not logged in", false};
    // For "/me/apprequests?access_token=abc" the route is "/me/apprequests" and the query
    // "access_token=abc". Without a '?', find gives npos, so the route is the whole path and the
    // query is empty.
    const auto mark = path.find('?');
    const std::string route = path.substr(0, mark);
    const std::string query = mark == std::string::npos ? std::string() : path.substr(mark + 1);
    // Every DELETE goes there whatever its route, because the route then names the request to
    // remove.
    if (route == "/me/apprequests" || method == GraphMethod::Delete)
        return AnswerAppRequests(method, route, query);
    if (path == "/me")
        return {boost::json::serialize(boost::json::object{{"id", token->userId}, {"name", userName}}), {}, false};
    if (path == "/me/picture" || path.starts_with("me/picture?") || path.starts_with("/me/picture?")) {
        // The desktop has no picture: the answer says so, as the network does for a blank profile.
        boost::json::object data{{"is_silhouette", true}, {"url", ""}, {"width", 50}, {"height", 50}};
        return {boost::json::serialize(boost::json::object{{"data", data}}), {}, false};
    }
    return {{}, "unknown path " + path, false};
}

GraphResult SocialLogin::AnswerAppRequests(GraphMethod method, const std::string& route, const std::string& query)
{
    // The query must be exactly this one parameter; a missing token or an extra parameter is
    // refused too. Answer has already made sure that a token is held.
    if (query != "access_token=" + token->tokenString)
        return Failure("Invalid OAuth access token.");
    const std::string& me = token->userId;
    // Seeding before the lookup lets a DELETE find a starting invitation that was never listed.
    SeedRequests(me);
    if (method == GraphMethod::Get) {
        boost::json::array data;
        for (const auto& request : RequestsTo(me)) {
            boost::json::object app{{"category", request.appCategory},
                                    {"link", request.appLink},
                                    {"name", request.appName},
                                    {"id", request.appId}};
            data.push_back(boost::json::object{{"application", app},
                                               {"created_time", request.createdTime},
                                               {"from", Entity(request.fromId, request.fromName)},
                                               {"message", request.message},
                                               {"to", Entity(request.toId, request.toName)},
                                               {"id", request.id}});
        }
        return {boost::json::serialize(boost::json::object{{"data", data}}), {}, false};
    }
    // Ids are stored without the slash: "/1870004400112" looks for "1870004400112".
    const std::string id = route.starts_with('/') ? route.substr(1) : route;
    // Matching the recipient as well keeps a user from deleting invitations sent to someone else.
    const auto found = std::ranges::find_if(
        appRequests, [&](const AppRequestRecord& request) { return request.id == id && request.toId == me; });
    if (found == appRequests.end())
        return Failure("Unsupported delete request. Object with ID '" + id + "' does not exist.");
    // The id is gone for good: a repeated DELETE gets the failure above, and seeding doesn't run
    // again for this user.
    appRequests.erase(found);
    return {boost::json::serialize(boost::json::object{{"success", true}}), {}, false};
}

std::vector<AppRequestRecord> SocialLogin::RequestsTo(const std::string& userId)
{
    SeedRequests(userId);
    std::vector<AppRequestRecord> list;
    std::ranges::copy_if(appRequests, std::back_inserter(list),
                         [&userId](const AppRequestRecord& request) { return request.toId == userId; });
    return list;
}

std::string SocialLogin::NameOf(const std::string& userId) const
{
    for (const auto& account : sheet.Accounts("user-"))
        if (account.userId == userId)
            return account.name;
    return "Local Player";
}

void SocialLogin::SeedRequests(const std::string& userId)
{
    // Seeds a user once, so deleted invitations don't come back on the next listing.
    if (std::ranges::find(seededUsers, userId) != seededUsers.end())
        return;
    seededUsers.push_back(userId);
    const std::string link = "https://apps.social.example/tavorin/";
    const std::string name = NameOf(userId);
    struct Seed {
        const char* from;
        const char* appId;
        const char* appName;
        const char* message;
        const char* time;
    };
    const Seed seeds[] = {
        {"user-mira-stone", applicationId, applicationName, "Come and fight beside me in Tavorin!",
         "2026-12-20T18:04:11+0000"},
        {"user-tomas-reed", "5512890043", "Orchard Tales", "Help me bring in the harvest!", "2026-12-22T09:40:02+0000"},
        {"user-tomas-reed", applicationId, applicationName, "My heroes need a hand, join me!",
         "2026-12-23T21:15:37+0000"},
    };
    for (const auto& seed : seeds) {
        // Nobody is invited by himself, so "user-mira-stone" starts with two invitations,
        // "user-tomas-reed" with one and other users with three.
        if (seed.from == userId)
            continue;
        // The string_view makes this compare the text; two bare pointers would compare addresses.
        const bool ours = std::string_view(seed.appId) == applicationId;
        appRequests.push_back({std::to_string(nextRequestId++), seed.appId, seed.appName,
                               ours ? "Games" : "Casual games", ours ? link : link + "orchard", seed.from,
                               NameOf(seed.from), userId, name, seed.message, seed.time});
    }
}

void SocialLogin::AppRequest(std::string message, std::string title, const Trackable* owner,
                             std::function<void(const AppRequestResult&)> onResult)
{
    Ref<Trackable> asker(const_cast<Trackable*>(owner));
    bool owned = owner != nullptr;
    auto deliver = [asker, owned, onResult = std::move(onResult)](const AppRequestResult& result) {
        if (onResult && (!owned || asker))
            onResult(result);
    };
    if (!token) {
        AppRequestResult result;
        result.error = "not logged in";
        answers.Post(owner, [deliver, result] { deliver(result); });
        return;
    }
    // The player's contacts: every account the sheet knows but his own.
    std::vector<SignInAccount> contacts;
    // Accounts returns a fresh list, so its entries can be moved out.
    for (auto& account : sheet.Accounts("user-"))
        if (account.userId != token->userId)
            contacts.push_back(std::move(account));
    sheet.Choose(
        "Social network", std::move(contacts),
        [this, message = std::move(message), deliver](const SignInChoice& choice) {
            AppRequestResult result;
            if (choice.outcome == SignInOutcome::Cancelled) {
                result.cancelled = true;
                result.error = "cancelled";
                deliver(result);
                return;
            }
            // The token is checked again because the player may have logged out while the sheet
            // was open.
            if (choice.outcome == SignInOutcome::Failed || !token) {
                result.error = "The request could not be sent.";
                deliver(result);
                return;
            }
            // The recipient's starting invitations must go in first to keep the list oldest first.
            // If "user-mira-stone" is the first user ever seeded, they take 1870004400112 and
            // 1870004400113, and this request gets 1870004400114.
            SeedRequests(choice.userId);
            const std::string id = std::to_string(nextRequestId++);
            appRequests.push_back({id, applicationId, applicationName, "Games", "https://apps.social.example/tavorin/",
                                   token->userId, userName, choice.userId, NameOf(choice.userId), message,
                                   DeviceClock::UtcNow().ToString("yyyy-MM-dd'T'HH:mm:ss'+0000'")});
            result.requestId = id;
            result.to = {choice.userId};
            deliver(result);
        },
        std::move(title));
}

} // namespace engine::device
