/*
 * Carries out the start-up steps of the state machine: connectivity, version, push registration
 * and the move to the next scene. A step either ends inside OnEnter or waits for a callback that
 * finishes it or sends its event. Such callbacks hold an engine::Ref to the action and test it
 * first, because the answer may come when the action no longer exists. Push problems are logged
 * and still lead to Finish, while a closed game or a failed version request sends no event.
 */
#include "game/shell/startup_actions.h"

#include "engine/device/device_services.h"
#include "engine/device/push_messaging.h"
#include "engine/flow/action_factory.h"
#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "game/backend/backend_calls.h"
#include "game/backend/backend_client.h"
#include "game/backend/network_methods.h"
#include "game/shell/backend_sensors.h"
#include "game/shell/login_actions.h"
#include "game/shell/scene_change_components.h"
#include "game/shell/startup_scene.h"
#include "game/shell/sync_actions.h"
#include "game/shell/version_validator.h"
#include "protocol/calls/events.h"

#include <algorithm>
#include <boost/json.hpp>
#include <cctype>
#include <spdlog/spdlog.h>

namespace Brelvik::Tavorin::Login::FlowdeckIntegration {
namespace {

using Social::NetworkMethods;
using Type = VersionValidator::VersionValidatorType;

struct PushTopic {
    std::string name = "TestTopic";
};
engine::Static<PushTopic> pushTopic;

// Does nothing when there is no current StartUpScene, so the steps can report without checking for
// one.
void Status(const std::string& text)
{
    if (auto* scene = StartUpScene::Current())
        scene->SetStatus(text);
}

// The version check has no event of its own for a silent failure; the network popup's Retry starts again.
void RaiseNetworkPopup()
{
    NetworkMethods::NotifyNetworkError();
}

} // namespace

void CheckConnectivity::OnEnter()
{
    Status("Connecting ...");
    if (NetworkMethods::CheckNetworkError())
        SendEvent(*onError);
    else
        Finish();
}

void LoginGameCenter::OnEnter()
{
    SendEvent(*onFail);
}

// Two requests run in turn: only an answer that the game is open leads on to CheckVersion, which
// sends the step's event.
void ValidateVersion::OnEnter()
{
    Status("Checking for updates ...");
    engine::Ref<ValidateVersion> self = this;
    // The maintenance answer only says whether the game is open; the version is asked separately.
    VersionValidator::ValidateCurrentVersion(
        VersionValidator::ApplicationVersion(), Type::Maintenance,
        [self](bool open) {
            // The answer can come after the state was left; going on would then act for a step
            // that is over.
            if (!self || !self->Active())
                return;
            if (!open) {
                // The closed game is reported as a backend error built here, and the step sends
                // neither onSuccess nor onFail.
                NetworkMethods::CheckNetworkError(
                    backend::BackendError::Make(tavorin::protocol::ErrorCode::Maintenance, "the game is closed"));
                return;
            }
            self->CheckVersion();
        },
        RaiseNetworkPopup);
}

// Second half of the step, reached only once the maintenance answer was positive. The last
// callback raises the network popup and sends no event.
void ValidateVersion::CheckVersion()
{
    engine::Ref<ValidateVersion> self = this;
    VersionValidator::ValidateCurrentVersion(
        VersionValidator::ApplicationVersion(), Type::CMD,
        [self](bool accepted) {
            if (!self || !self->Active())
                return;
            if (accepted) {
                self->SendEvent(*self->onSuccess);
                return;
            }
            // The machine is told first; raising the sensor afterwards needs nothing from this
            // action, whose state may have been left by then.
            self->SendEvent(*self->onFail);
            VersionValidatorSensor::OnInvalidVersion().Raise();
        },
        RaiseNetworkPopup);
}

// Returns a reference to storage shared by the action's instances. The name is read when the
// dependency check answers, so a change made after that does not reach the subscription already
// requested.
std::string& PromptPushNotifications::topic()
{
    return pushTopic->name;
}

void PromptPushNotifications::OnEnter()
{
    auto& push = engine::device::DeviceServices::Current().PushMessaging();
    engine::Ref<PromptPushNotifications> self = this;
    push.CheckDependencies(this, [self](engine::device::DependencyStatus status) {
        if (!self)
            return;
        if (status != engine::device::DependencyStatus::Available) {
            spdlog::info("<color=red>Could not resolve all push messaging dependencies: NotAvailable</color>");
            self->Finish();
            return;
        }
        spdlog::info("<color=green>Push messaging is active</color>");
        // Looked up again instead of captured, so the callback keeps no reference to the service
        // from the time of OnEnter.
        auto& messaging = engine::device::DeviceServices::Current().PushMessaging();
        // These stay registered after the state is left: a token may come at any time.
        messaging.tokenReceived.Add(self.Get(), &PromptPushNotifications::OnToken);
        messaging.messageReceived.Add(self.Get(), &PromptPushNotifications::OnMessage);
        // Both handlers are added before the subscription and the permission request, so a token
        // or message that these bring about finds its listener.
        messaging.Subscribe(topic(), self.Get(),
                            [](const engine::device::TaskResult& result) { LogCompletion("SubscribeAsync", result); });
        // Any result of the permission request ends the step, a cancelled or faulted one included;
        // the result of the subscription is only logged.
        messaging.RequestPermission(self.Get(), [self](const engine::device::TaskResult& result) {
            LogCompletion("RequestPermissionAsync", result);
            if (self)
                self->Finish();
        });
    });
}

// Hands the token to the backend and calls Finish on either outcome. It can run long after the
// step was entered, as its handler stays registered.
void PromptPushNotifications::OnToken(const std::string& token)
{
    // all_of is true for an empty string too, so an empty token and one of spaces both end here
    // without a backend call. The unsigned char parameter keeps isspace defined for bytes above
    // 127.
    bool blank = std::ranges::all_of(token, [](unsigned char c) { return std::isspace(c) != 0; });
    if (blank) {
        spdlog::info("<color=red>No Push Token received.</color>");
        Finish();
        return;
    }
    engine::Ref<PromptPushNotifications> self = this;
    backend::Call<tavorin::protocol::calls::AndroidDevicePushNotificationRegistration>(
        {token, true},
        [self](const tavorin::protocol::Nothing&) {
            spdlog::info("<color=green>Registered for Push Notifications!</color>");
            if (self)
                self->Finish();
        },
        [self](const backend::BackendError& error) {
            Social::PlayFabExtensions::Log(error);
            if (self)
                self->Finish();
        });
}

void PromptPushNotifications::OnMessage(const engine::device::PushMessage& message)
{
    auto title = message.data.find("title");
    auto body = message.data.find("body");
    // Missing keys don't stop the log line: without a title it reads "Notification Error", and
    // without a body that side stays empty.
    spdlog::info("{} : {}", title != message.data.end() ? title->second : "Notification Error",
                 body != message.data.end() ? body->second : "");
}

// Any status other than Cancelled or Faulted counts as completed; a faulted result also logs each
// of its errors on a separate line.
void PromptPushNotifications::LogCompletion(const std::string& label, const engine::device::TaskResult& result)
{
    using engine::device::TaskStatus;
    if (result.status == TaskStatus::Cancelled) {
        spdlog::info("{} cancelled.", label);
    } else if (result.status == TaskStatus::Faulted) {
        spdlog::info("{} encounted an error.", label);
        for (const auto& error : result.errors)
            spdlog::info("{}", error);
    } else {
        spdlog::info("<color=green>{} completed!</color>", label);
    }
}

void TempFinish::OnEnter()
{
    Status("");
    const std::string path = *sceneLoader;
    // A path that finds no node gives null and ends in the same error branch as a node without the
    // component.
    engine::Node* node = path.empty() ? &Owner() : engine::World::Current().Find(path);
    if (auto* loader = node ? node->Get<SceneInitializationMain>() : nullptr)
        loader->LoadScene();
    else
        spdlog::error("TempFinish: no SceneInitializationMain at \"{}\"", path);
    // Reached after a failed lookup as well, so the error does not hold the machine in this state.
    Finish();
}

void RegisterStartUpActions()
{
    // The strings are what the flow package receives, so renaming a class leaves its registered
    // name as it was.
    auto& actions = engine::flow::Actions();
    actions.Add<CheckConnectivity>("CheckConnectivity");
    actions.Add<LoginGameCenter>("LoginGameCenter");
    actions.Add<ValidateVersion>("ValidateVersion");
    actions.Add<PromptPushNotifications>("PromptPushNotifications");
    actions.Add<TempFinish>("TempFinish");
    RegisterLoginActions();
    RegisterSyncActions();
}

} // namespace Brelvik::Tavorin::Login::FlowdeckIntegration
