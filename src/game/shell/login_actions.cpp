/*
 * Carries out the login steps of the start-up flow: CheckLogin chooses a route by the last login's
 * origin, and the other actions log in and report back by sending events. A login's failure
 * arrives through the shared OnLoginFailed event, which an action joins before it logs in and
 * leaves on exit. Answers can come after the flow has moved on or the action is gone, so the
 * callbacks hold a Ref and test it, and Active, before they send anything.
 */
#include "game/shell/login_actions.h"

#include "engine/flow/action_factory.h"
#include "game/backend/network_methods.h"
#include "game/shell/facebook_api.h"
#include "game/shell/google_play_api.h"
#include "game/shell/linking_api.h"
#include "game/shell/login_api.h"
#include "game/shell/startup_scene.h"

namespace Brelvik::Tavorin::Login::FlowdeckIntegration {
namespace {

using Social::NetworkMethods;
using Social::Account::AccountType;
using Social::Account::LinkingAPI;
using Social::Account::LoginAPI;
using Social::Account::LoginRequest;
using Social::Account::UserOrigination;

void Status(const std::string& text)
{
    if (auto* scene = StartUpScene::Current())
        scene->SetStatus(text);
}

// The connection and maintenance codes bring their own popups; for the rest the player would see nothing.
bool ShownToPlayer(const backend::BackendError& error)
{
    return error.IsNetwork() || error.Is(tavorin::protocol::ErrorCode::Maintenance);
}

} // namespace

void CheckLogin::OnEnter()
{
    auto origin = LoginAPI::LastOrigination().value_or(UserOrigination::Google);
    switch (origin) {
    case UserOrigination::Google:
        SendEvent(*onGooglePlay);
        return;
    case UserOrigination::Facebook:
        SendEvent(*onFacebook);
        return;
    case UserOrigination::IOS:
    case UserOrigination::Android:
        SendEvent(*onDevice);
        return;
    case UserOrigination::GameCenter:
        SendEvent(*onGameCenter);
        return;
    // Leaves the switch for the send below it, which also serves a value outside the listed ones,
    // so an event is sent on every path.
    case UserOrigination::CustomId:
        break;
    }
    SendEvent(*onCustom);
}

void PlainLoginAction::OnEnter()
{
    Status("Logging in ...");
    // Joined before the login starts, so that a failure reported during the call itself is heard
    // too.
    LoginAPI::OnLoginFailed().Add(this, &PlainLoginAction::OnLoginFailed);
    StartLogin();
}

void PlainLoginAction::OnExit()
{
    // Without this, a finished action would still answer the failures of later logins.
    LoginAPI::OnLoginFailed().Remove(this, &PlainLoginAction::OnLoginFailed);
}

void PlainLoginAction::OnLoginFailed(const backend::BackendError& error)
{
    // No event is sent here, so a failed login does not move the flow on by itself.
    if (Active() && !ShownToPlayer(error))
        NetworkMethods::NotifyNetworkError();
}

void LoginCustom::StartLogin()
{
    engine::Ref<LoginCustom> self = this;
    auto done = [self](const backend::LoginResult&) {
        if (self && self->Active())
            self->SendEvent(*self->onSuccess);
    };
    if (*useCustom)
        LoginAPI::Login(LoginRequest{*customId, true}, AccountType::Custom, done);
    else
        LoginAPI::Login(AccountType::Custom, done);
}

void LoginDevice::StartLogin()
{
    engine::Ref<LoginDevice> self = this;
    LoginAPI::Login(LoginAPI::GetDeviceType(), [self](const backend::LoginResult&) {
        if (self && self->Active())
            self->SendEvent(*self->onSuccess);
    });
}

void SocialLoginAction::OnExit()
{
    // The exit can come before LoginAndLink has added the handler, as when the Facebook sign-in
    // itself fails.
    LoginAPI::OnLoginFailed().Remove(this, &SocialLoginAction::OnLoginFailed);
}

void SocialLoginAction::Fail()
{
    // Once the flow has left this action, a late failure must not send it down the fallback route.
    if (Active())
        SendEvent(*onFail);
}

void SocialLoginAction::OnLoginFailed(const backend::BackendError& error)
{
    // A connection or maintenance error sends no `onFail`, so the flow does not turn to another
    // login while that popup is up.
    if (!ShownToPlayer(error))
        Fail();
}

// Success is sent only after both stages, the login and then the link of this device. The type
// travels as an int because the header does not declare AccountType; it is cast back here.
void SocialLoginAction::LoginAndLink(int accountType)
{
    LoginAPI::OnLoginFailed().Add(this, &SocialLoginAction::OnLoginFailed);
    engine::Ref<SocialLoginAction> self = this;
    LoginAPI::Login(static_cast<AccountType>(accountType), [self](const backend::LoginResult&) {
        if (!self || !self->Active())
            return;
        LinkingAPI::Link(
            LoginAPI::GetDeviceType(),
            [self](const Social::Account::LinkResult&) {
                if (self && self->Active())
                    self->SendEvent(*self->onSuccess);
            },
            [self](const backend::BackendError& error) {
                // Unlike a failed login, a failed link leads to Fail for every code, connection
                // errors included, although the login itself has already succeeded.
                NetworkMethods::CheckNetworkError(error);
                if (self)
                    self->Fail();
            });
    });
}

void LoginFacebook::OnEnter()
{
    Status("Logging in ...");
    engine::Ref<LoginFacebook> self = this;
    Social::FacebookAPI::Login(
        [self] {
            // The game's own login starts only after the Facebook sign-in, and not at all if the
            // flow left this action meanwhile.
            if (self && self->Active())
                self->LoginAndLink(static_cast<int>(AccountType::Facebook));
        },
        [self] {
            if (self)
                self->Fail();
        },
        false);
}

void LoginGooglePlay::OnEnter()
{
    Status("Logging in ...");
    engine::Ref<LoginGooglePlay> self = this;
    Social::GooglePlayAPI::Init();
    // Init runs before this on every entry. The string handed to the success callback is not used;
    // LoginAndLink gets only the account type.
    Social::GooglePlayAPI::Authenticate(
        [self](const std::string&) {
            if (self && self->Active())
                self->LoginAndLink(static_cast<int>(AccountType::Google));
        },
        [self] {
            if (self)
                self->Fail();
        },
        false);
}

void RegisterLoginActions()
{
    // The flow finds the actions by these names, so a renamed one no longer matches the templates
    // that use it. The two shared base classes are not registered.
    auto& actions = engine::flow::Actions();
    actions.Add<CheckLogin>("CheckLogin");
    actions.Add<LoginCustom>("LoginCustom");
    actions.Add<LoginDevice>("LoginDevice");
    actions.Add<LoginFacebook>("LoginFacebook");
    actions.Add<LoginGooglePlay>("LoginGooglePlay");
}

} // namespace Brelvik::Tavorin::Login::FlowdeckIntegration
