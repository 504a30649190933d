#pragma once

#include "engine/flow/action.h"

namespace tavorin::protocol {
struct Error;
}

namespace Brelvik::Tavorin::Login::FlowdeckIntegration {

/// Sends the event of the last login's origin ("lastLogin"); none stored counts as Google.
class CheckLogin final : public engine::flow::Action {
public:
    engine::flow::Field<engine::flow::EventName> onGooglePlay{this, "onGooglePlay"};
    engine::flow::Field<engine::flow::EventName> onGameCenter{this, "onGameCenter"};
    engine::flow::Field<engine::flow::EventName> onFacebook{this, "onFacebook"};
    engine::flow::Field<engine::flow::EventName> onCustom{this, "onCustom"};
    engine::flow::Field<engine::flow::EventName> onDevice{this, "onDevice"};

private:
    void OnEnter() override;
};

/// What the device and custom logins share: a login that fails with a code that shows the player
/// nothing raises the network popup, whose Retry starts again.
class PlainLoginAction : public engine::flow::Action {
protected:
    void OnEnter() override;
    void OnExit() override;
    virtual void StartLogin() = 0;

private:
    void OnLoginFailed(const tavorin::protocol::Error& error);
};

/// Logs in with `customId` when `useCustom` is set, else with the device's identifier as the custom id.
class LoginCustom final : public PlainLoginAction {
public:
    engine::flow::Field<engine::flow::EventName> onSuccess{this, "onSuccess"};
    engine::flow::Field<std::string> customId{this, "customId"};
    engine::flow::Field<bool> useCustom{this, "useCustom", false};

private:
    void StartLogin() override;
};

/// Logs in as this device (an Android device id on this platform), creating the account when new.
class LoginDevice final : public PlainLoginAction {
public:
    engine::flow::Field<engine::flow::EventName> onSuccess{this, "onSuccess"};

private:
    void StartLogin() override;
};

/// What the social routes share: after the login, this device is tied to the account; any failure sends
/// `onFail`, so the template can take the device login instead.
class SocialLoginAction : public engine::flow::Action {
public:
    engine::flow::Field<engine::flow::EventName> onSuccess{this, "onSuccess"};
    engine::flow::Field<engine::flow::EventName> onFail{this, "onFail"};

protected:
    void OnExit() override;
    void LoginAndLink(int accountType);
    void Fail();

private:
    void OnLoginFailed(const tavorin::protocol::Error& error);
};

class LoginFacebook final : public SocialLoginAction {
private:
    void OnEnter() override;
};

class LoginGooglePlay final : public SocialLoginAction {
private:
    void OnEnter() override;
};

void RegisterLoginActions();

} // namespace Brelvik::Tavorin::Login::FlowdeckIntegration
