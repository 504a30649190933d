#include "game/shell/backend_sensors.h"

#include "engine/device/device_services.h"
#include "engine/scene/node.h"
#include "engine/scene/pool.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "engine/time/device_clock.h"
#include "game/backend/backend_client.h"
#include "game/backend/error_text.h"
#include "game/backend/network_methods.h"
#include "game/backend/session_renewal.h"
#include "game/core/popups/message_box_popup.h"
#include "game/core/popups/popup_screen.h"
#include "game/shell/version_validator.h"

#include <spdlog/spdlog.h>
#include <utility>

namespace Brelvik::Tavorin {
namespace {

using Social::NetworkMethods;

struct Sensors {
    engine::Ref<NetworkSensor> network;
    engine::Ref<MaintenanceSensor> maintenance;
    engine::Ref<VersionValidatorSensor> version;
    engine::Event<> invalidVersion;
    engine::Event<> checkDataValidation;
    // The box of the screen that answers the next network error itself.
    engine::Ref<MessageBoxPopup> screenBox;
    // The header of the sensors' popup that is up; empty when none is. Every popup's button restarts the game
    // the same way, so a second one over it (of the same sensor or another) would add nothing but hide the first.
    std::string shownHeader;
};

engine::Static<Sensors> sensors;

// The first living sensor of a kind wins; a copy from a later load of the start scene removes itself.
template <class T> bool Claim(engine::Ref<T>& slot, T& self)
{
    if (slot && slot.Get() != &self) {
        self.Node().Destroy();
        return false;
    }
    slot = &self;
    engine::World::Current().DontDestroyOnLoad(self.Node());
    return true;
}

constexpr double recheckSeconds = 30;

// The screens' own boxes about the same failure are left behind: the sensor's button restarts the game.
void CloseScreenBoxes()
{
    for (engine::Node* node : PopupBox::GetSpawnPool().Spawned())
        if (auto* box = node ? node->Get<MessageBoxPopup>() : nullptr; box && box->IsShown())
            box->Hide();
}

} // namespace

void BackendSensor::ShowPopup(std::string header, std::string message, std::string button, std::function<void()> before)
{
    if (!sensors->shownHeader.empty())
        return;
    sensors->shownHeader = header;
    backend::SetSensorBoxShown(true);
    CloseScreenBoxes();
    auto& world = engine::World::Current();
    if (!watchingUnloads) {
        watchingUnloads = true;
        world.sceneUnloaded.Add(this, &BackendSensor::OnSceneUnloaded);
    }
    engine::Ref<BackendSensor> self = this;
    Popup::PopupButton::Config reload{popupButtonSprite, std::move(button), [self, before] {
                                          if (before)
                                              before();
                                          if (!self)
                                              return;
                                          // Replaces every scene, the popup's own among them.
                                          engine::World::Current().LoadScene(self->sceneId);
                                      }};
    Popup::PopupScreen::Display({std::move(header), std::move(message), {}, {}}, {std::move(reload)});
}

bool BackendSensor::PopupShown()
{
    return !sensors->shownHeader.empty();
}

void BackendSensor::OnSceneUnloaded(engine::Scene& scene)
{
    if (sensors->shownHeader.empty() || scene.Name() != Popup::PopupScreen::SCENE_NAME)
        return;
    // Whatever took the popup away (its button, or a scene load that replaced it), a later notice shows again.
    for (const auto& root : scene.Roots())
        if (auto* popup = root->GetInChildren<Popup::PopupScreen>(true);
            popup && popup->Shown().header == sensors->shownHeader) {
            sensors->shownHeader.clear();
            backend::SetSensorBoxShown(false);
        }
}

void BackendSensor::OnDestroy()
{
    if (watchingUnloads && engine::World::Exists())
        engine::World::Current().sceneUnloaded.Remove(this, &BackendSensor::OnSceneUnloaded);
}

NetworkSensor* NetworkSensor::instance()
{
    return sensors->network.Get();
}

void NetworkSensor::Awake()
{
    if (!Claim(sensors->network, *this))
        return;
    registered = true;
    NetworkMethods::OnNetworkError().Add(this, &NetworkSensor::OnNetworkError);
    backend::OnSessionLost().Add(this, &NetworkSensor::OnSessionLost);
}

void NetworkSensor::OnDestroy()
{
    BackendSensor::OnDestroy();
    if (!registered)
        return;
    NetworkMethods::OnNetworkError().Remove(this, &NetworkSensor::OnNetworkError);
    backend::OnSessionLost().Remove(this, &NetworkSensor::OnSessionLost);
}

void NetworkSensor::LeaveNextErrorTo(MessageBoxPopup& box)
{
    sensors->screenBox = &box;
}

void NetworkSensor::OnNetworkError(const tavorin::protocol::Error&)
{
    // Boxes are pooled: the named one answers only this error, and only while it is still up.
    const engine::Ref<MessageBoxPopup> box = std::exchange(sensors->screenBox, {});
    if (box && box->IsShown()) {
        spdlog::info("[NetworkSensor] the screen offers its own way on");
        return;
    }
    ShowPopup("Network Connection Error", "Please connect to the internet and relaunch Tavorin", "Retry");
}

void NetworkSensor::OnSessionLost(const tavorin::protocol::Error&)
{
    // The start scene logs in afresh; the stale session must not look like a live one meanwhile.
    ShowPopup("Session Expired", "Your session has ended. Please log in again.", "Log In",
              [] { backend::BackendClient::ForgetSession(); });
}

MaintenanceSensor* MaintenanceSensor::Instance()
{
    return sensors->maintenance.Get();
}

void MaintenanceSensor::Awake()
{
    if (!Claim(sensors->maintenance, *this))
        return;
    registered = true;
    NetworkMethods::OnMaintenanceState().Add(this, &MaintenanceSensor::OnMaintenance);
}

void MaintenanceSensor::OnDestroy()
{
    BackendSensor::OnDestroy();
    if (registered)
        NetworkMethods::OnMaintenanceState().Remove(this, &MaintenanceSensor::OnMaintenance);
}

void MaintenanceSensor::OnMaintenance(const tavorin::protocol::Error&)
{
    ShowPopup("Server Maintenance", "Please try again later", "Reconnect");
}

VersionValidatorSensor* VersionValidatorSensor::Instance()
{
    return sensors->version.Get();
}

engine::Event<>& VersionValidatorSensor::OnInvalidVersion()
{
    return sensors->invalidVersion;
}

engine::Event<>& VersionValidatorSensor::OnCheckDataValidation()
{
    return sensors->checkDataValidation;
}

void VersionValidatorSensor::Awake()
{
    if (!Claim(sensors->version, *this))
        return;
    registered = true;
    OnCheckDataValidation().Add(this, &VersionValidatorSensor::CheckVersion);
    OnInvalidVersion().Add(this, &VersionValidatorSensor::ShowInvalidVersion);
}

void VersionValidatorSensor::OnDestroy()
{
    BackendSensor::OnDestroy();
    if (!registered)
        return;
    OnCheckDataValidation().Remove(this, &VersionValidatorSensor::CheckVersion);
    OnInvalidVersion().Remove(this, &VersionValidatorSensor::ShowInvalidVersion);
}

void VersionValidatorSensor::OnApplicationPause(bool paused)
{
    if (!paused)
        return;
    auto now = engine::DeviceClock::UtcNow();
    if ((now - lastOnFocus).TotalSeconds() < recheckSeconds)
        return;
    CheckVersion();
    lastOnFocus = now;
}

void VersionValidatorSensor::CheckVersion()
{
    if (!backend::BackendClient::IsClientLoggedIn())
        return;
    engine::Ref<VersionValidatorSensor> self = this;
    VersionValidator::ValidateCurrentVersion(VersionValidator::ApplicationVersion(),
                                             VersionValidator::VersionValidatorType::CMD, [self](bool accepted) {
                                                 if (!self)
                                                     return;
                                                 if (accepted) {
                                                     self->OnVersionMatch.Raise();
                                                     return;
                                                 }
                                                 OnInvalidVersion().Raise();
                                                 spdlog::info("Checking Validation");
                                             });
}

void VersionValidatorSensor::ShowInvalidVersion()
{
    std::string link = storeLink;
    ShowPopup("Game Update", "Please update to the latest version", "Update", [link] {
        if (!link.empty())
            if (auto* device = engine::World::Current().GetSystem<engine::device::DeviceServices>())
                device->Application().OpenUrl(link);
    });
}

} // namespace Brelvik::Tavorin
