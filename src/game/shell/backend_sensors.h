#pragma once

#include "engine/events/multicast.h"
#include "engine/render/draw_list.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/time/date_time.h"
#include "game/shell/constants.h"

#include <functional>
#include <optional>
#include <string>

namespace tavorin::protocol {
struct Error;
}

class MessageBoxPopup;

namespace Brelvik::Tavorin {

/// What the three sensors share: one living instance for the run, and one popup of theirs at a time, whose
/// single button restarts the game from the start scene. Once that popup is gone (by its button or by a scene
/// load that replaced it), the next notice shows a popup again.
class BackendSensor : public engine::Component {
public:
    std::string sceneId{Constants::INIT_SCENE_NAME};
    std::optional<engine::render::Sprite> popupButtonSprite;

    /// Whether a sensor's popup is up; a further notice then shows nothing more.
    static bool PopupShown();

protected:
    void ShowPopup(std::string header, std::string message, std::string button, std::function<void()> before = {});
    void OnDestroy() override;

private:
    void OnSceneUnloaded(engine::Scene& scene);

    bool watchingUnloads = false;
};

/// Shows "Network Connection Error" when the connection is lost, and "Session Expired" when the backend client
/// could not renew an expired session; the latter's button logs in again from the start scene.
class NetworkSensor : public BackendSensor {
public:
    static NetworkSensor* instance();

    /// A screen that answers a lost connection with its own box (a retry and a way home) names that box
    /// before the error is routed; the next network error then leaves the box uncovered while it is up.
    static void LeaveNextErrorTo(MessageBoxPopup& box);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnNetworkError(const tavorin::protocol::Error& error);
    void OnSessionLost(const tavorin::protocol::Error& error);
    bool registered = false;
};

/// Shows "Server Maintenance" when the backend is closed.
class MaintenanceSensor : public BackendSensor {
public:
    static MaintenanceSensor* Instance();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnMaintenance(const tavorin::protocol::Error& error);
    bool registered = false;
};

/// Shows "Game Update" when this client's version is no longer accepted, and checks again when the
/// application is paused, at most every 30 seconds.
class VersionValidatorSensor : public BackendSensor {
public:
    static VersionValidatorSensor* Instance();
    /// Raising it shows the "Game Update" popup.
    static engine::Event<>& OnInvalidVersion();
    /// Raising it runs the version check of the living sensor.
    static engine::Event<>& OnCheckDataValidation();

    /// The store page that "Update" opens.
    std::string storeLink;
    engine::Event<> OnVersionMatch;
    engine::DateTime lastOnFocus = engine::DateTime::MinValue();

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    void CheckVersion();
    void ShowInvalidVersion();
    bool registered = false;
};

} // namespace Brelvik::Tavorin
