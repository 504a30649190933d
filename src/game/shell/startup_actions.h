#pragma once

#include "engine/flow/action.h"

#include <string>

namespace engine::device {
struct TaskResult;
struct PushMessage;
} // namespace engine::device

/// The start scene's own state-machine steps. Each ends by finishing or by sending one of the events
/// that the template gives it; the template (content/flows/startup.json) decides the order.
namespace Brelvik::Tavorin::Login::FlowdeckIntegration {

/// Sends `onError` when the device has no connection (the network popup is up by then); otherwise finishes.
class CheckConnectivity final : public engine::flow::Action {
public:
    engine::flow::Field<engine::flow::EventName> onError{this, "onError"};

private:
    void OnEnter() override;
};

/// The iOS games service has no login route here: sends `onFail` at once.
class LoginGameCenter final : public engine::flow::Action {
public:
    engine::flow::Field<engine::flow::EventName> onSuccess{this, "onSuccess"};
    engine::flow::Field<engine::flow::EventName> onFail{this, "onFail"};

private:
    void OnEnter() override;
};

/// Asks whether the game is open and this version still accepted. A closed game shows the maintenance
/// popup; a refused version sends `onFail` and shows "Game Update"; an accepted one sends `onSuccess`.
/// An answer that shows the player nothing raises the network popup, whose Retry starts again.
class ValidateVersion final : public engine::flow::Action {
public:
    engine::flow::Field<engine::flow::EventName> onSuccess{this, "onSuccess"};
    engine::flow::Field<engine::flow::EventName> onFail{this, "onFail"};

private:
    void OnEnter() override;
    void CheckVersion();
};

/// Registers for push messages where the device offers them; always finishes, so push never holds the
/// start-up back.
class PromptPushNotifications final : public engine::flow::Action {
public:
    static std::string& topic();

private:
    void OnEnter() override;
    void OnToken(const std::string& token);
    void OnMessage(const engine::device::PushMessage& message);
    static void LogCompletion(const std::string& label, const engine::device::TaskResult& result);
};

/// Loads the start scene's next scene through its SceneInitializationMain, then finishes.
class TempFinish final : public engine::flow::Action {
public:
    /// The node holding the start scene's SceneInitializationMain; empty for the machine's own node.
    engine::flow::Field<std::string> sceneLoader{this, "sceneLoader"};

private:
    void OnEnter() override;
};

/// Registers the actions above (and those that follow the login) with the flow package.
void RegisterStartUpActions();

} // namespace Brelvik::Tavorin::Login::FlowdeckIntegration
