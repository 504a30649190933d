#pragma once

#include "engine/scene/routine.h"
#include "game/core/ui/ui_listener_handler.h"

#include <string>
#include <string_view>

namespace engine {
class Node;
}

/// A settings popup inside a scene, with a General page (sound, music, language) and a Support page. It
/// needs no connection, so it serves screens that come before the login.
class SettingsCanvas : public UIListenerHandler {
public:
    /// The event id of the popup's buttons.
    static constexpr std::string_view events = "settings-popup";

    /// The popup of the open scene; nullptr when none lives.
    static SettingsCanvas* Instance();

    engine::Ref<engine::Node> container;
    engine::Ref<engine::Node> popup;
    float popupAnimDuration = 0.2f;
    engine::Ref<engine::Node> generalTabActiveIndicator;
    engine::Ref<engine::Node> generalPanel;
    engine::Ref<engine::Node> supportTabActiveIndicator;
    engine::Ref<engine::Node> supportPanel;

    /// Opens the popup, growing it from nothing over popupAnimDuration.
    void Show();
    void Hide();
    /// The General page and its indicator when true, the Support page and its indicator when false.
    void ToggleGeneralSettings(bool isActive);
    bool isContainerActive() const;
    /// Opens a support page over the popup.
    void OpenSupportPage(std::string_view key);

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnButtonClick(const std::string& buttonName, const std::string& eventID) override;

private:
    engine::Routine ShowRoutine();
    engine::RoutineSlot popupAnimCoroutine;
};
