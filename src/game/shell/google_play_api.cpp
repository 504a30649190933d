/*
 * Wraps the platform's games-service client so that a sign-in yields a server auth code, which is
 * then sent to the backend to tie the Google identity to the logged-in account. The calls chain
 * through callbacks: authenticate, send the link, report success, with conflicts routed to the
 * save or load prompt. A caller answers those prompts with SaveLink or LoadLink. The class holds
 * no state; the sign-in state lives in the client, which Init must configure first.
 */
#include "game/shell/google_play_api.h"

#include "engine/device/device_services.h"
#include "game/backend/network_methods.h"
#include "game/shell/account_requests.h"
#include "game/shell/linking_api.h"

#include <spdlog/spdlog.h>

namespace Brelvik::Social {

using Account::AccountType;
using Account::LinkingAPI;

namespace {

engine::device::GamesService& Client()
{
    return engine::device::DeviceServices::Current().GamesService();
}

// Sends `code` as a Google link request. With `force` false the backend may answer with a
// conflict, which arrives in `onError`. On success the link is logged before the caller's callback
// runs, and an empty `onSuccess` is skipped.
void LinkCode(const std::string& code, bool force, std::function<void()> onSuccess,
              std::function<void(const backend::BackendError&)> onError)
{
    Account::Send(
        Account::LinkRequest{code, force}.ToGoogle(),
        [onSuccess = std::move(onSuccess)](const tavorin::protocol::Nothing&) {
            GooglePlayAPI::OnAccountLinked();
            if (onSuccess)
                onSuccess();
        },
        std::move(onError));
}

} // namespace

void GooglePlayAPI::Init()
{
    engine::device::GamesServiceConfig config;
    config.scopes = {"profile"};
    // The code that Authenticate hands to its callback is read from the client after sign-in, so
    // it has to be requested here.
    config.requestServerAuthCode = true;
    config.forceRefresh = false;
    config.requestIdToken = true;
    config.debugLog = true;
    Client().Init(std::move(config));
}

void GooglePlayAPI::Authenticate(AuthCallback onAuth)
{
    Authenticate(
        std::move(onAuth), [] { spdlog::error("unable to authenticate Google Play"); }, false);
}

void GooglePlayAPI::Authenticate(AuthCallback onAuth, Callback onError, bool forceLogout)
{
    // Comes before the IsAuthenticated check, so that the check sees the state after the sign-out.
    if (forceLogout)
        SignOut();
    if (Client().IsAuthenticated()) {
        Client().RequestServerAuthCode(true, nullptr, [onAuth = std::move(onAuth)](const std::string& code) {
            if (onAuth)
                onAuth(code);
        });
        return;
    }
    Client().SignIn(nullptr, [onAuth = std::move(onAuth), onError = std::move(onError)](bool success) {
        spdlog::info("Google Play auth: {}", success ? "True" : "False");
        if (success) {
            // The code is read when the sign-in has completed, since it belongs to that sign-in.
            if (onAuth)
                onAuth(Client().ServerAuthCode());
        } else if (onError) {
            onError();
        }
    });
}

void GooglePlayAPI::SignOut()
{
    Client().SignOut();
}

void GooglePlayAPI::LinkAccount(Callback onSuccess, Callback onPromptSave, Callback onPromptLoad)
{
    // Uses the overload that only logs a failed sign-in, so none of the three callbacks runs in
    // that case.
    Authenticate([onSuccess = std::move(onSuccess), onPromptSave = std::move(onPromptSave),
                  onPromptLoad = std::move(onPromptLoad)](const std::string& code) {
        // An unforced link, so that a conflict comes back as an error: 1011 leads to
        // `onPromptSave`, 1012 to `onPromptLoad`.
        LinkCode(code, false, onSuccess, [onPromptSave, onPromptLoad](const backend::BackendError& error) {
            LinkingAPI::HandleLinkError(error, onPromptSave, onPromptLoad);
        });
    });
}

void GooglePlayAPI::SaveLink(Callback onSuccess)
{
    // The old Google link is removed first, and the new one is started from the unlink's success
    // callback. If the unlink fails, the error is logged and nothing is linked.
    Account::Send(
        Account::UnlinkRequest{}.ToGoogle(),
        [onSuccess = std::move(onSuccess)](const tavorin::protocol::Nothing&) {
            Authenticate([onSuccess](const std::string& code) { LinkCode(code, true, onSuccess, OnPlayFabError); });
        },
        OnPlayFabError);
}

void GooglePlayAPI::LoadLink(Callback onSuccess)
{
    // The login and the move of this device are done by LinkingAPI; this callback runs once both
    // have succeeded.
    LinkingAPI::LoadFromAccount(AccountType::Google, [onSuccess = std::move(onSuccess)] {
        OnAccountLinked();
        if (onSuccess)
            onSuccess();
    });
}

void GooglePlayAPI::OnAccountLinked()
{
    spdlog::info("account successfully linked");
}

void GooglePlayAPI::OnPlayFabError(const backend::BackendError& error)
{
    PlayFabExtensions::Log(error);
}

} // namespace Brelvik::Social
