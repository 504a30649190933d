#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/component.h"

#include <functional>
#include <string>

namespace engine::ui {
class Button;
class InputField;
class Text;
} // namespace engine::ui

namespace HalvernCore::Social::Controller {

/// Login and link entry points for scenes: each starts a request of the backend session; results travel
/// through the session's events.
class PlayfabSessionController : public engine::Component {
public:
    /// The device-id login, creating the account when new.
    void Login();
    /// The social-network login, signing in to the social network first when needed.
    void LoginFb();
    void LinkFb(bool forceLink);
    void LoginGoogle();
    void LinkGoogle();
    /// Runs `process` once the games service has a signed-in player, signing in first when needed.
    void AuthenticateGooglePlay(std::function<void()> process);
    void LinkDeviceId(bool forceLink);
    /// Not on this platform: log an error only.
    void LoginGameCenter();
    void LinkGameCenter();

    /// Sign-in listeners still waiting; a failed sign-in drops them, so a later one runs no stale request.
    static int PendingSocialActions();
};

/// Initialises the social network once before its first frame and starts its login on request.
class FacebookSessionController : public engine::Component {
public:
    void Login();

protected:
    void Start() override;
};

} // namespace HalvernCore::Social::Controller

namespace HalvernCore::Social::Events {

/// Turns the backend session's login events into this object's events while it is enabled.
class PlayfabSessionEvents : public engine::Component {
public:
    engine::Event<> onLoginSuccess;
    engine::Event<> onLoginError;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Turns the social network's login success into this object's event while it is enabled.
class FacebookSessionEvent : public engine::Component {
public:
    engine::Event<> onLogin;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace HalvernCore::Social::Events

namespace Trellick::Social {

/// A login status text: "Logging in" at first, "Loading game data" once the backend login succeeds.
class VrkLoginController : public engine::Component {
public:
    engine::Ref<engine::ui::Text> InGameText;
    /// Kept for scenes that wire it; this class does not use it.
    engine::Ref<HalvernCore::Social::Controller::PlayfabSessionController> playfabSessionController;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
};

/// A hidden panel to change the display name (shown with the key J): at most 15 characters; the backend's
/// refusal is shown in its log text.
class VrkAccountNameChangePanel : public engine::Component {
public:
    static constexpr std::size_t maxLength = 15;

    engine::Ref<engine::ui::InputField> inputField;
    engine::Ref<engine::ui::Text> log;
    engine::Ref<engine::ui::Button> confirm;
    engine::Ref<engine::ui::Button> cancel;
    /// Raised with the new name once the backend has taken it.
    engine::Event<const std::string&> onNameChanged;

    std::string Log() const;
    void SetLog(std::string value);
    void Display(bool isEnabled);
    void Confirm();
    static bool ValidInput(const std::string& input);
    void Cancel();

protected:
    void Start() override;
    void Update() override;

private:
    /// What a taken name changes on the device, whether or not the panel still lives.
    static void TakeNewName(const std::string& name);
};

} // namespace Trellick::Social
