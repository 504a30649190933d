#include "engine/device/social_login.h"

#include "engine/device/random_text.h"
#include "engine/scene/world.h"

#include <boost/json.hpp>

namespace engine::device {

void SocialLogin::Init(const Trackable* owner, std::function<void()> onInitialized)
{
    answers.Post(nullptr, [this] { initialized = true; });
    if (onInitialized)
        answers.Post(owner, std::move(onInitialized));
}

void SocialLogin::Login(std::vector<std::string> permissions, const Trackable* owner,
                        std::function<void(const LoginResult&)> onResult)
{
    Ref<Trackable> asker(const_cast<Trackable*>(owner));
    bool owned = owner != nullptr;
    auto deliver = [asker, owned, onResult = std::move(onResult)](const LoginResult& result) {
        if (onResult && (!owned || asker))
            onResult(result);
    };
    if (!initialized || !enabled) {
        LoginResult result;
        result.error = initialized ? "not configured" : "not initialized";
        answers.Post(owner, [deliver, result] { deliver(result); });
        return;
    }
    sheet.Choose("Social network", "user-",
                 [this, permissions = std::move(permissions), deliver](const SignInChoice& choice) {
                     Finish(choice, permissions, deliver);
                 });
}

void SocialLogin::Finish(const SignInChoice& choice, const std::vector<std::string>& permissions,
                         const std::function<void(const LoginResult&)>& onResult)
{
    LoginResult result;
    switch (choice.outcome) {
    case SignInOutcome::SignedIn:
        token =
            AccessToken{SignCredential(choice.userId + "." + RandomHex(Rng(), 32), key), choice.userId, permissions};
        result.loggedIn = true;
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
    answers.Post(owner, [this, path = std::move(path), onResult = std::move(onResult)] { onResult(Answer(path)); });
}

GraphResult SocialLogin::Answer(const std::string& path) const
{
    if (!token)
        return {{}, "not logged in", false};
    if (path == "/me")
        return {boost::json::serialize(boost::json::object{{"id", token->userId}, {"name", userName}}), {}, false};
    if (path == "/me/picture" || path.starts_with("me/picture?") || path.starts_with("/me/picture?")) {
        // The desktop has no picture: the answer says so, as the network does for a blank profile.
        boost::json::object data{{"is_silhouette", true}, {"url", ""}, {"width", 50}, {"height", 50}};
        return {boost::json::serialize(boost::json::object{{"data", data}}), {}, false};
    }
    return {{}, "unknown path " + path, false};
}

} // namespace engine::device
