/*
 * Signs the player in to the social network and links that identity to a game account. Login
 * passes through Init, so the client is ready before it is used. LinkAccount tries an unforced
 * link first; its error handling may lead to the two prompts, for which SaveLink and LoadLink are
 * the matching follow-ups.
 */
#include "game/shell/facebook_api.h"

#include "engine/device/device_services.h"
#include "game/backend/network_methods.h"
#include "game/shell/account_requests.h"
#include "game/shell/linking_api.h"

#include <spdlog/spdlog.h>

namespace Brelvik::Social {

using Account::AccountType;
using Account::LinkingAPI;

namespace {

engine::device::SocialLogin& Client()
{
    return engine::device::DeviceServices::Current().SocialLogin();
}

// The token is read when this runs, not when the caller set up its callbacks, so the request
// carries the one current at that moment.
void LinkToken(bool force, std::function<void()> onSuccess, std::function<void(const backend::BackendError&)> onError)
{
    Account::Send(
        Account::LinkRequest{FacebookAPI::AccessTokenText(), force}.ToFacebook(),
        [onSuccess = std::move(onSuccess)](const tavorin::protocol::Nothing&) {
            FacebookAPI::OnAccountLinked();
            if (onSuccess)
                onSuccess();
        },
        std::move(onError));
}

} // namespace

const std::vector<std::string>& FacebookAPI::permissions()
{
    static const std::vector<std::string> list{"public_profile", "email"};
    return list;
}

bool FacebookAPI::IsLoggedIn()
{
    return Client().IsLoggedIn();
}

std::string FacebookAPI::AccessTokenText()
{
    const auto& token = Client().CurrentToken();
    return token ? token->tokenString : std::string();
}

void FacebookAPI::Init(Callback onSuccess)
{
    if (Client().IsInitialized()) {
        if (onSuccess)
            onSuccess();
        spdlog::info("Facebook initialized");
        return;
    }
    // Calls Init again once the client reports back, so `onSuccess` is run from the branch above
    // in both cases.
    Client().Init(nullptr, [onSuccess = std::move(onSuccess)] { Init(onSuccess); });
}

void FacebookAPI::Login(Callback onLogin, bool forceLogout)
{
    Login(
        std::move(onLogin), [] { spdlog::error("Could not login Facebook."); }, forceLogout);
}

void FacebookAPI::Login(Callback onLogin, Callback onError, bool forceLogout)
{
    Init([onLogin = std::move(onLogin), onError = std::move(onError), forceLogout] {
        // Logging out first drops the current user, so the check after the sign-in does not see an
        // earlier one.
        if (forceLogout)
            Client().Logout();
        Client().Login(permissions(), nullptr, [onLogin, onError](const engine::device::LoginResult&) {
            // The login result itself is not read; the client's state decides, so a cancelled and
            // a failed sign-in both reach `onError`.
            if (Client().IsLoggedIn()) {
                if (onLogin)
                    onLogin();
            } else if (onError) {
                onError();
            }
        });
    });
}

void FacebookAPI::GetProfile()
{
    Client().Graph("/me", nullptr, [](const engine::device::GraphResult&) {});
}

void FacebookAPI::LinkAccount(Callback onSuccess, Callback onPromptSave, Callback onPromptLoad)
{
    Login(
        [onSuccess = std::move(onSuccess), onPromptSave = std::move(onPromptSave),
         onPromptLoad = std::move(onPromptLoad)] {
            // Not forced, so an identity already in use comes back as an error, and
            // HandleLinkError can choose a prompt instead of the link being moved silently.
            LinkToken(false, onSuccess, [onPromptSave, onPromptLoad](const backend::BackendError& error) {
                LinkingAPI::HandleLinkError(error, onPromptSave, onPromptLoad);
            });
        },
        false);
}

// Does not sign in itself, so a token from an earlier login is needed. The forced link is sent
// only after the unlink has succeeded; if either request fails, the error is routed and
// `onSuccess` does not run.
void FacebookAPI::SaveLink(Callback onSuccess)
{
    Account::Send(
        Account::UnlinkRequest{}.ToFacebook(),
        [onSuccess = std::move(onSuccess)](const tavorin::protocol::Nothing&) {
            LinkToken(true, onSuccess, OnPlayFabError);
        },
        OnPlayFabError);
}

void FacebookAPI::LoadLink(Callback onSuccess)
{
    LinkingAPI::LoadFromAccount(AccountType::Facebook, [onSuccess = std::move(onSuccess)] {
        OnAccountLinked();
        if (onSuccess)
            onSuccess();
    });
}

void FacebookAPI::Logout()
{
    // Goes through Init because the client may not have been initialised yet.
    Init([] { Client().Logout(); });
}

void FacebookAPI::OnAccountLinked()
{
    spdlog::info("account linked");
}

void FacebookAPI::OnPlayFabError(const backend::BackendError& error)
{
    NetworkMethods::CheckNetworkError(error);
}

} // namespace Brelvik::Social
