#pragma once

#include "engine/scene/statics.h"
#include "game/core/ui/ui_listener_handler.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
namespace ui {
class Text;
class Toggle;
} // namespace ui
} // namespace engine
namespace Brelvik::Tavorin {
class AdditiveScreen;
}
class UITabGroup;

namespace Brelvik::Tavorin::Settings {

/// The root of the settings scene, loaded over the current one: its tabs, the push switch, the
/// version, the links and the coupon entry. It unloads its own scene once its screen has faded out.
class SettingsPanel : public UIListenerHandler {
public:
    static constexpr const char* SCENE_NAME = "SettingsScreen";
    static constexpr std::string_view KEY_PUSH_NOTIF = "push_notifs_enabled";
    /// The event id of the settings scene's buttons.
    static constexpr std::string_view events = "settings";

    /// The tab the next opening starts on; each opening resets it to 0.
    static int DefaultTabIndex();
    static void SetDefaultTabIndex(int index);
    /// Loads the settings screen over the current scenes, unless it is open already.
    static void Open();

    engine::Ref<AdditiveScreen> additiveScreen;
    std::vector<engine::Ref<engine::ui::Toggle>> tabs;
    /// Slides the tab bar's marker to the open tab; its items are the tabs in the same order.
    engine::Ref<UITabGroup> tabSlider;
    /// The page of each tab, shown while its toggle is on.
    std::vector<engine::Ref<engine::Node>> pages;
    /// Templates of the coupon entry and of the granted items, instantiated for each popup.
    std::string collectCouponPopupLayout;
    std::string couponContentPopupLayout;
    engine::Ref<engine::ui::Toggle> pushNotificationToggle;
    engine::Ref<engine::ui::Text> versionText;
    /// Support buttons by object name, each with the support page it opens inside the game.
    std::vector<std::pair<std::string, std::string>> supportPages;

    void Init();
    void Init(int idx);
    /// Opens the coupon entry popup; it stays open until a coupon is granted or the player cancels.
    void CollectCoupon();
    void TogglePushNotifications(bool isOn);
    void OpenPage(const std::string& url);
    void InitPushNotifications();
    /// Fades the screen out; its unloader lets the scene go when the fade ends.
    void Close();
    /// The tab shown now.
    int CurrentTab() const;

protected:
    void Start() override;
    void OnButtonClick(const std::string& buttonName, const std::string& eventID) override;
    void OnToggleValueChanged(const std::string& toggleName, bool value, const std::string& eventID) override;

private:
    void ShowPage(int index);
};

/// Lets a scene element choose the tab in which the settings screen opens next.
class SettingsDefaultTabHelper : public engine::Component {
public:
    int DefaultTabIndex() const { return SettingsPanel::DefaultTabIndex(); }
    void SetDefaultTabIndex(int index) { SettingsPanel::SetDefaultTabIndex(index); }
};

} // namespace Brelvik::Tavorin::Settings
