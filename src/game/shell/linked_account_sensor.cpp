/*
 * Logs the player in from a prompt and raises `onResolve` when that is done. PromptLogin picks the
 * outside sign-in by the last origin; success leads to LoginLinked, failure to LoginAsGuest.
 * LoginLinked logs in first and links the device second, and a failed link can still end in the
 * guest login. Init has to run before either login, since both use `deviceType`.
 */
#include "game/shell/linked_account_sensor.h"

#include "game/backend/network_methods.h"
#include "game/core/popups/popup_screen.h"
#include "game/shell/facebook_api.h"
#include "game/shell/google_play_api.h"
#include "game/shell/linking_api.h"
#include "game/shell/login_api.h"

#include <spdlog/spdlog.h>

namespace Brelvik::Tavorin {

using Social::NetworkMethods;
using Social::PlayFabExtensions;
using Social::Account::AccountType;
using Social::Account::AccountTypeName;
using Social::Account::LinkingAPI;
using Social::Account::LoginAPI;
using Social::Account::UserOrigination;

void LinkedAccountSensor::Init()
{
    // Until this runs, `deviceType` stays Custom, and the guest login and the device link would
    // use that kind.
    deviceType = LoginAPI::GetDeviceType();
}

void LinkedAccountSensor::PromptLogin()
{
    if (NetworkMethods::CheckNetworkError())
        return;
    // The sign-in answers later, when this component may be gone, so the callbacks hold a
    // reference and test it before use.
    engine::Ref<LinkedAccountSensor> self = this;
    auto guest = [self] {
        if (self)
            self->LoginAsGuest();
    };
    // With no recorded origin the Google sign-in is tried first.
    switch (LoginAPI::LastOrigination().value_or(UserOrigination::Google)) {
    case UserOrigination::Google:
        // The games-service client has to be configured before Authenticate asks it for its state.
        Social::GooglePlayAPI::Init();
        Social::GooglePlayAPI::Authenticate(
            [self](const std::string&) {
                // The auth code is not passed on: LoginLinked takes just the account type.
                if (self)
                    self->LoginLinked(AccountType::Google);
            },
            guest, false);
        break;
    case UserOrigination::Facebook:
        Social::FacebookAPI::Login(
            [self] {
                if (self)
                    self->LoginLinked(AccountType::Facebook);
            },
            guest, false);
        break;
    // An origin without an outside sign-in goes straight to the guest login.
    default:
        LoginAsGuest();
        break;
    }
}

void LinkedAccountSensor::LoginAsGuest()
{
    // The name is copied into the callback, so the result can be logged even when the component is
    // gone by then.
    const std::string name = AccountTypeName(deviceType);
    spdlog::info("<color=yellow>logging in as {}...</color>", name);
    engine::Ref<LinkedAccountSensor> self = this;
    LoginAPI::Login(deviceType, [self, name](const backend::LoginResult&) {
        spdlog::info("<color=green>logged in as {}</color>", name);
        if (self)
            self->onResolve.Raise();
    });
}

void LinkedAccountSensor::LoginLinked(AccountType accountType)
{
    spdlog::info("<color=yellow>logging in as {}...</color>", AccountTypeName(accountType));
    engine::Ref<LinkedAccountSensor> self = this;
    // The device is linked from the login's callback because a link applies to the account that is
    // logged in at that moment.
    LoginAPI::Login(accountType, [self, accountType](const backend::LoginResult&) {
        spdlog::info("<color=green>logged in as {}</color>", AccountTypeName(accountType));
        if (!self)
            return;
        spdlog::info("<color=yellow>linking device...</color>");
        // This overload forces the link and fills in the device's identifier. `onResolve` waits
        // for its success. On failure the handler given here runs first, and LinkingAPI then
        // raises its network-error event.
        LinkingAPI::Link(
            self->deviceType,
            [self](const Social::Account::LinkResult&) {
                if (!self)
                    return;
                self->onResolve.Raise();
                spdlog::info("<color=green>linked {}</color>", AccountTypeName(self->deviceType));
            },
            [self](const backend::BackendError& error) {
                // A lost connection shows its popup and goes no further; anything else falls back to the guest.
                PlayFabExtensions::HandleError(error,
                                               [self] {
                                                   if (self)
                                                       self->LoginAsGuest();
                                               },
                                               {{1123, [error] { NetworkMethods::CheckNetworkError(error); }}});
            });
    });
}

void LinkedAccountSensor::Dismiss()
{
    Popup::PopupScreen::Hide();
}

void LinkedAccountSensor::Resolve()
{
    // Raises the event directly, with no login of its own.
    onResolve.Raise();
}

} // namespace Brelvik::Tavorin
